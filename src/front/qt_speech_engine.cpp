// The system's speech engine: Qt TextToSpeech on a thread of its own, and the bounds
// that turn an engine which never answers into one that says it cannot speak.
#include "front/qt_speech_engine.h"

#include <QCoreApplication>
#include <utility>

#ifdef ROV_HAVE_SPEECH
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#endif

namespace rov {

std::optional<QLocale> voiceLocale(const QList<QLocale>& installed, const QLocale& wanted) {
  for (const QLocale& l : installed)
    if (l.language() == wanted.language() && l.territory() == wanted.territory()) return l;
  for (const QLocale& l : installed)
    if (l.language() == wanted.language()) return l;
  return std::nullopt;
}

#ifdef ROV_HAVE_SPEECH

namespace {

// A speech server started on the first call takes a second or two; one with no audio
// device never answers its first call.
constexpr int kStartMs = 10000;
// A sentence is said at well over ten characters a second; one that takes far longer
// has no audio device to go to.
int sentenceMs(const QString& text) { return 5000 + 100 * static_cast<int>(text.size()); }
// A sentence cut short ends in a moment, or is taken as ended.
constexpr int kStopMs = 2000;

// Lives on the engine's thread: every call into TextToSpeech is made here. Each sentence
// carries a number, so that the end of one cut short is never taken for the next's.
class SpeechWorker final : public QObject {
  Q_OBJECT

 public:
  explicit SpeechWorker(const QLocale& language) : language_(language) {}

  void start() {
    if (QTextToSpeech::availableEngines().isEmpty()) {
      emit failed(QString());
      return;
    }
    tts_ = new QTextToSpeech(this);  // may block for long: a speech server is reached
    if (tts_->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
      emit failed(tts_->errorString());
      return;
    }
    if (const std::optional<QLocale> voice = voiceLocale(tts_->availableLocales(), language_)) tts_->setLocale(*voice);
    connect(tts_, &QTextToSpeech::stateChanged, this, &SpeechWorker::changed);
    emit ready();
  }

  void say(int id, const QString& text) {
    id_ = id;
    begun_ = stopping_ = false;
    tts_->say(text);
  }

  void stop(int id) {
    if (id != id_) return;
    stopping_ = true;
    tts_->stop();
  }

 signals:
  void ready();
  void finished(int id);
  void failed(const QString& why);

 private:
  void changed(QTextToSpeech::State state) {
    if (id_ == 0) return;
    if (state == QTextToSpeech::Speaking) {
      begun_ = true;
    } else if (state == QTextToSpeech::Error) {
      id_ = 0;
      emit failed(tts_->errorString());
    } else if (state == QTextToSpeech::Ready && (begun_ || stopping_)) {
      emit finished(std::exchange(id_, 0));
    }
  }

  const QLocale language_;
  QTextToSpeech* tts_ = nullptr;
  int id_ = 0;  // the sentence being said, 0 none
  bool begun_ = false, stopping_ = false;
};

class SystemSpeechEngine final : public SpeechEngine {
 public:
  explicit SystemSpeechEngine(const QLocale& language) {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker(language);
    worker_->moveToThread(thread_);
    // Both go when the thread ends, which may be long after the engine: a call that
    // blocks is never waited for.
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    bound_.setSingleShot(true);
    QObject::connect(&bound_, &QTimer::timeout, &context_, [this] { outOfTime(); });
    QObject::connect(worker_, &SpeechWorker::ready, &context_, [this] {
      ready_ = true;
      bound_.stop();
      if (pending_) send();
    });
    QObject::connect(worker_, &SpeechWorker::finished, &context_, [this](int id) {
      if (id == id_) ended();
    });
    QObject::connect(worker_, &SpeechWorker::failed, &context_, [this](const QString& why) {
      fail(why.isEmpty() ? QCoreApplication::translate("rov", "no speech engine is installed")
                         : QCoreApplication::translate("rov", "the speech engine reports: %1").arg(why));
    });
    thread_->start();
    QMetaObject::invokeMethod(worker_, &SpeechWorker::start, Qt::QueuedConnection);
    bound_.start(kStartMs);
  }

  ~SystemSpeechEngine() override {
    QObject::disconnect(worker_, nullptr, &context_, nullptr);
    if (speaking_ && ready_) post([w = worker_, id = id_] { w->stop(id); });
    thread_->quit();
  }

  void say(const QString& text) override {
    text_ = text;
    pending_ = true;
    if (ready_) send();
  }

  void stop() override {
    if (!speaking_) {
      if (pending_) {  // not begun: it ends here
        pending_ = false;
        finished();
      }
      return;
    }
    stopping_ = true;
    post([w = worker_, id = id_] { w->stop(id); });
    bound_.start(kStopMs);
  }

 private:
  void post(std::function<void()> call) { QMetaObject::invokeMethod(worker_, std::move(call), Qt::QueuedConnection); }

  void send() {
    pending_ = false;
    speaking_ = true;
    stopping_ = false;
    ++id_;
    post([w = worker_, id = id_, text = text_] { w->say(id, text); });
    bound_.start(sentenceMs(text_));
  }

  void ended() {
    speaking_ = stopping_ = false;
    bound_.stop();
    if (finished) finished();
  }

  void outOfTime() {
    if (stopping_) {
      ended();
    } else {
      fail(ready_ ? QCoreApplication::translate("rov", "a sentence did not end (is there an audio device?)")
                  : QCoreApplication::translate("rov", "the speech engine did not answer (is there an audio device?)"));
    }
  }

  void fail(const QString& why) {
    bound_.stop();
    speaking_ = pending_ = false;
    QObject::disconnect(worker_, nullptr, &context_, nullptr);
    if (failed) failed(why);
  }

  QObject context_;  // the engine's end of the connections: they go with it
  QTimer bound_;
  QThread* thread_ = nullptr;
  SpeechWorker* worker_ = nullptr;
  bool ready_ = false, pending_ = false, speaking_ = false, stopping_ = false;
  int id_ = 0;
  QString text_;
};

}  // namespace

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine(const QLocale& language) {
  return std::make_unique<SystemSpeechEngine>(language);
}

#include "qt_speech_engine.moc"

#else

std::unique_ptr<SpeechEngine> makeSystemSpeechEngine(const QLocale&) { return nullptr; }

#endif

}  // namespace rov
