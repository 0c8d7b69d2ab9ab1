// The match's TCP connection: listening, connecting, the channel's handshake, and
// the reconnection that hands the other every message it missed.
#include "peer/peer_link.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace rov::peer {

using namespace std::chrono;
using net::Bytes;
using net::Message;
using net::Problem;

namespace {

constexpr auto kForever = steady_clock::time_point::max();

int msUntil(steady_clock::time_point deadline) {
  if (deadline == kForever) return -1;
  const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

// Keep-alive probes let a connection whose other end vanished be found dead in about a
// minute and a half, while a quiet one (a player thinking) stays up for ever.
void keepAlive(int fd) {
  const int on = 1, idle = 30, interval = 10, count = 6;
  setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

std::unique_ptr<PeerLink> PeerLink::host(int port, std::string& error) {
  std::unique_ptr<PeerLink> l(new PeerLink);
  l->isHost_ = true;
  l->key_ = net::freshHostKey();
  l->listener_ = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int off = 0, on = 1;
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_any;
  a.sin6_port = htons(static_cast<std::uint16_t>(port));
  if (l->listener_ < 0 || setsockopt(l->listener_, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0 ||
      setsockopt(l->listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      bind(l->listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(l->listener_, 4) != 0) {
    error = "cannot listen on port " + std::to_string(port) + ": " + std::strerror(errno);
    return nullptr;
  }
  socklen_t len = sizeof a;
  getsockname(l->listener_, reinterpret_cast<sockaddr*>(&a), &len);
  l->port_ = ntohs(a.sin6_port);
  return l;
}

std::unique_ptr<PeerLink> PeerLink::guest(const net::Invitation& invitation, std::string&) {
  std::unique_ptr<PeerLink> l(new PeerLink);
  l->invitation_ = invitation;
  l->port_ = invitation.port;
  return l;
}

PeerLink::~PeerLink() {
  dropConnection();
  if (listener_ >= 0) close(listener_);
}

void PeerLink::dropConnection() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

bool PeerLink::fail(const std::string& why) {
  if (problem_.empty()) problem_ = why;
  gone_ = true;
  dropConnection();
  return false;
}

bool PeerLink::connectOnce(steady_clock::time_point deadline) {
  dropConnection();
  if (isHost_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, msUntil(deadline)) <= 0) return false;
    socket_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  } else {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(invitation_.port);
    if (getaddrinfo(invitation_.address.c_str(), port.c_str(), &hints, &found) != 0) return false;
    for (addrinfo* a = found; a && socket_ < 0; a = a->ai_next) {
      const int fd = socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (fd < 0) continue;
      if (connect(fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
        close(fd);
        continue;
      }
      pollfd p{fd, POLLOUT, 0};
      int err = 0;
      socklen_t len = sizeof err;
      if (poll(&p, 1, std::min(5000, std::max(0, msUntil(deadline)))) == 1 &&
          getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        socket_ = fd;
      } else {
        close(fd);
      }
    }
    freeaddrinfo(found);
  }
  if (socket_ < 0) return false;
  keepAlive(socket_);
  return true;
}

bool PeerLink::writeAll(const Bytes& b) {
  for (std::size_t done = 0; done < b.size();) {
    const ssize_t n = ::send(socket_, b.data() + done, b.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
    bytesSent_ += n;
  }
  return true;
}

bool PeerLink::readSome(steady_clock::time_point deadline) {
  pollfd p{socket_, POLLIN, 0};
  int ready;
  do ready = poll(&p, 1, msUntil(deadline));
  while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  std::uint8_t buf[4096];
  ssize_t n;
  do n = read(socket_, buf, sizeof buf);
  while (n < 0 && errno == EINTR);
  if (n <= 0) {
    if (reader_.atEnd() == Problem::CutShort) say(net::problemText(Problem::CutShort));
    return false;
  }
  if (!reader_.feed(buf, static_cast<std::size_t>(n))) return fail(net::problemText(reader_.problem()));
  return true;
}

bool PeerLink::handshake(steady_clock::time_point deadline) {
  if (isHost_)
    channel_ = std::make_unique<net::SecureChannel>(key_);
  else
    channel_ = std::make_unique<net::SecureChannel>(invitation_.fingerprint);
  reader_ = net::RecordReader{};
  if (!writeAll(channel_->greeting())) return false;
  // The guest says first how much it has had, so that the host can tell a guest that was
  // started again (it has had nothing, though the match was under way) before it answers.
  bool resumed = false, resumeSent = false;
  while (!resumed) {
    while (auto rec = reader_.next()) {
      Bytes reply;
      std::optional<Message> m;
      if (const Problem p = channel_->receive(*rec, reply, m); p != Problem::None) {
        refused_ = p;
        return fail(net::problemText(p));
      }
      if (!reply.empty() && !writeAll(reply)) return false;
      if (channel_->isOpen() && !resumeSent && !isHost_) {
        if (!writeAll(channel_->seal(net::resumeMessage(received_)))) return false;
        resumeSent = true;
      }
      if (!m) continue;
      // The first message on a connection says how much of ours the other has; the rest go again.
      const auto had = net::readResume(*m);
      if (!had || *had > sent_.size()) return fail(net::problemText(Problem::Malformed));
      if (isHost_ && *had == 0 && received_ > 0) {
        // A program started again: what it had is gone, and the match begins again with it.
        sent_.clear();
        pending_.clear();
        received_ = 0;
        restarted_ = true;
      }
      if (isHost_ && !writeAll(channel_->seal(net::resumeMessage(received_)))) return false;
      for (std::size_t i = *had; i < sent_.size(); ++i)
        if (!writeAll(channel_->seal(sent_[i]))) return false;
      resumed = true;
      break;
    }
    if (!resumed && !readSome(deadline)) return false;
  }
  return true;
}

bool PeerLink::open() {
  if (!isHost_) {
    if (!connectOnce(steady_clock::now() + reconnectFor) || !handshake(kForever))
      return fail(problem_.empty() ? "no connection to the other program" : problem_);
    return true;
  }
  // The host waits for its guest as long as it takes: a connection that fails on the way
  // (the last match's guest trying its old table, a program that is no guest) is said and
  // closed, and the table goes on waiting.
  for (int tries = 0; tries < 1000; ++tries) {
    if (!connectOnce(kForever)) break;
    if (handshake(kForever)) return true;
    say(problem_.empty() ? "A connection ended before it was a match's" : problem_);
    problem_.clear();
    gone_ = false;
    dropConnection();
  }
  return fail(problem_.empty() ? "no connection to the other program" : problem_);
}

bool PeerLink::reconnect() {
  if (gone_) return false;
  say("Connection lost, reconnecting…");
  const auto deadline = steady_clock::now() + reconnectFor;
  while (steady_clock::now() < deadline) {
    if (connectOnce(deadline) && handshake(deadline)) {
      say("Connection back");
      return true;
    }
    if (gone_ && !isHost_ && refused_ == Problem::NotTheHost) {
      problem_.clear();  // a plainer sentence than the handshake's for what this most likely is
      return fail(
          "The table answers with another key: its program was started again (ask for its new "
          "invitation), or another program answers at its address");
    }
    if (gone_) return false;
    if (!isHost_) std::this_thread::sleep_for(seconds(1));  // the host may not listen yet
  }
  return fail("The connection did not come back in " + std::to_string(reconnectFor.count()) +
              " seconds; the match ends");
}

bool PeerLink::send(const Message& m) {
  if (gone_) return false;
  if (restarted_) return true;  // the match this belonged to is over; the next one starts afresh
  sent_.push_back(m);
  // A message that does not get through goes again after the reconnection.
  if (socket_ >= 0 && !writeAll(channel_->seal(m))) dropConnection();
  return true;
}

std::optional<Message> PeerLink::receive() {
  while (!gone_ && !restarted_) {
    if (!pending_.empty()) {
      Message m = std::move(pending_.front());
      pending_.erase(pending_.begin());
      return m;
    }
    if (socket_ >= 0) {
      if (auto rec = reader_.next()) {
        Bytes reply;
        std::optional<Message> m;
        if (const Problem p = channel_->receive(*rec, reply, m); p != Problem::None) {
          fail(net::problemText(p));
          break;
        }
        if (m && m->type != net::MessageType::Resume) {
          ++received_;
          pending_.push_back(std::move(*m));
        }
        continue;
      }
      if (readSome(kForever)) continue;
      if (gone_) break;
    }
    if (!reconnect()) break;
  }
  return std::nullopt;
}

bool PeerLink::takeRestart() {
  const bool was = restarted_;
  restarted_ = false;
  return was;
}

const net::MatchId& PeerLink::match() const { return isHost_ || !channel_ ? key_.match : channel_->match(); }

}  // namespace rov::peer
