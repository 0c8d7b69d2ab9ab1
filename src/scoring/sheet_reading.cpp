// The sheet read back from the columns it drew: a replayed hand takes the place of the
// hand it replayed, as its numbers do on the picture.
#include "scoring/sheet_reading.h"

#include "base/card.h"
#include "rules/hand_scoring.h"

namespace rov {

SheetReading readSheet(const MatchState& m) {
  SheetReading r;
  for (int row = HONORS; row <= TOTAL; ++row) r.rows.emplace_back(rowLabels[row]);
  r.cells.resize(r.rows.size());
  if (m.sheetColumns.empty()) return r;

  // Each game's columns as they stand, a replay over the hand it replaced.
  std::array<std::vector<const SheetColumn*>, 4> games;
  for (const SheetColumn& c : m.sheetColumns) {
    auto& hands = games[static_cast<std::size_t>(c.game)];
    if (c.replayed && !hands.empty() && hands.back()->hand == c.hand)
      hands.back() = &c;
    else
      hands.push_back(&c);
  }
  std::array<std::uint8_t, 4> winners{};
  int last = 1;
  for (int game = 1; game <= 3; ++game) {
    if (games[game].empty()) continue;
    last = game;
    int a = 0, b = 0;
    for (const SheetColumn* c : games[game]) a += c->rows[1][TOTAL], b += c->rows[2][TOTAL];
    winners[game] = static_cast<std::uint8_t>(gameWinner(game, a, b));
    r.scores[1] = a;
    r.scores[2] = b;
  }
  r.game = last;
  r.names[1] = games[last].back()->names[1];
  r.names[2] = games[last].back()->names[2];
  r.caption = std::string(gameNames[last]) + " SCORES";
  r.winner = winners[last];
  r.matchOver = r.winner != 0 && matchOutcome(last, winners) == MatchOutcome::MatchOver;
  for (const SheetColumn* c : games[last])
    for (int p = 1; p <= 2; ++p) {
      r.columns.push_back({c->hand, p, c->names[p]});
      for (int row = HONORS; row <= TOTAL; ++row) r.cells[row - 1].push_back(c->rows[p][row]);
    }
  return r;
}

std::string outcomeLine(const SheetReading& r) {
  if (r.columns.empty()) return {};
  std::string line =
      r.names[1] + " " + std::to_string(r.scores[1]) + ", " + r.names[2] + " " + std::to_string(r.scores[2]);
  if (r.winner != 0 && r.game <= 2)
    line += ". " + r.names[r.winner] + (r.game == 1 ? " wins the GAME" : " wins the RETURN GAME");
  if (r.matchOver) line += ". The winner is " + r.names[r.winner];
  return line;
}

}  // namespace rov
