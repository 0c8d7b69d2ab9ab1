// The statistics a hand adds, and their file: written line by line in a fixed
// order, read back only when every line is there as written.
#include "rules/statistics_file.h"

#include <algorithm>
#include <utility>

#include "rules/hand_scoring.h"
#include "rules/number_line.h"

namespace rov {

namespace {

constexpr std::string_view kHeading = "Rovagnolo statistics ";

void bump(int& count) {
  if (count < kMaxCount) ++count;
}

void addHand(Tally& t, const HandRecord& h) {
  const auto& me = h.rows[1];
  const auto& them = h.rows[2];
  bump(t.handsPlayed);
  if (me[TOTAL] > them[TOTAL]) bump(t.handsWon);
  t.bestHandTotal = std::max(t.bestHandTotal, std::clamp<int>(me[TOTAL], 0, kMaxHandTotal));
  if (me[PICCA] > 0) bump(t.piccaScored);
  if (them[PICCA] > 0) bump(t.piccaConceded);
  if (me[RIPICCA] > 0) bump(t.ripiccaScored);
  if (them[RIPICCA] > 0) bump(t.ripiccaConceded);

  if (h.declarer == 1 || h.declarer == 2) {
    const int kind = h.declarationCode[h.declarer];
    if (kind >= 1 && kind <= 4) {
      DeclarationCounts& d = t.declarations[kind];
      if (h.declarer == 1) {
        bump(d.made);
        if (me[HONORS] > 0) bump(d.scored);
      } else {
        bump(d.answered);
        if (me[HONORS] >= them[HONORS]) bump(d.held);
      }
    }
  }

  if (h.gameWinner != 0 && h.game >= 1 && h.game <= 3) {
    bump(t.gamesPlayed[h.game]);
    if (h.gameWinner == 1) bump(t.gamesWon[h.game]);
    if (h.matchOver) {
      bump(t.matchesPlayed);
      if (h.gameWinner == 1) bump(t.matchesWon);
      t.margins.push_back(std::clamp(h.matchMargin, -kMaxMargin, kMaxMargin));
      if (t.margins.size() > kMaxMargins) t.margins.erase(t.margins.begin());
    }
  }
}

// --- writing ---------------------------------------------------------------

void line(std::string& out, std::string_view key, std::initializer_list<int> numbers) {
  out += key;
  for (int n : numbers) out += " " + std::to_string(n);
  out += "\n";
}

void writeTally(std::string& out, const Tally& t) {
  line(out, "matches", {t.matchesPlayed, t.matchesWon});
  line(out, "games",
       {t.gamesPlayed[1], t.gamesWon[1], t.gamesPlayed[2], t.gamesWon[2], t.gamesPlayed[3], t.gamesWon[3]});
  line(out, "hands", {t.handsPlayed, t.handsWon, t.handsReplayed});
  const auto& d = t.declarations;
  line(out, "declared",
       {d[1].made, d[1].scored, d[2].made, d[2].scored, d[3].made, d[3].scored, d[4].made, d[4].scored});
  line(out, "answered",
       {d[1].answered, d[1].held, d[2].answered, d[2].held, d[3].answered, d[3].held, d[4].answered, d[4].held});
  line(out, "picca", {t.piccaScored, t.piccaConceded});
  line(out, "ripicca", {t.ripiccaScored, t.ripiccaConceded});
  line(out, "best", {t.bestHandTotal});
  out += "margins " + std::to_string(t.margins.size());
  for (int m : t.margins) out += " " + std::to_string(m);
  out += "\n";
}

// --- reading ---------------------------------------------------------------

struct Refused {
  StatisticsProblem why;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }

  std::string_view next() {
    if (atEnd()) throw Refused{StatisticsProblem::CutShort};
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) throw Refused{StatisticsProblem::CutShort};  // the last line ends too
    const std::string_view l = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return l;
  }

  void word(std::string_view expected) {
    if (next() != expected) throw Refused{StatisticsProblem::Unexpected};
  }

  // A line "key n1 n2 ...": the key, then whole numbers between single blanks.
  std::vector<long long> numbers(std::string_view key) {
    NumberLine read = readNumberLine(next(), key);
    if (read.fault == NumberLine::Fault::TooLarge) throw Refused{StatisticsProblem::OutOfRange};
    if (read.fault != NumberLine::Fault::None) throw Refused{StatisticsProblem::Unexpected};
    return std::move(read.numbers);
  }

  std::vector<long long> numbers(std::string_view key, std::size_t count) {
    auto n = numbers(key);
    if (n.size() != count) throw Refused{StatisticsProblem::Unexpected};
    return n;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

int inRange(long long v, long long low, long long high) {
  if (v < low || v > high) throw Refused{StatisticsProblem::OutOfRange};
  return static_cast<int>(v);
}

// A count and the part of it that went well, the part never above the whole.
void pair(long long whole, long long part, int& w, int& p) {
  w = inRange(whole, 0, kMaxCount);
  p = inRange(part, 0, w);
}

Tally readTally(Reader& r) {
  Tally t;
  auto n = r.numbers("matches", 2);
  pair(n[0], n[1], t.matchesPlayed, t.matchesWon);
  n = r.numbers("games", 6);
  for (int g = 1; g <= 3; ++g) pair(n[2 * g - 2], n[2 * g - 1], t.gamesPlayed[g], t.gamesWon[g]);
  n = r.numbers("hands", 3);
  pair(n[0], n[1], t.handsPlayed, t.handsWon);
  t.handsReplayed = inRange(n[2], 0, kMaxCount);
  n = r.numbers("declared", 8);
  for (int k = 1; k <= 4; ++k) pair(n[2 * k - 2], n[2 * k - 1], t.declarations[k].made, t.declarations[k].scored);
  n = r.numbers("answered", 8);
  for (int k = 1; k <= 4; ++k) pair(n[2 * k - 2], n[2 * k - 1], t.declarations[k].answered, t.declarations[k].held);
  n = r.numbers("picca", 2);
  t.piccaScored = inRange(n[0], 0, kMaxCount);
  t.piccaConceded = inRange(n[1], 0, kMaxCount);
  n = r.numbers("ripicca", 2);
  t.ripiccaScored = inRange(n[0], 0, kMaxCount);
  t.ripiccaConceded = inRange(n[1], 0, kMaxCount);
  n = r.numbers("best", 1);
  t.bestHandTotal = inRange(n[0], 0, kMaxHandTotal);
  n = r.numbers("margins");
  if (n.empty()) throw Refused{StatisticsProblem::Unexpected};
  const int count = inRange(n[0], 0, kMaxMargins);
  if (n.size() != static_cast<std::size_t>(count) + 1) throw Refused{StatisticsProblem::Unexpected};
  for (int i = 1; i <= count; ++i) t.margins.push_back(inRange(n[i], -kMaxMargin, kMaxMargin));
  return t;
}

Pack readPack(Reader& r) {
  const auto n = r.numbers("pack", 32);
  Pack p{};
  for (int i = 1; i <= 32; ++i) p[i] = static_cast<std::int16_t>(inRange(n[i - 1], 1, 32));
  if (!isPack(p)) throw Refused{StatisticsProblem::OutOfRange};  // a card twice
  return p;
}

}  // namespace

Statistics withHand(const Statistics& s, const HandRecord& h) {
  Statistics out = s;
  Tally& section = h.demo ? out.demo : out.player;
  const bool replaces = h.replayed && s.last && s.last->demo == h.demo && s.last->pack == h.pack;
  if (replaces) {
    const int replays = section.handsReplayed;
    section = s.last->before;
    section.handsReplayed = replays;
  }
  if (h.replayed) bump(section.handsReplayed);
  out.last = LastHand{h.demo, h.pack, replaces ? s.last->before : section};
  if (!isPack(h.pack)) out.last.reset();  // no replay can come from it
  addHand(section, h);
  return out;
}

Statistics withAbandonedMatch(const Statistics& s) {
  Statistics out = s;
  bump(out.player.matchesPlayed);
  return out;
}

std::string formatStatistics(const Statistics& s) {
  std::string out = std::string(kHeading) + std::to_string(kStatisticsVersion) + "\n";
  out += "player\n";
  writeTally(out, s.player);
  out += "demo\n";
  writeTally(out, s.demo);
  if (s.last) {
    out += s.last->demo ? "last demo\n" : "last player\n";
    out += "pack";
    for (int i = 1; i <= 32; ++i) out += " " + std::to_string(s.last->pack[i]);
    out += "\n";
    writeTally(out, s.last->before);
  } else {
    out += "last none\n";
  }
  out += "end\n";
  return out;
}

std::optional<Statistics> parseStatistics(std::string_view text, StatisticsProblem* problem) {
  if (problem) *problem = StatisticsProblem::None;
  try {
    Reader r(text);
    const std::string_view heading = r.next();
    if (heading.substr(0, kHeading.size()) != kHeading) throw Refused{StatisticsProblem::NotStatistics};
    if (heading.substr(kHeading.size()) != std::to_string(kStatisticsVersion))
      throw Refused{StatisticsProblem::OtherVersion};
    Statistics s;
    r.word("player");
    s.player = readTally(r);
    r.word("demo");
    s.demo = readTally(r);
    const std::string_view last = r.next();
    if (last == "last player" || last == "last demo") {
      LastHand l;
      l.demo = last == "last demo";
      l.pack = readPack(r);
      l.before = readTally(r);
      s.last = l;
    } else if (last != "last none") {
      throw Refused{StatisticsProblem::Unexpected};
    }
    r.word("end");
    if (!r.atEnd()) throw Refused{StatisticsProblem::Unexpected};
    return s;
  } catch (const Refused& refused) {
    if (problem) *problem = refused.why;
    return std::nullopt;
  }
}

}  // namespace rov
