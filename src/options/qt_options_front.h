// The options, the music and the card sound in the program: opens the card
// sound, starts the music and reads the settings in start-up order, and
// connects their menu items and the card sound to the table window.
#pragma once

#include "options/music.h"
#include "options/qt_card_sound.h"
#include "options/qt_music_player.h"

namespace rov {

class FileStorage;
class TableWindow;

class OptionsFrontEnd {
 public:
  OptionsFrontEnd(TableWindow& table, Game& g, FileStorage& storage);

  Music& music() { return music_; }

 private:
  QtCardSound cardSound_;
  QtMusicPlayer player_;
  Music music_;
};

}  // namespace rov
