// The program: builds the application, the windows and the game, starts the
// hand driver once the table is shown and runs the event loop.
//
// Command line: --help, --version and the toolkit's -display, -geometry, -platform
// and -style, each checked before the toolkit sees it (src/front/qt_command_line.*).
//
// ROV_EXIT_AFTER_FIRST_PAINT (for the start-up benchmark only): when set, the
// program prints the time of the table's first painted frame and ends there.
#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "base/game.h"
#include "base/random_source.h"
#include "expert/expert.h"
#include "front/qt_close_on_terminate.h"
#include "front/qt_command_line.h"
#include "front/qt_demo.h"
#include "front/qt_event_probe.h"
#include "front/qt_help_menus.h"
#include "front/qt_howto_window.h"
#include "front/qt_new_match.h"
#include "front/qt_options_front.h"
#include "front/qt_play_person.h"
#include "front/qt_result_window.h"
#include "front/qt_resume_question.h"
#include "front/qt_statistics_window.h"
#include "front/qt_storage.h"
#include "front/qt_table_keys.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "front/qt_translations.h"
#include "front/qt_waiter.h"
#include "front/qt_window_geometry.h"
#include "hand/hand_driver.h"
#include "scoring/match_keeping.h"

int main(int argc, char** argv) {
  // Read before the application exists, so that --help needs no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const rov::CommandLine commandLine = rov::readCommandLine(arguments, rov::installedToolkitChoices, rov::ownWords());
  if (commandLine.action != rov::CommandLine::Action::Play) {
    const QByteArray text = commandLine.text.toLocal8Bit();
    std::fputs(text.constData(), commandLine.exitCode == 0 ? stdout : stderr);
    return commandLine.exitCode;
  }

  // The toolkit is handed only the options checked above, in the form it reads; a
  // window system that cannot be started ends the program with one line, not an abort.
  std::vector<QByteArray> toolkitBytes;
  for (const QString& a : commandLine.toolkitArguments) toolkitBytes.push_back(a.toLocal8Bit());
  std::vector<char*> toolkitArgv;
  for (QByteArray& a : toolkitBytes) toolkitArgv.push_back(a.data());
  toolkitArgv.push_back(nullptr);
  int toolkitArgc = static_cast<int>(toolkitBytes.size());
  rov::exitOnToolkitFailure(true);
  QApplication app(toolkitArgc, toolkitArgv.data());
  rov::exitOnToolkitFailure(false);
  QCoreApplication::setOrganizationName("Ostravel");
  QCoreApplication::setApplicationName("Rovagnolo");
  QGuiApplication::setDesktopFileName("io.github.ostravel.Rovagnolo");
  rov::installTranslations(app);
  rov::installEventProbe(app);  // ROV_EVENT_PROBE, for bench/event_latency.py only

  // The engine outlives the waiter, whose worker thread may be searching with it.
  rov::expert::Expert engine(1);
  rov::QtWaiter waiter;
  // The user's data and the windows' record, each in its folder, or in memory for the
  // session when there is no home to keep them in.
  const std::optional<QString> dataFolder = rov::userDataFolder(), configFolder = rov::userConfigFolder();
  const auto storageIn = [](const std::optional<QString>& folder,
                            rov::FileFolder kind) -> std::unique_ptr<rov::Storage> {
    if (!folder) return std::make_unique<rov::SessionStorage>();
    auto files = std::make_unique<rov::FileStorage>(*folder, kind);
    files->removeStaleTemporaries();  // what a write cut off by a kill or a crash left
    return files;
  };
  const std::unique_ptr<rov::Storage> storage = storageIn(dataFolder, rov::FileFolder::UserData);
  const std::unique_ptr<rov::Storage> configStorage = storageIn(configFolder, rov::FileFolder::UserConfig);
  // ROV_SEED, for the real-window tests and bench/chaos.sh only: every shuffle comes
  // from that seed, so a run can be repeated; otherwise from the clock.
  rov::ClockRandom clockRandom;
  std::optional<rov::SeededRandom> seededRandom;
  if (const QByteArray seed = qgetenv("ROV_SEED"); !seed.isEmpty()) seededRandom.emplace(seed.toULongLong());
  rov::RandomSource& random = seededRandom ? static_cast<rov::RandomSource&>(*seededRandom) : clockRandom;
  rov::TableWindow table(waiter);
  rov::ResultWindow sheet;
  rov::Game game(rov::Ports{table, sheet, waiter, *storage, random, engine});
  game.report = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  game.wallClock = [] { return static_cast<std::int64_t>(QDateTime::currentSecsSinceEpoch()); };
  if (!dataFolder && !configFolder)
    game.notices.tell(QCoreApplication::translate("rov",
                                                  "There is no folder to keep the settings, the last deal and the "
                                                  "windows' size and place in (HOME names no folder, and neither "
                                                  "XDG_DATA_HOME nor XDG_CONFIG_HOME a full path): they are kept only "
                                                  "until the game ends.")
                          .toStdString());
  else if (!dataFolder)
    game.notices.tell(QCoreApplication::translate("rov",
                                                  "There is no folder to keep the settings and the last deal in (HOME "
                                                  "names no folder and XDG_DATA_HOME no full path): they are kept only "
                                                  "until the game ends.")
                          .toStdString());
  else if (!configFolder)
    game.notices.tell(QCoreApplication::translate("rov",
                                                  "There is no folder to keep the windows' size and place in (HOME "
                                                  "names no folder and XDG_CONFIG_HOME no full path): they are kept "
                                                  "only until the game ends.")
                          .toStdString());
  table.attach(game);
  sheet.attach(game, waiter);
  rov::OptionsFrontEnd options(table, game, *storage);  // card sound, music, settings
  rov::HowToWindow* howTo = rov::connectHelp(table, game);
  rov::StatisticsWindow statistics(game, &table);  // "Info" > "Statistics…"; kept at the end of every hand
  statistics.connectTo(table);
  rov::startUp(game);
  rov::closeOnTerminate(table);

  // The hand driver; declared last so that its frames go before everything they refer to.
  std::optional<rov::Task<>> driver;
  const auto checkDriver = [&driver] {
    if (!driver || !driver->done()) return;
    try {
      driver->rethrowIfFailed();
      std::fprintf(stderr, "The game ended unexpectedly.\n");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "The game stopped on an error: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "The game stopped on an unknown error.\n");
    }
    QCoreApplication::exit(1);
  };
  waiter.afterResume = checkDriver;

  // The driver starts afresh on a new match: when a click or key ends "Help" > "Demo",
  // and on "Partita" > "Nuova partita" (F2) on the table.
  const auto restartMatch = [&] {
    driver.reset();
    rov::resetForNewMatch(game);
    driver.emplace(rov::Main(game));
    driver->start();
    checkDriver();
  };
  // "Partita" > "Play a person…": a match against a person at another program. A new match
  // or the demo chosen meanwhile leaves it (the other is told).
  rov::PlayPersonFront playPerson(table, game, waiter, restartMatch);
  table.setHandler("menu_play_person", [&playPerson](rov::Game&, int) { playPerson.open(); });
  rov::DemoFront demo(table, game, waiter, restartMatch);
  table.setHandler("menu_demo", [&demo, &playPerson](rov::Game&, int against) {
    playPerson.leave();
    demo.start(against);
  });
  rov::NewMatchFront newMatch(table, sheet, game, waiter, restartMatch);
  const auto newMatchChosen = [&newMatch, &playPerson] {
    if (playPerson.playing())
      playPerson.leave();
    else
      newMatch.choose();
  };
  table.setHandler("menu_new_match", [newMatchChosen](rov::Game&, int) { newMatchChosen(); });
  table.keys().onNewMatch = newMatchChosen;

  // The audio and then the driver start once the table has been painted at the
  // size it is shown at: the driver's scale factors and first texts fit that
  // size, and the audio's libraries never delay the first frame.
  const bool exitAfterFirstPaint = qEnvironmentVariableIsSet("ROV_EXIT_AFTER_FIRST_PAINT");
  table.view().onFirstPaint = [&] {
    if (exitAfterFirstPaint) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("first paint %lld us\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
      std::fflush(stdout);
      QCoreApplication::exit(0);
      return;
    }
    QTimer::singleShot(0, &table, [&] {
      game.notices.tableIsUp();
      options.startAudio();
      const auto startDriver = [&](std::optional<rov::SavedMatch> resume) {
        driver.emplace(rov::Main(game, std::move(resume)));
        driver->start();
        checkDriver();
      };
      // An unfinished match saved: asked once, before anything is dealt.
      std::optional<rov::SavedMatch> saved = rov::findSavedMatch(game);
      if (!saved) {
        startDriver(std::nullopt);
        return;
      }
      // The box answers after this call has returned: what it needs is copied.
      rov::askToResume(&table, waiter, saved->savedAt, [&game, &table, startDriver, saved = *saved](bool yes) {
        if (!yes) rov::forgetMatch(game);
        startDriver(yes ? std::optional<rov::SavedMatch>(saved) : std::nullopt);
        table.applyState();
      });
    });
  };
  // Both windows come back as the last run left them (the config folder's
  // "Ostravel/Rovagnolo.conf"), and are kept so when the program ends. A record file
  // that cannot be read holds no record: the windows start as they always did.
  rov::WindowRecords records;
  if (configStorage->exists(rov::kWindowRecordFile))
    if (const auto text = configStorage->read(rov::kWindowRecordFile)) records = rov::parseWindowRecords(*text);
  sheet.setStartGeometry(records.result);
  statistics.setStartRecord(records.statistics);
  howTo->setStartRecord(records.howTo);
  table.showAtStartUp(records.table);
  const int code = app.exec();
  rov::keepMatchAtClose(game);
  waiter.afterResume = nullptr;
  driver.reset();
  records.table = table.saveGeometry();
  if (sheet.wasShown()) records.result = sheet.saveGeometry();
  if (statistics.wasShown()) records.statistics = statistics.saveGeometry();
  if (howTo->wasShown()) records.howTo = howTo->saveGeometry();
  std::string error;
  if (!configStorage->write(rov::kWindowRecordFile, rov::formatWindowRecords(records), &error))
    std::fprintf(stderr, "The windows' size and place could not be kept: %s\n", error.c_str());
  return code;
}
