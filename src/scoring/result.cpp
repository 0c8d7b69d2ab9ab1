// The result of a hand: it scores the hand, writes the hand's column into the
// game's table on the result window, decides the game and the match, and
// waits for the user's choice in the window's menu.
#include "scoring/result.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/table_words.h"
#include "base/translatable.h"
#include "rules/deal_file.h"
#include "rules/hand_scoring.h"
#include "scoring/match_keeping.h"
#include "scoring/statistics_record.h"
#include "scoring/text_cursor.h"

namespace rov {

namespace {

constexpr int kColumns = 20;  // hand columns a table has room for
constexpr double kColumnStep = 15;
constexpr double kLabelsWidth = 50;

struct Band {
  double W, H, Y;
};

// A number in three characters: digits only, blanks on the left, the last three kept.
std::string threeCharacters(int v) {
  std::string s = std::to_string(std::abs(v));
  if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
  return s.substr(s.size() - 3);
}

// The heading of game 1..3's table: "Game SCORES", a whole phrase for each game.
std::string scoresHeading(const Translator& t, int game) {
  static const char* const headings[] = {"", QT_TRANSLATE_NOOP("rov", "Game SCORES"),
                                         QT_TRANSLATE_NOOP("rov", "Return game SCORES"),
                                         QT_TRANSLATE_NOOP("rov", "Final game SCORES")};
  return t.translated(headings[game]);
}

void drawHeading(Game& g, TextCursor& cur, const Band& b) {
  g.sheet.fillRect(0, b.Y, b.W, b.Y + b.H, kLightGreen);
  g.sheet.outline(0, b.Y, b.W, b.Y + b.H, kBlack);
  g.sheet.outline(1, b.Y + 1, b.W - 1, b.Y + b.H - 1, kRed);

  cur.setColour(kBlue);
  cur.x = 190, cur.y = b.Y + 3;
  cur.print(g.playerNames[1], false);
  cur.x = b.W - 218;
  cur.print(g.playerNames[2]);

  cur.setColour(kDarkRed);
  cur.setFontSize(10);
  cur.x = b.W / 2 - 40, cur.y = b.Y + 5;
  cur.print(scoresHeading(g.table, g.gameNumber));
  g.sheet.drawLine(0, b.Y + 23, b.W, b.Y + 23, kBlack);

  cur.setFontSize(8);
  cur.y = b.Y + 25;
  for (int r = 1; r <= 8; ++r) {
    cur.x = 4;
    cur.print(g.table.translated(rowLabels[r].data()));
  }
  const double yEnd = cur.y;
  // The line ends at the sheet's edge (4 units more would lie off it), so that the
  // heading of a replayed first hand covers it whole and the old one is dropped.
  g.sheet.drawLine(4, yEnd, b.W, yEnd, kBlack);
  g.sheet.drawLine(b.W / 2 + 25, b.Y + 23, b.W / 2 + 25, yEnd, kBlack);
  g.sheet.drawLine(kLabelsWidth, b.Y + 23, kLabelsWidth, yEnd, kRed);
}

double columnX(int column, int p, const Band& b) {
  return kLabelsWidth + kColumnStep * (column - 1) + (b.W / 2 - 25) * (p - 1);
}

// Six blanks, 6 units back, then the number: the column's numbers stand a
// little right of the column's own x, the way the table has always looked.
void printNumber(TextCursor& cur, double x, int v, bool endLine) {
  cur.x = x;
  cur.print("      ", false);
  cur.x -= 6;
  cur.print(threeCharacters(v), endLine);
}

// Takes a column's numbers and the result lines under the table away before a
// hand's numbers are printed where others stand already (a replay, or a hand
// after the twentieth, which takes the last column again). The table's lines
// and fill beneath stay as they are, and the drawing keeps its size however
// often a hand is replayed. Lines are summed as the text cursor sums them, so
// the rectangles hold the texts exactly.
void eraseColumn(Game& g, TextCursor& cur, const Band& b, int column) {
  const double line = cur.lineHeight();
  const double top = b.Y + 25;
  double rowsEnd = top;  // the line under TOTAL
  for (int r = 1; r <= 8; ++r) rowsEnd += line;
  const double scoreTop = rowsEnd + line;  // the running game scores
  const double digitsLeft = cur.textWidth("      ") - 6;
  const double digitsWidth = cur.textWidth("000");
  for (int p = 1; p <= 2; ++p) {
    const double x = columnX(column, p, b);
    const double l = x + digitsLeft - 0.5, r = x + digitsLeft + digitsWidth + 0.5;
    g.sheet.erase(l, top, r, rowsEnd);
    g.sheet.erase(l, scoreTop, r, scoreTop + line);
  }
  g.sheet.erase(0, scoreTop + line, std::numeric_limits<double>::infinity(), b.Y + b.H);  // names run long
}

void applyMenu(Game& g, const MenuStates& m) {
  if (m.continueItem) g.sheet.setEnabled(ResultItem::Continue, *m.continueItem);
  g.sheet.setEnabled(ResultItem::NewGame, m.newGame);
  g.sheet.setEnabled(ResultItem::Replay, m.replay);
}

}  // namespace

Task<> risultato(Game& g) {
  g.newMatchRequested = g.continueRequested = kFalse;
  // The flag still holds when the hand just played replaced the last one.
  const bool replayed = g.replayRequested != kFalse;
  g.sheet.setEnabled(ResultItem::Replay, false);
  g.sheet.setEnabled(ResultItem::NewGame, true);
  scoreHand(g);
  const MatchOutcome outcome = drawHand(g, replayed);
  const int w = gameWinner(g.gameNumber, g.gameScores[g.gameNumber][1], g.gameScores[g.gameNumber][2]);
  recordHandStatistics(g, w, outcome == MatchOutcome::MatchOver, replayed);  // before the match sums are cleared
  if (outcome == MatchOutcome::MatchOver) g.clearMatchScores();
  keepMatch(g, outcome);
  co_await awaitChoice(g, outcome);
}

MatchOutcome drawHand(Game& g, bool replayed) {
  g.centerX = 400;
  g.centerY = 300;
  const Band b{2 * g.centerX, 8.0 / 15.0 * g.centerY, 8.0 / 15.0 * g.centerY * (g.gameNumber - 1)};
  TextCursor cur(g.sheet, g.sheetFontSize, g.sheetForeColor);
  g.sheetColumns.push_back({g.gameNumber, g.handNumber, replayed, g.handScores, g.playerNames});

  if (g.handNumber <= 1) drawHeading(g, cur, b);

  for (int p = 1; p <= 2; ++p)
    g.gameScores[g.gameNumber][p] = static_cast<std::int16_t>(g.gameScores[g.gameNumber][p] + g.handScores[p][TOTAL]);

  const int column = std::clamp(g.handNumber, 1, kColumns);
  if ((replayed && g.handNumber > 1) || g.handNumber > kColumns) eraseColumn(g, cur, b, column);
  for (int p = 1; p <= 2; ++p) {
    cur.y = b.Y + 25;
    for (int r = 1; r <= 8; ++r) printNumber(cur, columnX(column, p, b), g.handScores[p][r], true);
  }
  cur.endLine();
  const double scoresY = cur.y;
  for (int p = 1; p <= 2; ++p) {
    cur.y = scoresY;
    printNumber(cur, columnX(column, p, b), g.gameScores[g.gameNumber][p], false);
  }

  const int w = gameWinner(g.gameNumber, g.gameScores[g.gameNumber][1], g.gameScores[g.gameNumber][2]);
  MatchOutcome outcome = MatchOutcome::Undecided;
  if (w != 0) {
    g.gameWinners[g.gameNumber] = static_cast<std::uint8_t>(w);
    outcome = matchOutcome(g.gameNumber, g.gameWinners);
    const double resultX = 140 + 400 * (w - 1);
    cur.setColour(kDarkRed);
    cur.endLine();
    if (g.gameNumber == 1 || g.gameNumber == 2) {
      cur.x = resultX;
      cur.print(fillPattern(g.table.translated(g.gameNumber == 1 ? QT_TRANSLATE_NOOP("rov", "%1 wins the GAME")
                                                                 : QT_TRANSLATE_NOOP("rov", "%1 wins the RETURN GAME")),
                            {g.playerNames[w]}));
    }
    if (outcome == MatchOutcome::MatchOver) {
      cur.endLine();
      cur.x = resultX;
      cur.print(fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "The winner is %1")), {g.playerNames[w]}));
    }
  }
  return outcome;
}

Task<> awaitChoice(Game& g, MatchOutcome outcome) {
  const bool gameOver = outcome == MatchOutcome::GameWon;
  applyMenu(g, menuStates(outcome));
  g.replayRequested = kFalse;

  for (;;) {
    co_await g.waitUntil([&g] { return g.continueRequested || g.newMatchRequested || g.replayRequested; });
    if (!g.seat) break;
    // A person at the other seat is asked before the last hand is replayed.
    if (g.replayRequested) {
      bool agreed = false;
      co_await g.seat->agreeReplay(g, agreed);
      if (agreed) break;
      g.replayRequested = kFalse;
      continue;
    }
    co_await g.seat->userContinues(g, g.continueRequested != kFalse);
    break;
  }
  if (!g.replayRequested && g.continueRequested && gameOver) {
    g.gameNumber = static_cast<std::uint8_t>(g.gameNumber + 1);
    g.handNumber = 0;
  }
  g.sheet.hide();
}

// The three choices answer one wait: once one is made, the others are ignored until
// the game has taken it (takesInput).
void continue_Click(Game& g) {
  if (g.takesInput()) g.continueRequested = kTrue;
}
void menu_NewGame_Click(Game& g) {
  if (g.takesInput()) g.newMatchRequested = kTrue;
}

void ripeti_mano_Click(Game& g) {
  if (!g.takesInput()) return;
  std::string error;
  const auto text = g.storage.read(kDealFile, &error);
  const auto deck = text ? parseDealFile(*text) : std::nullopt;
  if (!deck) {
    g.table.showMessage(
        text ? g.table.translated(
                   QT_TRANSLATE_NOOP("rov", "The saved deal is damaged; the last hand cannot be replayed."))
             : fillPattern(g.table.translated(QT_TRANSLATE_NOOP(
                               "rov", "The saved deal cannot be read (%1); the last hand cannot be replayed.")),
                           {error}));
    return;
  }
  if (*deck != g.dealtPack) {  // the last deal could not be saved, or another game saved its own
    g.table.showMessage(g.table.translated(
        QT_TRANSLATE_NOOP("rov", "The saved deal is not the last hand's; the last hand cannot be replayed.")));
    return;
  }
  g.deck = *deck;
  g.replayRequested = kTrue;
}

}  // namespace rov
