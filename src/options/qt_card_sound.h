// MMCw, the card sound, on Qt Multimedia. Playing never blocks the game, and
// with no audio output the sound is simply skipped.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QSoundEffect;

namespace rov {

class QtCardSound final : public QObject {
  Q_OBJECT
 public:
  // folder: the program's data folder; report receives each problem as one line.
  QtCardSound(QString folder, std::function<void(const std::string&)> report);
  ~QtCardSound() override;

  // Opens folder/suono.wav for the whole run.
  void Apri_suono(const std::string& suono);
  // Plays the sound from its beginning (the game has already checked the option).
  void play();

  int plays() const { return plays_; }  // sounds actually started

 private:
  QString folder_;
  std::function<void(const std::string&)> report_;
  std::unique_ptr<QSoundEffect> effect_;
  int plays_ = 0;
};

}  // namespace rov
