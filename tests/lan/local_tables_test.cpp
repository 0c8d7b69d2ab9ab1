// The tables of the local network: what a record from any machine may make of a table,
// and a machine without an Avahi daemon, which finds none and says so.
#include "lan/local_tables.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace rov::lan {
namespace {

using Txt = std::vector<std::pair<std::string, std::string>>;
// Eight groups of four hexadecimal digits joined by hyphens; the refused records below shorten it,
// spoil one digit or add to it.
const std::string kFp = "3f2a-09c1-77d0-5e12-aa41-0b9c-d2e8-61f7";

// The good record is accepted first. Each refused case then departs from it in one respect only,
// so the refusal can be put down to that change.
TEST(LocalTables, ARecordIsATableOnlyWhenItCanBeJoined) {
  const Txt good{{"v", "1"}, {"name", "Anna"}, {"fp", kFp}};
  const auto t = tableFromRecord("Anna", "10.77.0.1", 40123, good);
  ASSERT_TRUE(t);
  EXPECT_EQ(net::formatInvitation(t->invitation), "rovagnolo://10.77.0.1:40123/" + kFp);
  EXPECT_EQ(t->name, "Anna");
  // An IPv6 address goes into the invitation in square brackets, or its own colons could not be
  // told from the one before the port.
  const auto v6 = tableFromRecord("Anna #2", "fd00::1", 40123, good);
  ASSERT_TRUE(v6);
  EXPECT_EQ(net::formatInvitation(v6->invitation), "rovagnolo://[fd00::1]:40123/" + kFp);

  struct Case {
    const char* what;
    std::string service, address;
    int port;
    Txt txt;
  };
  // The lengths sit just past their limits: 65 characters for a name, and 64 for a service where a
  // DNS label holds at most 63 bytes. A link-local address is refused because it means something
  // only together with a network interface, which the bare address does not name.
  const Case refused[] = {
      {"another version", "Anna", "10.77.0.1", 40123, {{"v", "2"}, {"name", "Anna"}, {"fp", kFp}}},
      {"no version", "Anna", "10.77.0.1", 40123, {{"name", "Anna"}, {"fp", kFp}}},
      {"no name", "Anna", "10.77.0.1", 40123, {{"v", "1"}, {"fp", kFp}}},
      {"a name with a control character", "Anna", "10.77.0.1", 40123, {{"v", "1"}, {"name", "An\x1bna"}, {"fp", kFp}}},
      {"a name of 65 characters",
       "Anna",
       "10.77.0.1",
       40123,
       {{"v", "1"}, {"name", std::string(65, 'a')}, {"fp", kFp}}},
      {"a service with a direction mark", "An\u202Ena", "10.77.0.1", 40123, good},
      {"a service longer than a label", std::string(64, 'a'), "10.77.0.1", 40123, good},
      {"a short fingerprint", "Anna", "10.77.0.1", 40123, {{"v", "1"}, {"name", "Anna"}, {"fp", "3f2a-09c1"}}},
      {"a fingerprint that is not hexadecimal",
       "Anna",
       "10.77.0.1",
       40123,
       {{"v", "1"}, {"name", "Anna"}, {"fp", "zf2a-09c1-77d0-5e12-aa41-0b9c-d2e8-61f7"}}},
      {"a fingerprint with more after it",
       "Anna",
       "10.77.0.1",
       40123,
       {{"v", "1"}, {"name", "Anna"}, {"fp", kFp + "/x"}}},
      {"port 0", "Anna", "10.77.0.1", 0, good},
      {"a link-local address", "Anna", "fe80::1", 40123, good},
      {"an address that is not one", "Anna", "10.77.0.1/x", 40123, good},
  };
  for (const Case& c : refused) EXPECT_FALSE(tableFromRecord(c.service, c.address, c.port, c.txt)) << c.what;
}

TEST(LocalTables, WithoutADaemonNothingIsFoundAndTheStateSaysSo) {
  // A system bus no daemon listens on: the client finds no daemon there.
  const char* was = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
  // Copied before setenv, which may invalidate the text that getenv returned; afterwards the old
  // pointer serves only to tell unset from empty.
  const std::string saved = was ? was : "";
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/rovagnolo-test-bus", 1);
  {
    // Declared before lan and so destroyed after it, because the callback uses both for as long as
    // lan lives. The lock taken further down is released before lan is destroyed, so a callback
    // waiting for the mutex can still finish.
    std::mutex m;
    std::condition_variable cv;
    LocalTables lan([&] {
      // The mutex keeps a notification from falling between the waiter's look at the state and its
      // going to sleep, where it would be lost.
      std::lock_guard lock(m);
      cv.notify_all();
    });
    lan.publish("Anna", 40123, kFp);
    lan.browse();
    std::unique_lock lock(m);
    // The deadline only ends the test should the state never come.
    cv.wait_for(lock, std::chrono::seconds(30), [&] { return lan.state() == LanState::NoDaemon; });
    EXPECT_EQ(lan.state(), LanState::NoDaemon);
    EXPECT_TRUE(lan.tables().empty());
    // Publishing was asked for above, but without a daemon no name may be reported as announced.
    EXPECT_EQ(lan.announced(), "");
    EXPECT_STREQ(stateText(lan.state()), "No local tables: no Avahi daemon is running");
  }
  if (was)
    setenv("DBUS_SYSTEM_BUS_ADDRESS", saved.c_str(), 1);
  else
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace
}  // namespace rov::lan
