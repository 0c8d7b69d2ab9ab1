// The small option files read at start-up (the computer, the table aids, the table
// options, the speech): one way to read them, so a missing, unreadable or damaged one is met alike.
#pragma once

#include <functional>
#include <string_view>

#include "base/game.h"

namespace rov {

// Reads the file and hands its text to `take`, which gives whether the text holds the
// choices. A missing file is the first start: nothing is taken and nothing said. One that
// cannot be read, or whose text `take` refuses, is told: the pattern `told` (marked for
// translation) with %1 the file's name and %2 why, `damaged` where the text was read.
void readOptionFile(Game& g, const char* file, const std::function<bool(std::string_view text)>& take,
                    const char* damaged, const char* told);

}  // namespace rov
