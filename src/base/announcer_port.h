// The announcer port: where the game's events go in words for a screen reader. The
// front end speaks them through the desktop's accessibility; the tests record them.
#pragma once

#include <string>

namespace rov {

class AnnouncerPort {
 public:
  virtual ~AnnouncerPort() = default;
  // A sentence of what just happened ("Computer plays Queen of Hearts"); an alert is a
  // refusal, which a screen reader says at once, before what it was saying.
  virtual void announce(const std::string& sentence, bool alert) = 0;
};

}  // namespace rov
