// Wiring of the options, the music and the card sound.
#include "options/qt_options_front.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include "flow/qt_storage.h"
#include "options/music_catalogue.h"
#include "options/options.h"
#include "table/qt_table_window.h"

namespace rov {

namespace {

QtMusicPlayer::Setup musicSetup() {
  QtMusicPlayer::Setup s;
  // With no output to be heard, FluidSynth is not asked for one: the music only keeps time.
  s.audio = !QMediaDevices::defaultAudioOutput().isNull();
  return s;
}

// The first start: the user's folder gets the shipped settings file.
void copyDefaultSettings(FileStorage& storage) {
  if (QFileInfo::exists(storage.folder() + "/" + kSettingsFile)) return;
  QFile shipped(programDataFile(kSettingsFile));
  if (!shipped.open(QIODevice::ReadOnly)) return;  // Set_Read then falls back and says so
  storage.write(kSettingsFile, shipped.readAll().toStdString());
}

}  // namespace

OptionsFrontEnd::OptionsFrontEnd(TableWindow& table, Game& g, FileStorage& storage)
    : cardSound_(programDataFolder(), g.report),
      player_(musicSetup(), g.report),
      music_(g.menus, player_, programDataFolder().toStdString(), kMusicPieces) {
  cardSound_.Apri_suono("carta");
  table.cardSoundHook = [this] { cardSound_.play(); };

  music_.start();
  QObject::connect(&player_, &QtMusicPlayer::pieceEnded, &table, [this, &table] {
    music_.MMC1_Done(1);
    table.applyState();
  });

  copyDefaultSettings(storage);
  Set_Read(g);
  applySettings(g);

  table.setHandler("velocita_gioco", [](Game& g, int i) { velocita_gioco_Click(g, i); });
  table.setHandler("menu_card_rustle", [](Game& g, int i) { menu_card_rustle_Click(g, i); });
  table.setHandler("nomusic", [this](Game&, int i) { music_.nomusic_Click(i); });
  table.setHandler("all", [this](Game&, int i) { music_.all_Click(i); });
  table.setHandler("canzoni", [this](Game&, int i) { music_.canzoni_Click(i); });
  table.setHandler("menu_music", [](Game& g, int) { menu_music_Click(g); });
  table.applyState();
}

}  // namespace rov
