// The event probe: a native event filter that reads the X server's own time of each
// PropertyNotify, against the same clock read at its handling.
#include "front/qt_event_probe.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace rov {

namespace {

// An X event is 32 bytes: its code first (the top bit marks an event another client sent);
// a PropertyNotify (code 28) holds the property's atom at byte 8 and the server's time in
// milliseconds at byte 12.
constexpr unsigned kPropertyNotify = 28;
constexpr std::size_t kAtomAt = 8, kTimeAt = 12;

// The X server (Xvfb, Xorg) counts its time in milliseconds of CLOCK_MONOTONIC, cut to 32 bits.
double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Probe final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const unsigned char*>(message);
    if ((event[0] & 0x7Fu) != kPropertyNotify) return false;
    std::uint32_t atom = 0, made = 0;
    std::memcpy(&atom, event + kAtomAt, sizeof atom);
    std::memcpy(&made, event + kTimeAt, sizeof made);
    const double now = monotonicMs();
    const auto whole = static_cast<std::uint64_t>(now);
    // The server's millisecond is whole: the wait counts from its start, so it reads up to 1 ms long.
    const double waited =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(whole) - made) + (now - static_cast<double>(whole));
    std::fprintf(stderr, "event probe: %u %u %.2f\n", atom, made, waited);
    return false;
  }
};

}  // namespace

void installEventProbe(QCoreApplication& app) {
  if (!qEnvironmentVariableIsSet("ROV_EVENT_PROBE")) return;
  static Probe probe;
  app.installNativeEventFilter(&probe);
}

}  // namespace rov
