// The tests' waiter is the off-stage kit's virtual clock, with its capped run loop.
#pragma once

#include "offstage/virtual_clock.h"

namespace rov::test {

using VirtualWaiter = rov::VirtualClock;

}  // namespace rov::test
