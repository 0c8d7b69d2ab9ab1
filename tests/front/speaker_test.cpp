// The speaker on an engine of the test's: off by default and nothing made; one sentence
// at a time, the oldest dropped when too many wait; a refusal cutting in; an asked answer
// and the repeat; an engine that fails told once; and in the table window the option
// and the key R.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "exchange/fixed_table.h"
#include "front/qt_speaker.h"
#include "front/qt_table_view.h"
#include "options/speech_option.h"
#include "support/windowed_game.h"

namespace rov::test {
namespace {

// What the engine was asked; the test ends each sentence itself.
struct EngineLog {
  std::vector<std::string> said;
  int stops = 0, made = 0, ended = 0;
};

class FakeEngine final : public SpeechEngine {
 public:
  explicit FakeEngine(EngineLog& log) : log_(log) { ++log_.made; }
  ~FakeEngine() override { ++log_.ended; }
  void say(const QString& text) override {
    EXPECT_FALSE(busy_) << "a sentence was begun before the one before had finished";
    busy_ = true;
    log_.said.push_back(text.toStdString());
  }
  void stop() override { ++log_.stops; }
  // The sentence being said comes to its end (or its cut).
  void finish() {
    ASSERT_TRUE(busy_);
    busy_ = false;
    finished();
  }
  bool busy() const { return busy_; }

 private:
  EngineLog& log_;
  bool busy_ = false;
};

struct Reader final : AnnouncerPort {
  std::vector<std::pair<std::string, bool>> heard;
  void announce(const std::string& sentence, bool alert) override { heard.emplace_back(sentence, alert); }
};

struct SpeakerRig {
  EngineLog log;
  FakeEngine* engine = nullptr;
  Reader reader;
  std::vector<std::string> told;
  Speaker speaker{reader,
                  [this] {
                    auto e = std::make_unique<FakeEngine>(log);
                    engine = e.get();
                    return e;
                  },
                  [this](const std::string& line) { told.push_back(line); }};
  // Ends the sentences one by one until the engine has nothing to say (a bounded loop).
  void finishAll() {
    for (int i = 0; i < 20 && engine && engine->busy(); ++i) engine->finish();
  }
};

using Said = std::vector<std::string>;

TEST(Speaker, OffItOnlyPassesTheSentencesToTheReader) {
  SpeakerRig r;
  r.speaker.announce("Computer deals", false);
  r.speaker.announce("Refused: you must follow Hearts", true);
  EXPECT_EQ(r.log.made, 0) << "no engine is made while the option is off";
  EXPECT_EQ(r.reader.heard.size(), 2u);
  EXPECT_TRUE(r.reader.heard[1].second) << "the alert stays an alert for the reader";

  r.speaker.setOn(true);
  r.speaker.announce("Player plays Seven of Hearts", false);
  EXPECT_EQ(r.log.said, Said{"Player plays Seven of Hearts"});
  r.speaker.setOn(false);
  EXPECT_EQ(r.log.ended, 1) << "turned off, the voice stops at once";
  r.speaker.announce("Computer takes the trick", false);
  EXPECT_EQ(r.log.said.size(), 1u);
  EXPECT_EQ(r.reader.heard.size(), 4u) << "the reader hears everything, on or off";
}

TEST(Speaker, SaysOneSentenceAtATimeAndDropsTheOldestWhenTheGameRunsAhead) {
  SpeakerRig r;
  r.speaker.setOn(true);
  for (int i = 1; i <= 9; ++i) r.speaker.announce("sentence " + std::to_string(i), false);
  EXPECT_EQ(r.log.said, Said{"sentence 1"}) << "the rest wait for its end";
  r.finishAll();
  EXPECT_EQ(r.log.said, (Said{"sentence 1", "sentence 6", "sentence 7", "sentence 8", "sentence 9"}))
      << "no more than " << Speaker::kWaiting << " wait: the newest";
  r.speaker.announce("sentence 10", false);
  EXPECT_EQ(r.log.said.back(), "sentence 10") << "an idle engine begins at once";
}

TEST(Speaker, ARefusalCutsInBeforeWhatWaits) {
  SpeakerRig r;
  r.speaker.setOn(true);
  r.speaker.announce("Computer leads King of Hearts", false);
  r.speaker.announce("waits 1", false);
  r.speaker.announce("Refused: you must follow Hearts", true);
  EXPECT_EQ(r.log.stops, 1) << "what is being said is cut short";
  for (int i = 2; i <= 9; ++i) r.speaker.announce("waits " + std::to_string(i), false);
  r.finishAll();
  EXPECT_EQ(r.log.said,
            (Said{"Computer leads King of Hearts", "Refused: you must follow Hearts", "waits 7", "waits 8", "waits 9"}))
      << "the refusal comes first and is never dropped for newer sentences";

  r.speaker.announce("Refused: raise the cards of your declaration first", true);
  EXPECT_EQ(r.log.said.back(), "Refused: raise the cards of your declaration first") << "idle: said at once";
  EXPECT_EQ(r.log.stops, 1);
}

TEST(Speaker, AnAskedAnswerComesAtOnceAndTheLastSentenceCanBeHeardAgain) {
  SpeakerRig r;
  r.speaker.repeat();  // nothing said yet: nothing to repeat
  EXPECT_TRUE(r.reader.heard.empty());
  r.speaker.setOn(true);
  r.speaker.announce("Computer plays Ace of Clubs", false);
  r.speaker.announce("Computer takes the trick", false);
  r.speaker.announce("Tricks: Player 3, Computer 5", false);
  r.speaker.hurry();  // a key asks: what waits goes, what is said is cut
  r.speaker.announce("Your hand: Hearts: Ace, King", false);
  r.finishAll();
  EXPECT_EQ(r.log.said, (Said{"Computer plays Ace of Clubs", "Your hand: Hearts: Ace, King"}));
  r.speaker.repeat();
  r.finishAll();
  EXPECT_EQ(r.log.said.back(), "Your hand: Hearts: Ace, King");
  EXPECT_EQ(r.reader.heard.back(), std::make_pair(std::string("Your hand: Hearts: Ace, King"), false))
      << "the reader hears the repeat too";
}

TEST(Speaker, AnEngineThatFailsIsToldOnceAndTheGamePlaysOnSilently) {
  SpeakerRig r;
  r.speaker.setOn(true);
  r.speaker.announce("Computer deals", false);
  r.speaker.announce("waits", false);
  r.engine->failed(QStringLiteral("a sentence did not end"));
  ASSERT_EQ(r.told.size(), 1u);
  EXPECT_NE(r.told[0].find("a sentence did not end"), std::string::npos) << r.told[0];
  r.speaker.announce("Player plays Seven of Hearts", false);
  EXPECT_EQ(r.log.said, Said{"Computer deals"});
  EXPECT_EQ(r.told.size(), 1u) << "said once";
  EXPECT_EQ(r.reader.heard.size(), 3u) << "the reader still hears everything";

  r.speaker.setOn(false);  // turned on again: a new engine tries
  r.speaker.setOn(true);
  EXPECT_EQ(r.log.made, 2);
  r.speaker.announce("Computer takes the trick", false);
  EXPECT_EQ(r.log.said.back(), "Computer takes the trick");

  // A program with no speech at all says so when the option is turned on.
  Reader reader;
  std::vector<std::string> told;
  Speaker none(
      reader, [] { return std::unique_ptr<SpeechEngine>(); },
      [&told](const std::string& line) { told.push_back(line); });
  none.setOn(true);
  none.announce("Computer deals", false);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(reader.heard.size(), 1u);
}

TEST(Speaker, TheVoiceSpeaksTheGamesLanguageWhereOneIsInstalled) {
  const QLocale us(QLocale::English, QLocale::UnitedStates), uk(QLocale::English, QLocale::UnitedKingdom),
      italy(QLocale::Italian, QLocale::Italy), swiss(QLocale::Italian, QLocale::Switzerland),
      german(QLocale::German, QLocale::Germany);
  struct Case {
    QList<QLocale> installed;
    QLocale wanted;
    std::optional<QLocale> voice;
  };
  const Case cases[] = {
      {{us, italy}, italy, italy},
      {{us, swiss, italy}, italy, italy},  // the country's own first
      {{us, swiss}, italy, swiss},         // else the language's
      {{us, uk}, uk, uk},
      {{us}, uk, us},
      {{us, italy}, german, std::nullopt},  // none: the engine's default voice
      {{}, italy, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(voiceLocale(c.installed, c.wanted), c.voice) << c.wanted.name().toStdString();
}

class SpeakerWindowTest : public ::testing::Test, protected WindowedGame {
 protected:
  SpeakerWindowTest() {
    window.speaker().useEngine([this] {
      auto e = std::make_unique<FakeEngine>(log);
      fake = e.get();
      return e;
    });
    showWindow();
    layOutTable(game);
    game.phase = kTrickPhase;
    game.trickLeader = 2;
    window.applyState();  // the trick phase: the narrator has seen the deal done
  }
  void key(Qt::Key k) { QTest::keyClick(&window.view(), k); }

  EngineLog log;
  FakeEngine* fake = nullptr;
};

TEST_F(SpeakerWindowTest, TheOptionTurnsTheVoiceOnAndRSaysTheLastSentenceAgain) {
  game.trickCards[2] = 8;  // the King of Hearts
  window.applyState();
  EXPECT_EQ(log.made, 0) << "off by default: no engine, nothing said";

  menu_speak_Click(game);
  window.applyState();
  ASSERT_EQ(log.made, 1);
  key(Qt::Key_R);
  EXPECT_EQ(log.said, Said{"Computer leads King of Hearts"});
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window.announcer().status())->text(QAccessible::Name).toStdString(),
            "Computer leads King of Hearts");

  key(Qt::Key_S);  // an ask key cuts in
  EXPECT_EQ(log.stops, 1);
  fake->finish();
  EXPECT_EQ(log.said, (Said{"Computer leads King of Hearts", spokenScores(game)}));

  menu_speak_Click(game);
  window.applyState();
  EXPECT_EQ(log.ended, 1) << "turned off, the voice stops at once";
}

}  // namespace
}  // namespace rov::test
