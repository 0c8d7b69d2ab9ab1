// The card sound from the sound server's sample cache, and the WAV reader it needs.
#include "audio/qt_audio_card_sound.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdint>

#include "audio/qt_audio_read_file.h"
#include "base/file_registry.h"

namespace rov {

namespace {

// A card sound is a fraction of a second; a few seconds of CD audio at most.
constexpr std::size_t kMaxSoundBytes = boundOf("carta.wav", FileFolder::ProgramData);
static_assert(kMaxSoundBytes > 0, "the card sound has an entry in the file registry");

std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(b[at + k]);
  return v;
}

}  // namespace

std::optional<SoundSamples> readWav(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<SoundSamples> out;
  bool format = false;
  std::size_t at = 12;
  while (b.size() - at >= 8) {
    const std::string_view id = b.substr(at, 4);
    const std::uint32_t size = le(b, at + 4, 4);
    at += 8;
    if (size > b.size() - at) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16 || le(b, at, 2) != 1 || le(b, at + 14, 2) != 16) return std::nullopt;  // 16-bit PCM only
      const std::uint32_t channels = le(b, at + 2, 2), rate = le(b, at + 4, 4);
      if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000) return std::nullopt;
      out.emplace();
      out->channels = static_cast<int>(channels);
      out->rate = static_cast<int>(rate);
      format = true;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      const std::size_t frameBytes = 2 * static_cast<std::size_t>(out->channels);
      const std::size_t samples = size / frameBytes * out->channels;
      if (samples == 0) return std::nullopt;
      out->data.resize(samples);
      for (std::size_t i = 0; i < samples; ++i)
        out->data[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(le(b, at + 2 * i, 2)));
      return out;
    }
    at += size + (size & 1);  // chunks are padded to an even length
    if (at > b.size()) return std::nullopt;
  }
  return std::nullopt;
}

QtCardSound::QtCardSound(QString folder, std::function<void(const std::string&)> report,
                         std::shared_ptr<PulseOutput> output)
    : folder_(std::move(folder)), report_(std::move(report)), output_(std::move(output)) {}

void QtCardSound::Apri_suono(const std::string& suono) {
  open_ = false;
  const QString file = folder_ + "/" + QString::fromStdString(suono) + ".wav";
  std::string why;
  const auto bytes = readRegularFile(QFile::encodeName(file).toStdString(), kMaxSoundBytes, why);
  std::optional<SoundSamples> samples;
  if (bytes && !(samples = readWav(*bytes)))
    why = QCoreApplication::translate("rov", "not a 16-bit PCM WAV file").toStdString();
  if (!samples) {
    if (report_)
      report_(QCoreApplication::translate("rov", "Card sound %1 cannot be played (%2): cards are put down in silence.")
                  .arg(file, QString::fromStdString(why))
                  .toStdString());
    return;
  }
  if (output_) output_->setEffect(std::move(*samples));
  open_ = true;
}

void QtCardSound::play() {
  if (open_ && output_) output_->playEffect();
}

}  // namespace rov
