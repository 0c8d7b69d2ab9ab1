// The line to the other program as the network seat sees it: messages in order, sent
// and taken, whatever carries them (the window's socket, a test's pipe).
#pragma once

#include <optional>
#include <string>

#include "net/frames.h"

namespace rov {

class MessageLine {
 public:
  virtual ~MessageLine() = default;
  virtual void send(const net::Message& m) = 0;
  // The next message received, or nothing yet.
  virtual std::optional<net::Message> take() = 0;
  // Why the line is gone for good; "" while it stands (or is being made again).
  virtual std::string gone() const = 0;
  // Whether a message waits to be taken or the line is gone: what a wait on it waits for.
  virtual bool ready() const = 0;
  // Whether the connection dropped and is being made again.
  virtual bool reconnecting() const = 0;
};

}  // namespace rov
