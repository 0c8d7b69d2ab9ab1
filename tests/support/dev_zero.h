// /dev/zero, the endless device some tests put in a file's place. In a sandbox it
// may be a plain file or missing: those tests then say so and leave the case out,
// since what they would try is not what they mean to try.
#pragma once

#include <sys/stat.h>

namespace rov::test {

inline bool devZeroIsADevice() {
  struct stat st {};
  return ::stat("/dev/zero", &st) == 0 && S_ISCHR(st.st_mode);
}

inline constexpr char kNoDevZero[] = "left out: /dev/zero is not a character device here";

}  // namespace rov::test
