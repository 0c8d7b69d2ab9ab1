// The match kept in "partita" and taken up at the next start: a match broken off
// after any hand and resumed from its file goes on exactly as the unbroken one
// from the same packs, its sheet drawn again operation for operation; a file that
// cannot be used is told, kept aside, and a new match starts with nothing else
// in the folder changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/deal_file.h"
#include "rules/hand_scoring.h"
#include "scoring/match_keeping.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

bool atResult(TestGame& t) { return t.sheet.visible && t.waiter.waitPending(); }

bool runToResult(TestGame& t) {
  t.sheet.visible = false;
  return t.run([&] { return atResult(t); }, 400) == VirtualWaiter::Outcome::Stopped;
}

bool atDealerChoice(TestGame& t) { return t.game.phase == kDealerChoicePhase && t.waiter.waitPending(); }

std::deque<Pack> somePacks() {
  std::deque<Pack> packs;
  for (int i = 0; i < 80; ++i) {
    Pack p{};
    for (int k = 1; k <= 32; ++k) p[k] = std::int16_t((k * 7 + i * 5) % 32 + 1);
    packs.push_back(p);
  }
  return packs;
}

void prepare(TestGame& t, std::deque<Pack> packs) {
  t.random.packs = std::move(packs);
  t.random.drawsFollowThePack = true;
  t.useAutoPlayer();
  t.game.wallClock = [] { return std::int64_t{1797000000}; };
}

std::string describe(const DrawOp& o) {
  return std::to_string(o.kind) + " " + std::to_string(o.x1) + "," + std::to_string(o.y1) + " " + std::to_string(o.x2) +
         "," + std::to_string(o.y2) + " #" + std::to_string(o.colour) + " " + o.text + " " + std::to_string(o.size);
}

// The two drawings are the same operations in the same order.
void expectSameDrawing(const DrawingList& resumed, const DrawingList& unbroken, const std::string& where) {
  const auto &a = resumed.ops(), &b = unbroken.ops();
  ASSERT_EQ(a.size(), b.size()) << where;
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(describe(a[i]), describe(b[i])) << where << ", operation " << i;
}

// What the result window shows and offers after a hand.
struct Result {
  int game, hand;
  std::array<std::array<std::int16_t, 3>, 4> gameScores;
  std::array<std::uint8_t, 4> gameWinners;
  std::array<std::array<std::int16_t, 9>, 3> handScores;
  bool continues, newGame, replay;
  DrawingList sheet;
  std::string saved;  // the saved match's file then ("" none)
  std::size_t packsLeft;
};

Result resultOf(TestGame& t) {
  const auto file = t.storage.files.find(kSavedMatchFile);
  return {t.game.gameNumber,
          t.game.handNumber,
          t.game.gameScores,
          t.game.gameWinners,
          t.game.handScores,
          t.sheet.enabled(ResultItem::Continue),
          t.sheet.enabled(ResultItem::NewGame),
          t.sheet.enabled(ResultItem::Replay),
          t.sheet.drawing,
          file == t.storage.files.end() ? "" : file->second,
          t.random.packs.size()};
}

void expectSameResult(const Result& resumed, const Result& unbroken, const std::string& where) {
  EXPECT_EQ(resumed.game, unbroken.game) << where;
  EXPECT_EQ(resumed.hand, unbroken.hand) << where;
  EXPECT_EQ(resumed.gameScores, unbroken.gameScores) << where;
  EXPECT_EQ(resumed.gameWinners, unbroken.gameWinners) << where;
  EXPECT_EQ(resumed.handScores, unbroken.handScores) << where;
  EXPECT_EQ(resumed.continues, unbroken.continues) << where;
  EXPECT_EQ(resumed.newGame, unbroken.newGame) << where;
  EXPECT_EQ(resumed.replay, unbroken.replay) << where;
  EXPECT_EQ(resumed.saved, unbroken.saved) << where;
  expectSameDrawing(resumed.sheet, unbroken.sheet, where);
}

// The whole match from the packs, "Continua" after every hand, hand 2 of the Return game
// replayed once (so a replayed column is taken up too): every result on the way.
std::vector<Result> unbrokenMatch(bool replaySecondOfReturn) {
  TestGame t;
  prepare(t, somePacks());
  std::vector<Result> results;
  bool replayed = false;
  while (runToResult(t)) {
    results.push_back(resultOf(t));
    if (!t.sheet.enabled(ResultItem::Continue)) break;
    if (replaySecondOfReturn && !replayed && t.game.gameNumber == 2 && t.game.handNumber == 2) {
      replayed = true;
      ripeti_mano_Click(t.game);
    } else {
      continue_Click(t.game);
    }
    if (results.size() > 60) break;
  }
  return results;
}

TEST(Resume, AMatchBrokenOffAfterAnyHandGoesOnAsTheUnbrokenOne) {
  const std::vector<Result> unbroken = unbrokenMatch(true);
  ASSERT_GE(unbroken.size(), 4u);
  const Result& last = unbroken.back();
  ASSERT_FALSE(last.continues) << "the match did not end";
  EXPECT_EQ(last.saved, "") << "an ended match is not kept";
  std::size_t gameWon = 0, returnSecond = 0, replay = 0;
  for (std::size_t i = 0; i < unbroken.size(); ++i) {
    if (!gameWon && unbroken[i].gameWinners[1] != 0) gameWon = i;
    if (!returnSecond && unbroken[i].game == 2 && unbroken[i].hand == 2) returnSecond = i;
    if (returnSecond && i == returnSecond + 1) replay = i;
  }
  ASSERT_GT(gameWon, 0u);
  ASSERT_GT(replay, 0u) << "the match never reached the Return game's second hand";

  // After the first hand, the last of the Game, the first of the Return game, a
  // replaced hand, its replay, and the last hand before the match ends.
  const std::size_t cuts[] = {0, 1, gameWon, gameWon + 1, returnSecond, replay, unbroken.size() - 2};
  for (std::size_t k : cuts) {
    const std::string where = "broken off after result " + std::to_string(k + 1);
    const Result& at = unbroken[k];
    ASSERT_FALSE(at.saved.empty()) << where;

    TestGame t;  // the next start, on the folder the broken-off match left
    std::deque<Pack> packs = somePacks();
    while (packs.size() > at.packsLeft) packs.pop_front();
    prepare(t, packs);
    t.storage.files[kSavedMatchFile] = at.saved;
    t.storage.files[kDealFile] = formatDealFile(somePacks().front());  // the unfinished hand's deal
    t.game.notices.tableIsUp();
    t.resume = findSavedMatch(t.game);
    ASSERT_TRUE(t.resume) << where << ": " << (t.table.messages.empty() ? "" : t.table.messages[0]);
    ASSERT_TRUE(runToResult(t)) << where;
    EXPECT_TRUE(t.table.messages.empty()) << where << ": " << t.table.messages[0];
    expectSameResult(resultOf(t), at, where + ", taken up");
    // The deal file holds the last scored hand's pack again, for "Ripeti ultima mano".
    EXPECT_EQ(parseDealFile(t.storage.files[kDealFile]), t.game.dealtPack) << where;

    for (std::size_t i = k + 1; i < unbroken.size(); ++i) {
      if (i == replay)
        ripeti_mano_Click(t.game);
      else
        continue_Click(t.game);
      ASSERT_TRUE(runToResult(t)) << where;
      expectSameResult(resultOf(t), unbroken[i], where + ", result " + std::to_string(i + 1));
    }
    EXPECT_FALSE(t.storage.exists(kSavedMatchFile)) << where;
  }
}

// The packs, but hands 4 and 5 give their first player twelve cards without a Jack, Queen or
// King, and neither a poker nor a straight: "White" and the exchange come up for the computer
// and then (as the automatic player declares in hand 5) for the user.
std::deque<Pack> packsWithWhites() {
  std::deque<Pack> packs = somePacks();
  const std::array<std::int16_t, 12> white{1, 2, 4, 9, 11, 13, 18, 20, 21, 25, 27, 29};
  for (std::size_t i : {4, 5}) {
    Pack& p = packs[i];
    std::vector<std::int16_t> rest;
    for (int k = 1; k <= 32; ++k)
      if (std::find(white.begin(), white.end(), p[k]) == white.end()) rest.push_back(p[k]);
    for (int k = 1; k <= 12; ++k) p[k] = white[k - 1];
    for (int k = 13; k <= 32; ++k) p[k] = rest[k - 13];
  }
  return packs;
}

// A point of the unbroken match where the saved match was written inside a hand: the
// folder as it stood (the program killed right after), and where the match stood.
struct Break {
  std::map<std::string, std::string> files;
  std::size_t packsLeft;
  std::size_t resultsBefore;  // results shown before it
  int phase;                  // the hand's phase just begun
  DrawingList table;          // the table then
};

struct Unbroken {
  std::vector<Result> results;
  std::vector<std::vector<PlayedTrick>> tricks;  // each hand's, as played
  std::vector<std::array<std::uint8_t, 3>> declarations;
  std::vector<int> phases;  // how many phases each hand had
  std::vector<Break> breaks;
};

// After each result: "Continua", but the third hand is replayed once ("Ripeti ultima mano").
void goOn(TestGame& t, std::size_t results) {
  if (results == 3)
    ripeti_mano_Click(t.game);
  else
    continue_Click(t.game);
}

Unbroken unbrokenWithBreaks(int hands) {
  TestGame t;
  prepare(t, packsWithWhites());
  Unbroken u;
  // Killed in the dealer choice, before the match is under way: nothing is kept yet.
  u.breaks.push_back({t.storage.files, t.random.packs.size(), 0, 0, t.table.drawing});
  t.storage.written = [&](const std::string& name) {
    if (name != kSavedMatchFile || t.storage.files[name].find("\nversion 2\n") == std::string::npos) return;
    u.breaks.push_back(
        {t.storage.files, t.random.packs.size(), u.results.size(), t.game.handLog.phases, t.table.drawing});
  };
  while (runToResult(t)) {
    u.results.push_back(resultOf(t));
    u.tricks.push_back(t.game.handLog.tricks);
    u.declarations.push_back(t.game.declarationCode);
    u.phases.push_back(t.game.handLog.phases);
    if (!t.sheet.enabled(ResultItem::Continue) || static_cast<int>(u.results.size()) == hands) break;
    goOn(t, u.results.size());
  }
  return u;
}

// A match broken off (as a killed program leaves its folder) at every phase of its hands in
// turn, from the deal through the declaration turns, White and the exchanges and each trick
// to the result, a replayed hand among them, goes on after the resume exactly as the unbroken
// match: the same tricks, the same scores, the same result windows and files.
TEST(Resume, AMatchBrokenOffAtEveryPhaseOfAHandGoesOnAsTheUnbrokenOne) {
  constexpr int kHands = 8;
  const Unbroken u = unbrokenWithBreaks(kHands);
  ASSERT_EQ(u.results.size(), static_cast<std::size_t>(kHands));
  ASSERT_EQ(u.results[3].hand, u.results[2].hand) << "the third hand was not replayed";
  bool userExchange = false, computerExchange = false;
  for (std::size_t h = 0; h < u.phases.size(); ++h) {
    ASSERT_EQ(u.phases[h],
              16 + (u.declarations[h][1] == Declaration::White) + (u.declarations[h][2] == Declaration::White))
        << "hand " << h + 1;
    userExchange = userExchange || u.declarations[h][1] == Declaration::White;
    computerExchange = computerExchange || u.declarations[h][2] == Declaration::White;
  }
  ASSERT_TRUE(userExchange && computerExchange) << "the packs did not bring both exchanges";
  std::size_t expected = 1;  // the dealer choice
  for (int p : u.phases) expected += static_cast<std::size_t>(p);
  ASSERT_EQ(u.breaks.size(), expected) << "a phase was not saved";

  for (const Break& b : u.breaks) {
    const std::string where =
        "broken off in hand " + std::to_string(b.resultsBefore + 1) + " at phase " + std::to_string(b.phase);
    TestGame t;  // the next start, on the folder the killed program left
    std::deque<Pack> packs = packsWithWhites();
    while (packs.size() > b.packsLeft) packs.pop_front();
    prepare(t, packs);
    t.storage.files = b.files;
    t.game.notices.tableIsUp();
    // Where the replay ends and the hand goes on, the game writes the file it was resumed from.
    std::optional<std::pair<std::string, DrawingList>> reached;
    t.storage.written = [&](const std::string& name) {
      if (!reached && name == kSavedMatchFile) reached = {t.storage.files[name], t.table.drawing};
    };
    t.resume = findSavedMatch(t.game);
    if (b.phase == 0)
      ASSERT_FALSE(t.resume) << where;
    else
      ASSERT_TRUE(t.resume && t.resume->hand) << where << ": " << (t.table.messages.empty() ? "" : t.table.messages[0]);
    for (std::size_t i = b.resultsBefore; i < u.results.size(); ++i) {
      ASSERT_TRUE(runToResult(t)) << where;
      if (i == b.resultsBefore && b.phase > 0) {  // the hand stood at that phase as it did unbroken
        ASSERT_TRUE(reached) << where;
        EXPECT_EQ(reached->first, b.files.at(kSavedMatchFile)) << where;
        expectSameDrawing(reached->second, b.table, where + ", the table");
      }
      EXPECT_EQ(t.game.handLog.tricks, u.tricks[i]) << where << ", hand " << i + 1;
      expectSameResult(resultOf(t), u.results[i], where + ", result " + std::to_string(i + 1));
      if (HasFailure()) return;  // one break that goes wrong tells enough
      goOn(t, i + 1);
    }
    EXPECT_TRUE(t.table.messages.empty()) << where << ": " << t.table.messages[0];
  }
}

// A saved hand whose record breaks the rules is told and dealt again from its start, with
// the same pack and the match as after its last hand.
TEST(Resume, AHandAgainstTheRulesIsDealtAgainFromItsStart) {
  const Unbroken u = unbrokenWithBreaks(1);
  const auto at = std::find_if(u.breaks.begin(), u.breaks.end(), [](const Break& b) { return b.phase == 8; });
  ASSERT_NE(at, u.breaks.end());  // the fifth trick of the first hand
  std::map<std::string, std::string> files = at->files;
  std::string& text = files[kSavedMatchFile];
  const std::size_t line = text.find("\ninhand "), end = text.find('\n', line + 1);
  ASSERT_NE(line, std::string::npos);
  ASSERT_EQ(text.substr(end - 2, 2), " 8");
  text.replace(end - 2, 2, " 2");  // two phases for four tricks

  TestGame t;
  std::deque<Pack> packs = packsWithWhites();
  while (packs.size() > at->packsLeft) packs.pop_front();
  prepare(t, packs);
  t.storage.files = files;
  t.game.notices.tableIsUp();
  t.resume = findSavedMatch(t.game);
  ASSERT_TRUE(t.resume && t.resume->hand);
  ASSERT_EQ(t.table.messages.size(), 1u);
  EXPECT_EQ(t.table.messages[0],
            "The hand in progress of the saved match breaks the rules (fewer phases than tricks); it starts again "
            "from its deal, with the same cards.");
  const Pack pack = t.resume->hand->pack;
  ASSERT_EQ(t.run([&] { return t.game.handLog.phases == 2; }, 400), VirtualWaiter::Outcome::Stopped);
  EXPECT_EQ(t.game.dealtPack, pack);
  EXPECT_TRUE(t.game.handLog.tricks.empty());
  EXPECT_EQ(t.game.handNumber, 1);
  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(t.table.messages.size(), 1u) << t.table.messages.back();
}

// A folder as an unfinished match leaves it, and the saved match's file.
struct Folder {
  std::map<std::string, std::string> files;
  std::string saved;
};
Folder folderAfterTwoHands() {
  TestGame t;
  prepare(t, somePacks());
  EXPECT_TRUE(runToResult(t));
  continue_Click(t.game);
  EXPECT_TRUE(runToResult(t));
  t.storage.files[kSettingsFile] = " 2 \r\n 0 \r\n 1 \r\nPlayer\r\nComputer\r\n";
  return {t.storage.files, t.storage.files[kSavedMatchFile]};
}

TEST(Resume, AFileThatCannotBeTakenUpIsToldKeptAsideAndANewMatchStarts) {
  const Folder folder = folderAfterTwoHands();
  const std::string& good = folder.saved;
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const auto at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  struct Case {
    std::string what, text, told;
  };
  std::vector<Case> cases = {
      {"another version", replaced("version 1\n", "version 7\n"), "it was saved by another version of the game"},
      {"another file", "[Desktop Entry]\n", "it is not a saved match of this game"},
      {"a fourth game", replaced("game 1\n", "game 4\n"), "line 4 holds a number out of range"},
      {"hands that do not give the scores", replaced("scores 1 ", "scores 1 1"), ""},
      {"a sheet state its hands do not leave", replaced("sheet 800 ", "sheet 900 "),
       "its hands do not add up to its scores"},
  };
  for (std::size_t n = 0; n < good.size(); n += 1)
    cases.push_back({"cut at " + std::to_string(n), good.substr(0, n), ""});

  for (const Case& c : cases) {
    TestGame t;
    prepare(t, somePacks());
    t.storage.files = folder.files;
    t.storage.files[kSavedMatchFile] = c.text;
    t.game.notices.tableIsUp();
    t.resume = findSavedMatch(t.game);
    ASSERT_EQ(t.run([&] { return atDealerChoice(t); }), VirtualWaiter::Outcome::Stopped) << c.what;
    ASSERT_EQ(t.table.messages.size(), 1u) << c.what;
    const std::string& told = t.table.messages[0];
    EXPECT_EQ(told.rfind("The saved match cannot be resumed (", 0), 0u) << c.what << ": " << told;
    EXPECT_NE(told.find("It is kept as partita.damaged; a new match starts."), std::string::npos) << told;
    if (!c.told.empty()) {
      EXPECT_NE(told.find(c.told), std::string::npos) << c.what << ": " << told;
    }
    // The file is kept aside as it was, and nothing else in the folder changes.
    auto expected = folder.files;
    expected.erase(kSavedMatchFile);
    expected[asideName(kSavedMatchFile)] = c.text;
    EXPECT_EQ(t.storage.files, expected) << c.what;
    EXPECT_TRUE(t.sheet.drawing.ops().empty()) << c.what;
    EXPECT_EQ(t.game.gameScores, MatchState{}.gameScores) << c.what;
    EXPECT_EQ(t.game.handNumber, 1) << c.what;
  }
}

TEST(Resume, AReadOnlyFolderIsToldOnceAndPlayGoesOn) {
  {  // nothing can be saved: told once, the hands go on
    TestGame t;
    prepare(t, somePacks());
    t.storage.failWrites = true;
    t.game.notices.tableIsUp();
    for (int hand = 1; hand <= 2; ++hand) {
      ASSERT_TRUE(runToResult(t));
      continue_Click(t.game);
    }
    int told = 0;
    for (const auto& m : t.table.messages) told += m.rfind("Cannot save the match: ", 0) == 0;
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(t.storage.exists(kSavedMatchFile));
  }
  {  // a damaged file that cannot be moved: told, left as it is, a new match starts
    const Folder folder = folderAfterTwoHands();
    TestGame t;
    prepare(t, somePacks());
    t.storage.files = folder.files;
    t.storage.files[kSavedMatchFile] = "version 1\n";
    t.storage.failWrites = true;
    t.game.notices.tableIsUp();
    t.resume = findSavedMatch(t.game);
    EXPECT_FALSE(t.resume);
    ASSERT_EQ(t.run([&] { return atDealerChoice(t); }), VirtualWaiter::Outcome::Stopped);
    ASSERT_EQ(t.table.messages.size(), 1u);
    EXPECT_NE(t.table.messages[0].find("it cannot be moved aside: the folder is read-only"), std::string::npos)
        << t.table.messages[0];
    auto expected = folder.files;
    expected[kSavedMatchFile] = "version 1\n";
    EXPECT_EQ(t.storage.files, expected);
  }
}

// A save that fails after an earlier one leaves that one in the folder: the message says
// which hand the next start offers, so no older match is taken for the current one.
TEST(Resume, AFailedSaveSaysWhichHandTheNextStartOffers) {
  TestGame t;
  prepare(t, somePacks());
  t.game.notices.tableIsUp();
  ASSERT_TRUE(runToResult(t));  // hand 1 is saved
  const std::string first = t.storage.files[kSavedMatchFile];
  t.storage.failWrites = true;  // the disk is full from now on
  for (int hand = 2; hand <= 3; ++hand) {
    continue_Click(t.game);
    ASSERT_TRUE(runToResult(t));
  }
  EXPECT_EQ(t.storage.files[kSavedMatchFile], first);
  std::vector<std::string> told;
  for (const auto& m : t.table.messages)
    if (m.rfind("Cannot save the match: ", 0) == 0) told.push_back(m);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("the next start offers it as it stood after hand 1 of game 1"), std::string::npos) << told[0];
  const auto offered = parseSavedMatch(first).match;
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->handNumber, 1);
}

// The match goes with "Nuova Partita" (and so with No to the question); a match the
// demo played in is neither written nor removed.
TEST(Resume, ANewMatchRemovesTheFileAndTheDemoLeavesItAlone) {
  TestGame t;
  prepare(t, somePacks());
  ASSERT_TRUE(runToResult(t));
  ASSERT_TRUE(t.storage.exists(kSavedMatchFile));
  menu_NewGame_Click(t.game);
  ASSERT_TRUE(runToResult(t));  // the new match's first hand
  ASSERT_TRUE(t.storage.exists(kSavedMatchFile));
  const std::string kept = t.storage.files[kSavedMatchFile];

  t.game.demoInMatch = true;  // as "Help" > "Demo" sets it
  continue_Click(t.game);
  ASSERT_TRUE(runToResult(t));
  EXPECT_EQ(t.storage.files[kSavedMatchFile], kept);
  keepMatchAtClose(t.game);
  EXPECT_EQ(t.storage.files[kSavedMatchFile], kept);
  menu_NewGame_Click(t.game);
  ASSERT_TRUE(runToResult(t));
  EXPECT_FALSE(t.game.demoInMatch) << "a new match is the user's again";
  EXPECT_NE(t.storage.files[kSavedMatchFile], kept);

  menu_NewGame_Click(t.game);
  ASSERT_EQ(t.run([&] { return atDealerChoice(t); }), VirtualWaiter::Outcome::Stopped);
  EXPECT_FALSE(t.storage.exists(kSavedMatchFile));
}

}  // namespace
}  // namespace rov::test
