// The line to the other program over TCP (IPv6 and IPv4), on the event loop: the secure
// channel's handshake, messages in order, and a connection that drops made again for up
// to two minutes, after which each side sends again what the other's Resume says it
// missed. Nothing is read or written but when the socket is ready: no thread, no spin.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "net/secure_channel.h"
#include "seat/message_line.h"

class QTcpServer;
class QTcpSocket;

namespace rov {

class QtNetLine final : public QObject, public MessageLine {
 public:
  // The host listens on `port` (0: any free one) on every address; nothing when it cannot
  // (error says why).
  static std::unique_ptr<QtNetLine> host(int port, QString& error);
  // The guest goes to the invitation's address and checks the host's key by its fingerprint.
  static std::unique_ptr<QtNetLine> guest(const net::Invitation& invitation);
  ~QtNetLine() override;

  int port() const { return port_; }
  // The host's fingerprint, for its invitation.
  std::string fingerprint() const { return net::fingerprintOf(key_.pk); }
  // Whether the first connection is made and the channel open.
  bool connected() const { return resumed_; }

  void send(const net::Message& m) override;
  std::optional<net::Message> take() override;
  std::string gone() const override { return problem_; }
  bool ready() const override { return !pending_.empty() || !problem_.empty(); }
  bool reconnecting() const override { return reconnecting_; }

  // Called whenever a message arrives or the connection changes.
  std::function<void()> changed = [] {};

 private:
  QtNetLine() = default;
  void attach(QTcpSocket* s);
  void connectToHost();
  void readRecords();
  void lost();
  void fail(const std::string& why);
  void write(const net::Bytes& b);

  bool isHost_ = false;
  net::HostKey key_;
  net::Invitation invitation_;
  int port_ = 0;
  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> socket_;
  std::unique_ptr<net::SecureChannel> channel_;
  net::RecordReader reader_;
  bool resumeSent_ = false, resumed_ = false, everConnected_ = false, reconnecting_ = false;
  std::vector<net::Message> sent_;     // every message of the match, to send again after a drop
  std::uint32_t received_ = 0;         // messages taken from the other in the whole match
  std::vector<net::Message> pending_;  // received, not yet taken
  std::string problem_;
  QTimer deadline_, retry_;
};

}  // namespace rov
