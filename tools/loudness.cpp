// Integrated loudness of a 16-bit PCM WAV file in LUFS, gated as broadcasters measure it
// (K-weighting, 400 ms blocks overlapping by 75 %, an absolute gate at -70 LUFS and a
// relative gate 10 LU under the blocks above it). tools/check_content.sh levels and checks
// the music with it, since equal RMS is not equal loudness to the ear.
// usage: loudness FILE.wav    prints the loudness, e.g. "-23.0"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages for any sample rate: a high shelf of about +4 dB above
// 1.7 kHz (the head), then a high-pass at 38 Hz.
Biquad shelf(double rate) {
  const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

std::uint32_t le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: loudness FILE.wav\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
    std::fprintf(stderr, "%s: not a WAV file\n", argv[1]);
    return 1;
  }
  int channels = 0, bits = 0;
  double rate = 0;
  const unsigned char* samples = nullptr;
  std::size_t sampleBytes = 0;
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const std::size_t size = le(&data[at + 4], 4);
    const unsigned char* body = &data[at + 8];
    if (size > data.size() - at - 8) break;
    if (std::memcmp(&data[at], "fmt ", 4) == 0 && size >= 16) {
      channels = static_cast<int>(le(body + 2, 2));
      rate = le(body + 4, 4);
      bits = static_cast<int>(le(body + 14, 2));
    } else if (std::memcmp(&data[at], "data", 4) == 0) {
      samples = body;
      sampleBytes = size;
    }
    at += 8 + size + (size & 1);
  }
  if (!samples || bits != 16 || channels < 1 || channels > 2 || rate <= 0) {
    std::fprintf(stderr, "%s: not 16-bit PCM, mono or stereo\n", argv[1]);
    return 1;
  }
  const std::size_t frames = sampleBytes / (2 * channels);
  // The K-weighted mean square of every 100 ms quarter block, summed over the channels.
  const auto quarter = static_cast<std::size_t>(rate / 10);
  std::vector<double> quarters;
  std::vector<Biquad> stage1(channels, shelf(rate)), stage2(channels, highPass(rate));
  double sum = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      const auto raw = static_cast<std::int16_t>(le(samples + 2 * (f * channels + c), 2));
      const double y = stage2[c].step(stage1[c].step(raw / 32768.0));
      sum += y * y;
    }
    if ((f + 1) % quarter == 0) {
      quarters.push_back(sum / quarter);
      sum = 0;
    }
  }
  std::vector<double> blocks;  // 400 ms blocks, a new one every 100 ms
  for (std::size_t i = 3; i < quarters.size(); ++i)
    blocks.push_back((quarters[i - 3] + quarters[i - 2] + quarters[i - 1] + quarters[i]) / 4);
  const auto lufs = [](double z) { return -0.691 + 10.0 * std::log10(z); };
  const auto gatedMean = [&](double gate) {
    double total = 0;
    std::size_t n = 0;
    for (double z : blocks)
      if (z > 0 && lufs(z) > gate) total += z, ++n;
    return n ? total / n : 0.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute <= 0) {
    std::printf("-inf\n");
    return 0;
  }
  std::printf("%.1f\n", lufs(gatedMean(lufs(absolute) - 10.0)));
  return 0;
}
