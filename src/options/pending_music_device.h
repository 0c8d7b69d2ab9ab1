// The music device as the music sees it from start-up on: until the audio
// module is there, the commands since the last close wait, so the module takes
// up the piece the menu already shows; once it is known that there is none,
// the commands go nowhere.
#pragma once

#include <functional>
#include <vector>

#include "options/music.h"

namespace rov {

class PendingMusicDevice final : public MusicDevice {
 public:
  // From now on the commands go to device, the waiting ones first; nullptr: silence for good.
  void attach(MusicDevice* device);

  void close() override;
  void open(const std::string& file) override;
  void play() override;
  void rewind() override;

 private:
  void send(std::function<void(MusicDevice&)> command);

  MusicDevice* device_ = nullptr;
  bool attached_ = false;
  std::vector<std::function<void(MusicDevice&)>> waiting_;
};

}  // namespace rov
