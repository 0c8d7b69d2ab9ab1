// Wiring of the options, the music and the card sound, and the loading of the
// audio module.
#include "front/qt_options_front.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "front/qt_look_dialog.h"
#include "front/qt_names_dialog.h"
#include "front/qt_storage.h"
#include "front/qt_table_window.h"
#include "options/computer_option.h"
#include "options/guidance_option.h"
#include "options/music_catalogue.h"
#include "options/options.h"
#include "options/speech_option.h"
#include "options/table_options.h"

namespace rov {

namespace {

// The first start: the user's folder gets the shipped settings file. Whatever
// stands in its place already (damaged, even) is left for Set_Read to judge.
void copyDefaultSettings(Storage& storage) {
  if (storage.exists(kSettingsFile)) return;
  const auto shipped = FileStorage(programDataFolder(), FileFolder::ProgramData).read(kSettingsFile);
  if (!shipped) return;  // Set_Read then falls back and says so
  storage.write(kSettingsFile, *shipped);
}

}  // namespace

AudioDevices loadAudio(const QStringList& files, const AudioSetup& setup) {
  AudioDevices devices;
  QString problem = "not found in " + files.join(", ");
  for (const QString& file : files) {
    if (!QFileInfo::exists(file)) continue;
    QLibrary module(file);  // stays loaded for the whole run: the devices' code lives in it
    if (const auto make = reinterpret_cast<AudioFactory>(module.resolve(kAudioFactory))) {
      make(setup, devices);
      return devices;
    }
    problem = module.errorString();
  }
  if (setup.report) setup.report("No audio module (" + problem.toStdString() + "): the game plays in silence.");
  return devices;
}

QStringList audioModuleFiles() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath(ROV_AUDIO_MODULE),
          QDir::cleanPath(program.filePath(ROV_AUDIO_DIR_FROM_PROGRAM "/" ROV_AUDIO_MODULE)),
          ROV_INSTALLED_AUDIO_DIR "/" ROV_AUDIO_MODULE};
}

OptionsFrontEnd::OptionsFrontEnd(TableWindow& table, Game& g, Storage& storage)
    : table_(table), g_(g), music_(g.menus, player_, programDataFolder().toStdString(), kMusicPieces) {
  table.cardSoundHook = [this] {
    if (audio_.cardSound) audio_.cardSound->play();
  };
  music_.start();

  copyDefaultSettings(storage);
  Set_Read(g);
  applySettings(g);
  Computer_Read(g);
  Guidance_Read(g);
  TableOptions_Read(g);
  Speech_Read(g);

  table.setHandler("velocita_gioco", [](Game& g, int i) { velocita_gioco_Click(g, i); });
  table.setHandler("menu_card_rustle", [](Game& g, int i) { menu_card_rustle_Click(g, i); });
  table.setHandler("menu_computer", [](Game& g, int i) { menu_computer_Click(g, i); });
  table.setHandler("menu_show_guidance", [](Game& g, int) { menu_show_guidance_Click(g); });
  table.setHandler("menu_playable_cards", [](Game& g, int) { menu_playable_cards_Click(g); });
  table.setHandler("menu_skip_animations", [](Game& g, int) { menu_skip_animations_Click(g); });
  table.setHandler("menu_show_score", [](Game& g, int) { menu_show_score_Click(g); });
  table.setHandler("menu_trick_counts", [](Game& g, int) { menu_trick_counts_Click(g); });
  table.setHandler("menu_speak", [](Game& g, int) { menu_speak_Click(g); });
  table.setHandler("nomusic", [this](Game&, int i) { music_.nomusic_Click(i); });
  table.setHandler("all", [this](Game&, int i) { music_.all_Click(i); });
  table.setHandler("canzoni", [this](Game&, int i) { music_.canzoni_Click(i); });
  table.setHandler("menu_music", [](Game& g, int) { menu_music_Click(g); });
  connectNamesDialog(table);
  startLook(g, table);
  table.applyState();
}

void OptionsFrontEnd::startAudio() {
  const auto report = [&g = g_](const std::string& line) {
    if (g.report) g.report(line);
  };
  AudioSetup setup{programDataFolder().toStdString(), report, [this] {
                     music_.MMC1_Done(1);
                     table_.applyState();
                   }};
  audio_ = loadAudio(audioModuleFiles(), setup);
  if (audio_.cardSound) audio_.cardSound->Apri_suono("carta");
  player_.attach(audio_.music.get());
}

}  // namespace rov
