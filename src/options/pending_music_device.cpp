// The music's commands held until the audio module is there.
#include "options/pending_music_device.h"

#include <utility>

namespace rov {

void PendingMusicDevice::attach(MusicDevice* device) {
  device_ = device;
  attached_ = true;
  std::vector<std::function<void(MusicDevice&)>> waiting;
  waiting.swap(waiting_);
  if (device_)
    for (const auto& command : waiting) command(*device_);
}

void PendingMusicDevice::send(std::function<void(MusicDevice&)> command) {
  if (device_)
    command(*device_);
  else if (!attached_)
    waiting_.push_back(std::move(command));
}

void PendingMusicDevice::close() {
  waiting_.clear();  // what came before a close is never heard, so it need not wait
  send([](MusicDevice& d) { d.close(); });
}

void PendingMusicDevice::open(const std::string& file) {
  send([file](MusicDevice& d) { d.open(file); });
}

void PendingMusicDevice::play() {
  send([](MusicDevice& d) { d.play(); });
}

void PendingMusicDevice::rewind() {
  send([](MusicDevice& d) { d.rewind(); });
}

}  // namespace rov
