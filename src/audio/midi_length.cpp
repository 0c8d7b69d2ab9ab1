// Reading a standard MIDI file's tracks just far enough to know when it ends.
#include "audio/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace rov {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view b) : b_(b) {}
  bool atEnd() const { return i_ >= b_.size(); }
  std::size_t left() const { return b_.size() - i_; }
  bool byte(std::uint32_t& v) {
    if (atEnd()) return false;
    v = static_cast<unsigned char>(b_[i_++]);
    return true;
  }
  bool fixed(int n, std::uint32_t& v) {
    v = 0;
    for (int k = 0; k < n; ++k) {
      std::uint32_t c;
      if (!byte(c)) return false;
      v = v << 8 | c;
    }
    return true;
  }
  bool variable(std::uint32_t& v) {  // at most four bytes of seven bits
    v = 0;
    for (int k = 0; k < 4; ++k) {
      std::uint32_t c;
      if (!byte(c)) return false;
      v = v << 7 | (c & 0x7F);
      if (!(c & 0x80)) return true;
    }
    return false;
  }
  bool skip(std::uint32_t n) {
    if (n > left()) return false;
    i_ += n;
    return true;
  }
  bool tag(std::string_view t) {
    if (left() < t.size() || b_.substr(i_, t.size()) != t) return false;
    i_ += t.size();
    return true;
  }
  std::string_view take(std::uint32_t n) {
    const std::string_view s = b_.substr(i_, n);
    i_ += s.size();
    return s;
  }

 private:
  std::string_view b_;
  std::size_t i_ = 0;
};

// Walks one track: its last tick, and the tempo changes it holds (tick -> microseconds per beat).
bool readTrack(std::string_view data, std::uint64_t& endTick, std::map<std::uint64_t, std::uint32_t>& tempos) {
  Reader r(data);
  std::uint64_t tick = 0;
  std::uint32_t status = 0;
  while (!r.atEnd()) {
    std::uint32_t delta, first;
    if (!r.variable(delta) || !r.byte(first)) return false;
    tick += delta;
    if (first == 0xFF) {
      std::uint32_t type, length;
      if (!r.byte(type) || !r.variable(length) || length > r.left()) return false;
      const std::string_view body = r.take(length);
      if (type == 0x51 && length == 3) {
        const std::uint32_t t = static_cast<unsigned char>(body[0]) << 16 | static_cast<unsigned char>(body[1]) << 8 |
                                static_cast<unsigned char>(body[2]);
        if (t > 0) tempos[tick] = t;
      }
      if (type == 0x2F) break;
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      std::uint32_t length;
      if (!r.variable(length) || !r.skip(length)) return false;
      continue;
    }
    std::uint32_t dataBytes = 0;
    if (first & 0x80) {
      status = first;
    } else {
      if (!status) return false;  // running status without a status byte
      dataBytes = 1;              // `first` was the first data byte
    }
    const std::uint32_t kind = status & 0xF0;
    const std::uint32_t needed = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    if (!r.skip(needed - dataBytes)) return false;
  }
  endTick = tick;
  return true;
}

}  // namespace

std::optional<double> midiLengthSeconds(std::string_view bytes) {
  Reader r(bytes);
  std::uint32_t headerLength, format, tracks, division;
  if (!r.tag("MThd") || !r.fixed(4, headerLength) || headerLength < 6 || !r.fixed(2, format) || !r.fixed(2, tracks) ||
      !r.fixed(2, division) || !r.skip(headerLength - 6))
    return std::nullopt;
  if (format > 2 || tracks == 0 || division == 0) return std::nullopt;

  std::uint64_t lastTick = 0;
  std::map<std::uint64_t, std::uint32_t> tempos;
  std::uint32_t found = 0;
  while (found < tracks && !r.atEnd()) {
    std::uint32_t length;
    const bool isTrack = r.tag("MTrk");
    if (!isTrack && !r.skip(4)) return std::nullopt;  // a chunk of another kind is passed over
    if (!r.fixed(4, length) || length > r.left()) return std::nullopt;
    const std::string_view data = r.take(length);
    if (!isTrack) continue;
    std::uint64_t end = 0;
    if (!readTrack(data, end, tempos)) return std::nullopt;
    lastTick = std::max(lastTick, end);
    ++found;
  }
  if (found == 0) return std::nullopt;

  if (division & 0x8000) {  // SMPTE time: frames per second and ticks per frame
    const int fps = 256 - static_cast<int>(division >> 8);
    const double framesPerSecond = fps == 29 ? 29.97 : fps;
    const double ticksPerFrame = division & 0xFF;
    if (framesPerSecond <= 0 || ticksPerFrame <= 0) return std::nullopt;
    return static_cast<double>(lastTick) / (framesPerSecond * ticksPerFrame);
  }
  double seconds = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = 500000;  // 120 beats a minute until a tempo is set
  for (const auto& [at, t] : tempos) {
    if (at >= lastTick) break;
    seconds += static_cast<double>(at - tick) * tempo / (1e6 * division);
    tick = at;
    tempo = t;
  }
  seconds += static_cast<double>(lastTick - tick) * tempo / (1e6 * division);
  return seconds;
}

std::optional<int> pieceMilliseconds(double seconds, int shortestMs) {
  if (!(seconds > 0)) return std::nullopt;  // also NaN
  const double ms = std::ceil(seconds * 1000);
  if (!(ms <= std::numeric_limits<int>::max())) return std::nullopt;  // also infinity
  return std::max(static_cast<int>(ms), shortestMs);
}

}  // namespace rov
