// The speaker: the narrator's sentences said aloud by the program itself, beside the
// screen reader that hears them through the accessibility bus ("Speak the game", off
// by default). It passes every sentence on to the reader and, while on, to a speech
// engine, one sentence after another: a refusal cuts in at once, before anything that
// waits; when the game runs ahead of the voice, the oldest sentences waiting are
// dropped, so the voice never falls far behind the table. An engine that cannot speak
// is said once, and the game plays on in silence.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/announcer_port.h"
#include "front/qt_speech_engine.h"

namespace rov {

class Speaker final : public AnnouncerPort {
 public:
  // Sentences that may wait behind the one being said.
  static constexpr std::size_t kWaiting = 4;

  using MakeEngine = std::function<std::unique_ptr<SpeechEngine>()>;
  // `reader` hears every sentence; `tell` gets the one line that says the engine failed.
  Speaker(AnnouncerPort& reader, MakeEngine makeEngine, std::function<void(const std::string&)> tell);
  ~Speaker() override;

  void announce(const std::string& sentence, bool alert) override;

  // Where the engines come from from now on (the tests give theirs).
  void useEngine(MakeEngine makeEngine) { makeEngine_ = std::move(makeEngine); }
  // On: an engine is made (again, after one failed); off: silence at once.
  void setOn(bool on);
  bool on() const { return on_; }
  // What waits and what is being said are dropped: the answer the user asks for next is said at once.
  void hurry();
  // The last sentence again, to the reader and the voice.
  void repeat();

 private:
  void sayNext();
  void engineFailed(const QString& why);

  AnnouncerPort& reader_;
  MakeEngine makeEngine_;
  std::function<void(const std::string&)> tell_;
  bool on_ = false;
  std::unique_ptr<SpeechEngine> engine_;
  std::unique_ptr<SpeechEngine> failed_;  // kept until it is safe to end it: it failed inside its own call
  bool speaking_ = false;                 // the engine says a sentence; its finished() is due
  std::deque<std::string> waiting_;
  bool alertFirst_ = false;  // the first sentence waiting is a refusal, waiting for the cut
  std::string last_;
};

}  // namespace rov
