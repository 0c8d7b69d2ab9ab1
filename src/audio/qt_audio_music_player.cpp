// The music device on its own thread: FluidSynth renders the piece into the
// sound server's music stream when there is a server and a soundfont;
// otherwise a timer of the piece's length stands in for it. Each command
// carries a generation, so the end of a piece that has since been closed or
// replaced never reaches the game.
#include "audio/qt_audio_music_player.h"

#include <fluidsynth.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdint>
#include <set>
#include <string>

#include "audio/midi_length.h"
#include "audio/qt_audio_pulse_output.h"
#include "audio/qt_audio_read_file.h"
#include "base/file_registry.h"

namespace rov {

namespace {

// FluidSynth's own messages are dropped: the player says what is missing in one line.
void quietLog(int, const char*, void*) {}

// The pieces are a few kilobytes; anything near this is not a piece.
constexpr std::size_t kMaxPieceBytes = boundOf("music/*.mid", FileFolder::ProgramData);
static_assert(kMaxPieceBytes > 0, "the pieces have an entry in the file registry");

// Enough voices that no piece loses a note: the soundfont's stereo samples take two
// voices a note and release tails keep theirs, and at 24 the denser pieces lost whole
// notes. tools/check_content.sh renders each piece with this limit and with 256 and
// fails where they differ audibly. A voice costs only while it sounds, so the limit
// itself costs nothing at rest.
constexpr int kVoices = 128;

}  // namespace

class MusicEngine final : public QObject {
  Q_OBJECT
 public:
  void init(QStringList soundfonts, std::shared_ptr<PulseOutput> output, int shortestPieceMs);
  void open(QString file);
  void play(quint64 generation);
  void close();
  void shutdown();
  void outputLost();

 signals:
  void ended(quint64 generation);
  void problem(QString line);

 private:
  bool render(std::int16_t* out, int frames);
  static int onTick(void* data, int tick);
  void endOnce();
  void stop();
  void keepTime(quint64 generation);

  std::shared_ptr<PulseOutput> output_;  // null: nothing is heard, time is kept
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  QTimer* timer_ = nullptr;  // keeps time when nothing is heard
  QString file_;
  std::string bytes_;  // the piece as read, handed to FluidSynth from memory
  int lengthMs_ = -1;  // < 0: the piece cannot be played and is skipped
  int shortestMs_ = kShortestPieceMs;
  quint64 generation_ = 0;  // of the last play
  std::set<QString> reported_;
  // Changed only under the output's lock, read by render and onTick under it.
  fluid_player_t* player_ = nullptr;
  int totalTicks_ = 0;  // of the piece playing, once the player knows it
  bool endSent_ = false;
};

void MusicEngine::init(QStringList soundfonts, std::shared_ptr<PulseOutput> output, int shortestPieceMs) {
  shortestMs_ = shortestPieceMs;
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { emit ended(generation_); });
  if (!output || !output->waitConnected()) {
    emit problem(
        QCoreApplication::translate("rov", "No audio device: the game plays in silence and the music keeps time."));
    return;
  }

  for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, quietLog, nullptr);
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.gain", 0.4);
  fluid_settings_setnum(settings_, "synth.sample-rate", PulseOutput::kMusicRate);
  fluid_settings_setint(settings_, "synth.polyphony", kVoices);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  // Only the samples of the instruments a piece selects are read into memory, when it selects
  // them: the whole soundfont's would stay resident (about 6 MB) for the few a piece plays.
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  synth_ = new_fluid_synth(settings_);
  if (synth_) fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
  if (synth_)
    for (const QString& path : soundfonts)
      if (QFile::exists(path) && fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 1) != FLUID_FAILED) {
        output_ = std::move(output);
        return;
      }
  emit problem(QCoreApplication::translate("rov", "No soundfont found (%1): the music keeps time in silence.")
                   .arg(soundfonts.join(", ")));
}

void MusicEngine::open(QString file) {
  stop();
  file_ = file;
  lengthMs_ = -1;
  bytes_.clear();
  std::string why;
  if (auto bytes = readRegularFile(QFile::encodeName(file).toStdString(), kMaxPieceBytes, why)) {
    const auto seconds = midiLengthSeconds(*bytes);
    const auto ms = seconds ? pieceMilliseconds(*seconds, shortestMs_) : std::nullopt;
    if (!seconds)
      why = QCoreApplication::translate("rov", "not a MIDI file").toStdString();
    else if (!ms)
      why = QCoreApplication::translate(
                "rov", *seconds > 0 ? QT_TRANSLATE_NOOP("rov", "too long") : QT_TRANSLATE_NOOP("rov", "of no length"))
                .toStdString();
    else {
      lengthMs_ = *ms;
      bytes_ = std::move(*bytes);
    }
  }
  if (lengthMs_ < 0 && reported_.insert(file).second)
    emit problem(QCoreApplication::translate("rov", "Music file %1 cannot be played (%2): it is skipped.")
                     .arg(file, QString::fromStdString(why)));
}

void MusicEngine::play(quint64 generation) {
  stop();
  generation_ = generation;
  if (output_ && lengthMs_ >= 0) {
    bool playing = false;
    {
      PulseOutput::Lock lock(*output_);
      player_ = new_fluid_player(synth_);
      totalTicks_ = 0;
      endSent_ = false;
      if (player_ && fluid_player_add_mem(player_, bytes_.data(), bytes_.size()) == FLUID_OK) {
        fluid_player_set_tick_callback(player_, &MusicEngine::onTick, this);
        playing = fluid_player_play(player_) == FLUID_OK;
      }
    }
    if (playing && output_->startMusic([this](std::int16_t* out, int frames) { return render(out, frames); })) return;
    stop();
  }
  keepTime(generation);
}

void MusicEngine::keepTime(quint64 generation) {
  generation_ = generation;
  timer_->start(lengthMs_ >= 0 ? lengthMs_ : shortestMs_);  // a skipped piece still ends, without spinning
}

// On the output's thread, its lock held.
bool MusicEngine::render(std::int16_t* out, int frames) {
  fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
  const bool playing = player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
  if (player_ && !playing) endOnce();  // the musical end is normally seen by onTick first
  return playing || fluid_synth_get_active_voice_count(synth_) > 0;
}

// Called at every tick as the piece plays (while rendering): the musical end is
// its last tick. The total is asked for once: FluidSynth walks every track's
// events to count it, which at every tick cost more than the synthesis.
int MusicEngine::onTick(void* data, int tick) {
  auto* e = static_cast<MusicEngine*>(data);
  if (e->totalTicks_ <= 0) e->totalTicks_ = fluid_player_get_total_ticks(e->player_);
  if (e->totalTicks_ > 0 && tick >= e->totalTicks_) e->endOnce();
  return FLUID_OK;
}

void MusicEngine::endOnce() {
  if (endSent_) return;
  endSent_ = true;
  emit ended(generation_);
}

void MusicEngine::stop() {
  if (timer_) timer_->stop();
  if (!output_) return;
  PulseOutput::Lock lock(*output_);
  if (player_) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_all_notes_off(synth_, -1);  // the tails ring out, then the stream closes
  }
}

void MusicEngine::close() {
  stop();
  file_.clear();
  bytes_.clear();
  lengthMs_ = -1;
}

void MusicEngine::outputLost() {
  if (!output_) return;
  const bool wasPlaying = [this] {
    PulseOutput::Lock lock(*output_);
    return player_ != nullptr && !endSent_;
  }();
  stop();
  output_->stopMusic();
  output_.reset();
  emit problem(QCoreApplication::translate(
      "rov", "The sound server went away: the game plays on in silence and the music keeps time."));
  if (wasPlaying) keepTime(generation_);
}

void MusicEngine::shutdown() {
  stop();
  delete timer_;
  timer_ = nullptr;
  if (output_) output_->stopMusic();  // render is never called again
  output_.reset();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
  synth_ = nullptr;
  settings_ = nullptr;
}

QtMusicPlayer::QtMusicPlayer(Setup setup, std::function<void(const std::string&)> report)
    : engine_(new MusicEngine), report_(std::move(report)) {
  if (setup.audio)
    output_ = std::make_shared<PulseOutput>([e = engine_] { QMetaObject::invokeMethod(e, &MusicEngine::outputLost); },
                                            setup.serverIdleMs);
  engine_->moveToThread(&thread_);
  connect(engine_, &MusicEngine::ended, this, &QtMusicPlayer::engineEnded, Qt::QueuedConnection);
  connect(
      engine_, &MusicEngine::problem, this,
      [this](const QString& line) {
        if (report_) report_(line.toStdString());
      },
      Qt::QueuedConnection);
  thread_.setObjectName("music");
  thread_.start(QThread::LowPriority);
  QMetaObject::invokeMethod(engine_, [e = engine_, fonts = setup.soundfonts, o = output_,
                                      shortest = setup.shortestPieceMs] { e->init(fonts, o, shortest); });
}

QtMusicPlayer::~QtMusicPlayer() {
  if (output_) output_->onLost({});  // the card sound may keep the connection a little longer
  QMetaObject::invokeMethod(engine_, &MusicEngine::shutdown, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
  delete engine_;
}

void QtMusicPlayer::close() {
  ++generation_;
  QMetaObject::invokeMethod(engine_, &MusicEngine::close);
}

void QtMusicPlayer::open(const std::string& file) {
  ++generation_;
  QMetaObject::invokeMethod(engine_, [e = engine_, f = QString::fromStdString(file)] { e->open(f); });
}

void QtMusicPlayer::play() {
  const quint64 g = ++generation_;
  QMetaObject::invokeMethod(engine_, [e = engine_, g] { e->play(g); });
}

void QtMusicPlayer::engineEnded(quint64 generation) {
  if (generation == generation_) emit pieceEnded();
}

}  // namespace rov

#include "qt_audio_music_player.moc"
