// MMC1, the music device, on FluidSynth (part of the audio module). FluidSynth
// lives on a thread of its own, so loading the soundfont never holds up the
// table's first frame, and renders into the sound server's music stream, which
// is open only while something sounds. With no sound server (or no soundfont)
// nothing is rendered: a timer as long as the piece keeps time, so the pieces
// still end and follow one another.
#pragma once

#include <QObject>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <string>

#include "audio/midi_length.h"
#include "audio/qt_audio_pulse_output.h"
#include "options/music.h"

namespace rov {

class MusicEngine;

class QtMusicPlayer final : public QObject, public MusicDevice {
  Q_OBJECT
 public:
  struct Setup {
    QStringList soundfonts{"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    bool audio = true;                        // false: never connect to a sound server, only keep time
    int serverIdleMs = PulseOutput::kIdleMs;  // the connection closes after this long with nothing sounding
    int shortestPieceMs = kShortestPieceMs;   // the least time a piece takes when time is only kept
  };
  // report receives each problem as one line, on the GUI thread.
  QtMusicPlayer(Setup setup, std::function<void(const std::string&)> report);
  ~QtMusicPlayer() override;

  void close() override;
  void open(const std::string& file) override;
  void play() override;
  void rewind() override {}  // every play starts its piece from the beginning

  // The sound server's connection (shared with the card sound); null without audio.
  std::shared_ptr<PulseOutput> output() const { return output_; }

 signals:
  // The piece now playing has ended (on the GUI thread): the game's MMC1_Done(1).
  void pieceEnded();

 private:
  void engineEnded(quint64 generation);

  std::shared_ptr<PulseOutput> output_;
  QThread thread_;
  MusicEngine* engine_;
  quint64 generation_ = 0;  // an end of an earlier command is superseded and dropped
  std::function<void(const std::string&)> report_;
};

}  // namespace rov
