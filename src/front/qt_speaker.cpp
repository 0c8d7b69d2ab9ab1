// The speaker's queue.
#include "front/qt_speaker.h"

#include <QCoreApplication>

namespace rov {

namespace {

std::string failure(const QString& why) {
  return QCoreApplication::translate("rov", "Speak the game: %1; the game plays on without the voice.")
      .arg(why)
      .toStdString();
}

}  // namespace

Speaker::Speaker(AnnouncerPort& reader, MakeEngine makeEngine, std::function<void(const std::string&)> tell)
    : reader_(reader), makeEngine_(std::move(makeEngine)), tell_(std::move(tell)) {}

Speaker::~Speaker() = default;

// The reader hears the sentence, and last_ keeps it, even with no engine, so repeat() works while
// the voice is off.
void Speaker::announce(const std::string& sentence, bool alert) {
  reader_.announce(sentence, alert);
  last_ = sentence;
  if (!engine_) return;
  if (alert) {  // before anything that waits, and what is being said is cut short
    waiting_.clear();
    waiting_.push_back(sentence);
    // The refusal waits at the front until the cut sentence's finished() calls sayNext(). The flag
    // keeps the trimming below from dropping it meanwhile.
    alertFirst_ = true;
    if (speaking_)
      engine_->stop();
    else
      sayNext();
    return;
  }
  // With four already waiting, a fifth drops the oldest. Behind a waiting refusal that is index 1,
  // not 0.
  waiting_.push_back(sentence);
  while (waiting_.size() > kWaiting) waiting_.erase(waiting_.begin() + (alertFirst_ ? 1 : 0));
  if (!speaking_) sayNext();
}

void Speaker::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  waiting_.clear();
  alertFirst_ = false;
  speaking_ = false;
  failed_.reset();
  engine_.reset();  // off: the voice stops at once
  if (!on) return;
  // Without an engine on_ stays true, so another try needs the voice turned off and on again.
  engine_ = makeEngine_ ? makeEngine_() : nullptr;
  if (!engine_) {
    if (tell_) tell_(failure(QCoreApplication::translate("rov", "this program was built without speech")));
    return;
  }
  engine_->finished = [this] {
    speaking_ = false;
    sayNext();
  };
  engine_->failed = [this](const QString& why) { engineFailed(why); };
}

void Speaker::hurry() {
  waiting_.clear();
  alertFirst_ = false;
  if (speaking_ && engine_) engine_->stop();
}

void Speaker::repeat() {
  if (last_.empty()) return;
  hurry();
  // After the cut speaking_ may still be true; the sentence then waits for finished().
  announce(std::string(last_), false);
}

void Speaker::sayNext() {
  if (!engine_ || waiting_.empty()) return;
  const QString text = QString::fromStdString(waiting_.front());
  waiting_.pop_front();
  alertFirst_ = false;
  // Set before say(), so that a callback from within that call is not overwritten afterwards.
  speaking_ = true;
  engine_->say(text);
}

void Speaker::engineFailed(const QString& why) {
  // Said once for this turning on; the engine goes once its own call has returned.
  failed_ = std::move(engine_);
  waiting_.clear();
  speaking_ = false;
  if (tell_) tell_(failure(why));
}

}  // namespace rov
