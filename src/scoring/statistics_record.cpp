// Reading, adding to and resetting the statistics file through the storage port,
// which writes it whole or not at all.
#include "scoring/statistics_record.h"

#include "base/translatable.h"

namespace rov {

namespace {

std::string reason(const Game& g, StatisticsProblem p) {
  switch (p) {
    case StatisticsProblem::NotStatistics:
      return g.table.translated(QT_TRANSLATE_NOOP("rov", "it is not a statistics file"));
    case StatisticsProblem::OtherVersion:
      return g.table.translated(QT_TRANSLATE_NOOP("rov", "another version of the game wrote it"));
    case StatisticsProblem::CutShort: return g.table.translated(QT_TRANSLATE_NOOP("rov", "it is cut short"));
    case StatisticsProblem::OutOfRange:
      return g.table.translated(QT_TRANSLATE_NOOP("rov", "it holds a number out of range"));
    case StatisticsProblem::Unexpected:
    case StatisticsProblem::None: break;
  }
  return g.table.translated(QT_TRANSLATE_NOOP("rov", "it holds a line the game does not expect"));
}

std::string tellOnce(Game& g, const char* pattern, std::initializer_list<std::string> parts) {
  std::string text = fillPattern(g.table.translated(pattern), parts);
  g.notices.tellOnce(text);
  return text;
}

}  // namespace

LoadedStatistics loadStatistics(Game& g) {
  LoadedStatistics out;
  if (!g.storage.exists(kStatisticsFile)) return out;
  std::string error;
  const auto text = g.storage.read(kStatisticsFile, &error);
  if (!text) {
    out.usable = false;
    out.problem = tellOnce(g,
                           QT_TRANSLATE_NOOP("rov",
                                             "The statistics file cannot be read (%1): it is left as it is, and no "
                                             "hand is counted until it can be read."),
                           {error});
    return out;
  }
  StatisticsProblem problem = StatisticsProblem::None;
  if (auto stats = parseStatistics(*text, &problem)) {
    out.stats = *stats;
    return out;
  }
  // Damaged: its bytes go aside under a name of their own, then the statistics start again.
  const auto aside = g.storage.aside(kStatisticsFile, &error);
  if (!aside || !g.storage.write(*aside, *text, &error)) {
    out.usable = false;
    out.problem = tellOnce(g,
                           QT_TRANSLATE_NOOP("rov",
                                             "The statistics file is damaged (%1) and cannot be kept aside (%2): it "
                                             "is left as it is, and no hand is counted until it is moved away."),
                           {reason(g, problem), error});
    return out;
  }
  out.problem = tellOnce(g,
                         QT_TRANSLATE_NOOP("rov",
                                           "The statistics file was damaged (%1): it is kept as \"%2\" and the "
                                           "statistics start again from nothing."),
                         {reason(g, problem), *aside});
  if (!g.storage.write(kStatisticsFile, formatStatistics(out.stats), &error)) {
    out.usable = false;
    tellOnce(g, QT_TRANSLATE_NOOP("rov", "Cannot save the statistics (%1): the hands are not counted."), {error});
  }
  return out;
}

void recordHandStatistics(Game& g, int gameWinner, bool matchOver, bool replayed) {
  if (!g.statistics.kept || g.seat) return;  // the statistics are of matches against the computer
  HandRecord h;
  h.rows = g.handScores;
  h.declarer = g.trickLeader;  // the dealer's adversary declares first and leads every trick
  h.declarationCode = g.declarationCode;
  h.game = g.gameNumber;
  h.gameWinner = gameWinner;
  h.matchOver = matchOver;
  if (matchOver)
    for (int game = 1; game <= g.gameNumber && game <= 3; ++game)
      h.matchMargin += g.gameScores[game][1] - g.gameScores[game][2];
  h.demo = g.demoPlaying;
  h.replayed = replayed;
  h.pack = g.dealtPack;

  const LoadedStatistics loaded = loadStatistics(g);
  if (!loaded.usable) return;
  std::string error;
  if (!g.storage.write(kStatisticsFile, formatStatistics(withHand(loaded.stats, h)), &error))
    tellOnce(g, QT_TRANSLATE_NOOP("rov", "Cannot save the statistics (%1): the hands are not counted."), {error});
  if (g.statistics.recorded) g.statistics.recorded();
}

void recordAbandonedMatch(Game& g) {
  if (!g.statistics.kept || g.demoInMatch || g.seat) return;
  const LoadedStatistics loaded = loadStatistics(g);
  if (!loaded.usable) return;
  std::string error;
  if (!g.storage.write(kStatisticsFile, formatStatistics(withAbandonedMatch(loaded.stats)), &error))
    tellOnce(g, QT_TRANSLATE_NOOP("rov", "Cannot save the statistics (%1): the hands are not counted."), {error});
  if (g.statistics.recorded) g.statistics.recorded();
}

bool resetStatistics(Game& g, std::string* error) {
  const bool written = g.storage.write(kStatisticsFile, formatStatistics(Statistics{}), error);
  if (g.statistics.recorded) g.statistics.recorded();
  return written;
}

}  // namespace rov
