// The window's TCP line over loopback: a guest that holds the invitation reaches the host,
// messages go both ways in order, and a guest with another fingerprint, or a port already
// taken, is refused with one sentence.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTest>

#include "front/qt_net_line.h"

namespace rov {
namespace {

net::Invitation invitationTo(const QtNetLine& host) { return {"127.0.0.1", host.port(), host.fingerprint()}; }

// Waits (on the event loop, at most 20 s) until the line holds a message or is gone.
std::optional<net::Message> next(QtNetLine& line) {
  if (!QTest::qWaitFor([&line] { return line.ready(); }, 20000)) return std::nullopt;
  return line.take();
}

TEST(NetLine, HostAndGuestTradeMessagesInOrderOverLoopback) {
  QString error;
  const auto host = QtNetLine::host(0, error);
  ASSERT_TRUE(host) << error.toStdString();
  EXPECT_GT(host->port(), 0);
  // Sent before anyone came: it goes once the channel is open.
  host->send(net::nameMessage("Anna"));
  const auto guest = QtNetLine::guest(invitationTo(*host));
  guest->send(net::nameMessage("Bruno"));
  for (int c = 1; c <= 3; ++c) guest->send(net::cardMessage(static_cast<CardId>(c)));

  const auto fromHost = next(*guest);
  ASSERT_TRUE(fromHost) << guest->gone();
  EXPECT_EQ(net::readName(*fromHost), "Anna");
  const auto fromGuest = next(*host);
  ASSERT_TRUE(fromGuest) << host->gone();
  EXPECT_EQ(net::readName(*fromGuest), "Bruno");
  for (int c = 1; c <= 3; ++c) {
    const auto card = next(*host);
    ASSERT_TRUE(card);
    EXPECT_EQ(net::readCard(*card), c);
  }
  EXPECT_TRUE(host->connected() && guest->connected());
  EXPECT_EQ(host->gone(), "");
  EXPECT_FALSE(host->reconnecting());
}

TEST(NetLine, AGuestWithAnotherFingerprintIsRefused) {
  QString error;
  const auto host = QtNetLine::host(0, error);
  ASSERT_TRUE(host);
  net::Invitation wrong = invitationTo(*host);
  wrong.fingerprint = net::fingerprintOf(net::freshHostKey().pk);
  const auto guest = QtNetLine::guest(wrong);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !guest->gone().empty(); }, 20000));
  EXPECT_FALSE(guest->connected());
  EXPECT_FALSE(guest->take());
}

TEST(NetLine, APortAlreadyTakenIsSaid) {
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
  QString error;
  EXPECT_FALSE(QtNetLine::host(taken.serverPort(), error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace rov
