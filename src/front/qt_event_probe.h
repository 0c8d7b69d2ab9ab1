// The event probe, for bench/event_latency.py: with ROV_EVENT_PROBE set, every X
// PropertyNotify the window's thread handles is written to standard error ("event
// probe: ATOM SERVER-TIME WAITED-MS") with how long it waited since the X server made
// it, so a benchmark can see whether anything holds the window's thread while the game
// thinks or draws.
#pragma once

class QCoreApplication;

namespace rov {

// Does nothing unless ROV_EVENT_PROBE is set.
void installEventProbe(QCoreApplication& app);

}  // namespace rov
