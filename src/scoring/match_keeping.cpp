// Keeping the unfinished match, and taking it up again.
#include "scoring/match_keeping.h"

#include "base/translatable.h"
#include "rules/deal_file.h"
#include "scoring/result.h"

namespace rov {

namespace {

// False when the write failed; quiet: that is not told again (the phases of one hand).
bool writeKept(Game& g, bool quiet = false) {
  if (g.keptMatch.empty()) return true;
  std::string error;
  if (g.storage.write(kSavedMatchFile, g.keptMatch, &error)) return true;
  if (quiet) return false;
  // An earlier save may still stand: the next start would offer that one, hands behind.
  std::optional<SavedMatch> earlier;
  if (g.storage.exists(kSavedMatchFile))
    if (const auto text = g.storage.read(kSavedMatchFile)) earlier = parseSavedMatch(*text).match;
  if (earlier)
    g.notices.tellOnce(fillPattern(
        g.table.translated(QT_TRANSLATE_NOOP(
            "rov", "Cannot save the match: %1; the next start offers it as it stood after hand %2 of game %3.")),
        {error, std::to_string(earlier->handNumber), std::to_string(earlier->gameNumber)}));
  else
    g.notices.tellOnce(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                                       "rov", "Cannot save the match: %1; it cannot be resumed at the next start.")),
                                   {error}));
  return false;
}

// One message for a saved match that cannot be taken up, which is moved out of the way.
void setAside(Game& g, const std::string& why) {
  std::string error;
  if (const auto kept = g.storage.keepAside(kSavedMatchFile, &error))
    g.notices.tell(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                        "rov", "The saved match cannot be resumed (%1). It is kept as %2; a new match starts.")),
                    {why, *kept}));
  else
    g.notices.tell(fillPattern(
        g.table.translated(QT_TRANSLATE_NOOP(
            "rov", "The saved match cannot be resumed (%1), and it cannot be moved aside: %2. A new match starts.")),
        {why, error}));
}

const char* patternOf(SavedMatchProblem problem) {
  switch (problem) {
    case SavedMatchProblem::Foreign: return QT_TRANSLATE_NOOP("rov", "it is not a saved match of this game");
    case SavedMatchProblem::OtherVersion:
      return QT_TRANSLATE_NOOP("rov", "it was saved by another version of the game");
    case SavedMatchProblem::CutShort: return QT_TRANSLATE_NOOP("rov", "it is cut short");
    case SavedMatchProblem::BadLine: return QT_TRANSLATE_NOOP("rov", "line %1 cannot be read");
    case SavedMatchProblem::OutOfRange: return QT_TRANSLATE_NOOP("rov", "line %1 holds a number out of range");
    case SavedMatchProblem::None:
    case SavedMatchProblem::DoesNotAddUp: break;
  }
  return QT_TRANSLATE_NOOP("rov", "its hands do not add up to its scores");
}

}  // namespace

SavedMatch savedMatchOf(const Game& g) {
  SavedMatch m;
  m.savedAt = g.wallClock ? g.wallClock() : 0;
  m.gameNumber = g.gameNumber;
  m.handNumber = g.handNumber;
  m.dealer = g.dealer;
  m.leadIndex = g.leadIndex;
  m.dealtPack = g.dealtPack;
  m.gameScores = g.gameScores;
  m.gameWinners = g.gameWinners;
  m.honorsSoFar = g.honorsSoFar;
  m.trickPointsSoFar = g.trickPointsSoFar;
  m.sheetFontSize = g.sheetFontSize;
  m.sheetForeColor = g.sheetForeColor;
  m.columns = g.sheetColumns;
  return m;
}

void keepMatch(Game& g, MatchOutcome outcome) {
  if (g.demoInMatch || g.seat) return;  // a match against a person is not the computer's to keep
  if (outcome == MatchOutcome::MatchOver) {
    forgetMatch(g);
    return;
  }
  SavedMatch m = savedMatchOf(g);
  g.keptMatch = formatSavedMatch(m);
  if (g.keptMatch.size() > kMaxUserFileBytes) {  // hands replayed hundreds of times
    m.columns = withoutReplacedColumns(m.columns);
    g.keptMatch = formatSavedMatch(m);
  }
  writeKept(g);
}

void handPhaseBegins(Game& g) {
  HandLog& r = g.handLog;
  ++r.phases;
  if (r.replay) {
    if (!r.replay->diverged && r.phases < r.replay->untilPhase) return;
    endReplay(g);
  }
  // The demo's match is not the user's; a match with a person keeps a file of its own.
  if (g.demoInMatch || g.seat) return;
  SavedMatch m;
  if (!g.keptMatch.empty()) {
    if (auto kept = parseSavedMatch(g.keptMatch).match) m = std::move(*kept);
  } else {  // the first hand: nothing on the sheet yet
    m.dealer = g.dealer;
    m.leadIndex = r.leadIndex;
    m.dealtPack = r.pack;
    m.sheetFontSize = g.sheetFontSize;
    m.sheetForeColor = g.sheetForeColor;
  }
  m.savedAt = g.wallClock ? g.wallClock() : 0;
  SavedHand h;
  h.gameNumber = g.gameNumber;
  h.handNumber = g.handNumber;
  h.dealer = g.dealer;
  h.replay = r.replayOfLast;
  h.leadIndex = r.leadIndex;
  h.pack = r.pack;
  h.phases = r.phases;
  h.randomState = g.random.state();
  h.draws = r.draws;
  h.moves = r.moves;
  h.tricks = r.tricks;
  h.atTricks = r.atTricks;
  m.hand = std::move(h);
  g.keptMatch = formatSavedMatch(m);
  if (!writeKept(g, r.saveFailed)) r.saveFailed = true;
}

void endReplay(Game& g) {
  HandLog& r = g.handLog;
  if (!r.replay) return;
  const bool diverged = r.replay->diverged;
  const std::string state = r.replay->randomState;
  r.endReplay();
  g.waiter.fastForward = false;
  g.waiter.standIn = nullptr;
  if (!state.empty()) g.random.restore(state);
  if (diverged)
    g.notices.tell(g.table.translated(QT_TRANSLATE_NOOP(
        "rov", "The saved hand could not be played again as far as it had gone; it goes on from here.")));
}

void startReplay(Game& g, const SavedHand& h) {
  HandLog& r = g.handLog;
  r.clear();
  r.pack = h.pack;
  r.leadIndex = h.leadIndex;
  r.replayOfLast = h.replay;
  r.draws = h.draws;
  r.moves = h.moves;
  r.tricks = h.tricks;
  r.atTricks = h.atTricks;
  if (h.phases <= 1) {  // it stood at its deal: nothing to play again
    if (!h.randomState.empty()) g.random.restore(h.randomState);
    return;
  }
  r.replay = HandLog::Replay{};
  r.replay->untilPhase = h.phases;
  r.replay->randomState = h.randomState;
  g.waiter.fastForward = true;
}

bool restoreMatchInHand(Game& g, const SavedMatch& m) {
  const SavedHand& h = *m.hand;
  if (!m.columns.empty()) {
    if (!restoreMatch(g, m)) return false;
  } else {
    g.sheet.clear();
    g.sheetColumns.clear();
    g.clearMatchScores();
    g.sheetFontSize = m.sheetFontSize;
    g.sheetForeColor = m.sheetForeColor;
    g.handScores = {};
    g.keptMatch = formatSavedMatch(m);
  }
  g.gameNumber = static_cast<std::uint8_t>(h.gameNumber);
  g.handNumber = h.handNumber;
  g.dealer = static_cast<std::uint8_t>(h.dealer);
  g.turnPlayer = g.trickLeader = static_cast<std::uint8_t>(3 - h.dealer);
  g.leadIndex = static_cast<std::uint8_t>(h.leadIndex);
  g.replayRequested = h.replay ? kTrue : kFalse;
  return true;
}

void keepMatchAtClose(Game& g) {
  if (!g.demoInMatch && !g.seat) writeKept(g);
}

void forgetMatch(Game& g) {
  g.keptMatch.clear();
  if (g.demoInMatch || g.seat || !g.storage.exists(kSavedMatchFile)) return;
  std::string error;
  if (!g.storage.remove(kSavedMatchFile, &error))
    g.notices.tellOnce(
        fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "Cannot remove the saved match: %1.")), {error}));
}

std::optional<SavedMatch> findSavedMatch(Game& g) {
  if (!g.storage.exists(kSavedMatchFile)) return std::nullopt;
  std::string error;
  const auto text = g.storage.read(kSavedMatchFile, &error);
  if (!text) {
    setAside(g, error);
    return std::nullopt;
  }
  SavedMatchReading reading = parseSavedMatch(*text);
  if (!reading.match) {
    setAside(g, fillPattern(g.table.translated(patternOf(reading.problem)), {std::to_string(reading.line)}));
    return std::nullopt;
  }
  if (reading.handProblem != SavedMatchProblem::None)
    g.notices.tell(fillPattern(
        g.table.translated(QT_TRANSLATE_NOOP(
            "rov",
            "The hand in progress of the saved match cannot be taken up (%1); the match resumes after its last hand.")),
        {fillPattern(g.table.translated(patternOf(reading.handProblem)), {std::to_string(reading.handLine)})}));
  else if (reading.handFault)
    g.notices.tell(fillPattern(
        g.table.translated(QT_TRANSLATE_NOOP("rov",
                                             "The hand in progress of the saved match breaks the rules (%1); it starts "
                                             "again from its deal, with the same cards.")),
        {fillPattern(g.table.translated(reading.handFault.pattern), {std::to_string(reading.handFault.trick)})}));
  return std::move(reading.match);
}

std::optional<MatchOutcome> restoreMatch(Game& g, const SavedMatch& m) {
  const auto names = g.playerNames;
  g.sheet.clear();
  g.sheetColumns.clear();
  g.clearMatchScores();
  g.sheetFontSize = MatchState{}.sheetFontSize;  // as the sheet of a program just started
  g.sheetForeColor = MatchState{}.sheetForeColor;
  MatchOutcome outcome = MatchOutcome::Undecided;
  for (std::size_t i = 0; i < m.columns.size(); ++i) {
    const SheetColumn& c = m.columns[i];
    if (c.replayed && i > 0)  // as the hand driver takes a replaced hand back
      for (int p = 1; p <= 2; ++p)
        g.gameScores[c.game][p] = static_cast<std::int16_t>(g.gameScores[c.game][p] - m.columns[i - 1].rows[p][TOTAL]);
    g.gameNumber = static_cast<std::uint8_t>(c.game);
    g.handNumber = c.hand;
    g.handScores = c.rows;
    g.playerNames = c.names;
    outcome = drawHand(g, c.replayed);
  }
  g.playerNames = names;
  if (g.gameScores != m.gameScores || g.gameWinners != m.gameWinners || g.sheetFontSize != m.sheetFontSize ||
      g.sheetForeColor != m.sheetForeColor || m.columns.empty()) {
    g.sheet.clear();
    g.sheetColumns.clear();
    g.clearMatchScores();
    g.gameNumber = 1;
    g.handNumber = 1;
    g.handScores = {};
    setAside(g, g.table.translated(patternOf(SavedMatchProblem::DoesNotAddUp)));
    return std::nullopt;
  }
  g.honorsSoFar = m.honorsSoFar;
  g.trickPointsSoFar = m.trickPointsSoFar;
  g.dealer = static_cast<std::uint8_t>(m.dealer);
  g.turnPlayer = g.dealer;  // as trick play leaves it
  g.trickLeader = g.dealer == 1 ? 2 : 1;
  g.leadIndex = static_cast<std::uint8_t>(m.leadIndex);
  g.dealtPack = g.deck = m.dealtPack;
  // The deal file may hold the unfinished hand's pack: the last scored hand's goes back,
  // so that "Ripeti ultima mano" deals it.
  std::string error;
  if (!g.storage.write(kDealFile, formatDealFile(g.dealtPack), &error))
    g.notices.tellOnce(fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                                       "rov", "Cannot write the deal file: %1; the last hand cannot be replayed.")),
                                   {error}));
  g.keptMatch = formatSavedMatch(m);
  return outcome;
}

}  // namespace rov
