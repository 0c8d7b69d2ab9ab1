// The speech engine the speaker talks to, and the system's: Qt TextToSpeech (on Linux
// speech-dispatcher), which lives on a thread of its own, since its start-up and every
// call can block for long (a speech server that must be started, or one with no audio
// device, which never answers). Each sentence has a bound on its time; a start-up or a
// sentence past its bound makes the engine report that it cannot speak.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace rov {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Begins to say `text`; it is called only once the sentence before has finished.
  virtual void say(const QString& text) = 0;
  // Cuts short what is being said; its finished() follows.
  virtual void stop() = 0;

  // Exactly once after each say(): the sentence was said, or cut short.
  std::function<void()> finished;
  // The engine cannot speak, with why; nothing more comes from it.
  std::function<void(const QString& why)> failed;
};

// The voice's language for the game's: an installed locale of the same language, the
// same country first; none when the engine has no voice for it (the engine's default
// voice then speaks).
std::optional<QLocale> voiceLocale(const QList<QLocale>& installed, const QLocale& wanted);

// The system's engine, speaking in `language` where it has a voice for it. Built on the
// window's thread, it never blocks it.
std::unique_ptr<SpeechEngine> makeSystemSpeechEngine(const QLocale& language);

}  // namespace rov
