// The match's TCP connection on Qt's event loop.
#include "front/qt_net_line.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace rov {

using net::Bytes;
using net::Message;
using net::Problem;

namespace {
constexpr int kReconnectSeconds = 120;
}

std::unique_ptr<QtNetLine> QtNetLine::host(int port, QString& error) {
  std::unique_ptr<QtNetLine> l(new QtNetLine);
  l->isHost_ = true;
  l->key_ = net::freshHostKey();
  l->server_ = new QTcpServer(l.get());
  if (!l->server_->listen(QHostAddress::Any, static_cast<quint16>(port))) {  // Any: IPv6 and IPv4
    error = l->server_->errorString();
    return nullptr;
  }
  l->port_ = l->server_->serverPort();
  QtNetLine* line = l.get();
  connect(l->server_, &QTcpServer::newConnection, line, [line] {
    while (QTcpSocket* s = line->server_->nextPendingConnection()) {
      // One guest at a time: a second connection while one stands is closed.
      if (line->socket_ && line->socket_->state() == QAbstractSocket::ConnectedState) {
        s->abort();
        s->deleteLater();
        continue;
      }
      line->attach(s);
    }
  });
  l->deadline_.setSingleShot(true);
  connect(&l->deadline_, &QTimer::timeout, line, [line] {
    line->fail(QCoreApplication::translate("rov", "The connection did not come back in %1 seconds; the match ends")
                   .arg(kReconnectSeconds)
                   .toStdString());
  });
  return l;
}

std::unique_ptr<QtNetLine> QtNetLine::guest(const net::Invitation& invitation) {
  std::unique_ptr<QtNetLine> l(new QtNetLine);
  l->invitation_ = invitation;
  l->port_ = invitation.port;
  QtNetLine* line = l.get();
  l->deadline_.setSingleShot(true);
  connect(&l->deadline_, &QTimer::timeout, line, [line] {
    line->fail(
        line->everConnected_
            ? QCoreApplication::translate("rov", "The connection did not come back in %1 seconds; the match ends")
                  .arg(kReconnectSeconds)
                  .toStdString()
            : QCoreApplication::translate("rov", "No table answers at this invitation's address").toStdString());
  });
  l->retry_.setSingleShot(true);
  connect(&l->retry_, &QTimer::timeout, line, [line] { line->connectToHost(); });
  l->deadline_.start(kReconnectSeconds * 1000);
  l->connectToHost();
  return l;
}

QtNetLine::~QtNetLine() {
  if (socket_) socket_->abort();
}

void QtNetLine::connectToHost() {
  if (!problem_.empty()) return;
  auto* s = new QTcpSocket(this);
  attach(s);
  s->connectToHost(QString::fromStdString(invitation_.address), static_cast<quint16>(invitation_.port));
}

void QtNetLine::attach(QTcpSocket* s) {
  if (socket_ && socket_ != s) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
  socket_ = s;
  s->setParent(this);
  resumeSent_ = resumed_ = false;
  reader_ = net::RecordReader{};
  if (isHost_)
    channel_ = std::make_unique<net::SecureChannel>(key_);
  else
    channel_ = std::make_unique<net::SecureChannel>(invitation_.fingerprint);
  const auto start = [this, s] {
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    s->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    write(channel_->greeting());
  };
  connect(s, &QTcpSocket::readyRead, this, [this, s] {
    if (s == socket_) readRecords();
  });
  connect(s, &QTcpSocket::disconnected, this, [this, s] {
    if (s == socket_) lost();
  });
  connect(s, &QTcpSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError) {
    if (s == socket_ && s->state() != QAbstractSocket::ConnectedState) lost();
  });
  if (s->state() == QAbstractSocket::ConnectedState)
    start();
  else
    connect(s, &QTcpSocket::connected, this, start);
}

void QtNetLine::write(const Bytes& b) {
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
    socket_->write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
}

void QtNetLine::readRecords() {
  const QByteArray bytes = socket_->readAll();
  if (!reader_.feed(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())))
    return fail(net::problemText(reader_.problem()));
  bool arrived = false;
  while (std::optional<Bytes> rec = reader_.next()) {
    Bytes reply;
    std::optional<Message> m;
    if (const Problem p = channel_->receive(*rec, reply, m); p != Problem::None) return fail(net::problemText(p));
    if (!reply.empty()) write(reply);
    if (channel_->isOpen() && !resumeSent_) {
      write(channel_->seal(net::resumeMessage(received_)));
      resumeSent_ = true;
    }
    if (!m) continue;
    if (!resumed_) {
      // The first message on a connection says how much of ours the other has; the rest go again.
      const std::optional<std::uint32_t> had = net::readResume(*m);
      if (!had || *had > sent_.size()) return fail(net::problemText(Problem::Malformed));
      for (std::size_t i = *had; i < sent_.size(); ++i) write(channel_->seal(sent_[i]));
      resumed_ = everConnected_ = true;
      reconnecting_ = false;
      deadline_.stop();
      retry_.stop();
      arrived = true;
      continue;
    }
    if (m->type == net::MessageType::Resume) continue;
    ++received_;
    pending_.push_back(std::move(*m));
    arrived = true;
  }
  if (arrived) changed();
}

void QtNetLine::lost() {
  if (!problem_.empty()) return;
  resumed_ = false;
  if (everConnected_ && !reconnecting_) {
    reconnecting_ = true;
    deadline_.start(kReconnectSeconds * 1000);
    changed();
  }
  // The guest calls again each second while the deadline runs; the host waits for it.
  if (!isHost_) retry_.start(1000);
}

void QtNetLine::fail(const std::string& why) {
  if (!problem_.empty()) return;
  problem_ = why;
  reconnecting_ = false;
  deadline_.stop();
  retry_.stop();
  if (socket_) socket_->abort();
  if (server_) server_->close();
  changed();
}

void QtNetLine::send(const Message& m) {
  if (!problem_.empty()) return;
  sent_.push_back(m);
  // A message that does not get through goes again after the reconnection.
  if (resumed_) write(channel_->seal(m));
}

std::optional<Message> QtNetLine::take() {
  if (pending_.empty()) return std::nullopt;
  Message m = std::move(pending_.front());
  pending_.erase(pending_.begin());
  return m;
}

}  // namespace rov
