// Writing and reading the saved match. The reader trusts nothing: a line out of
// place, a number out of range or hands that do not give the saved scores by
// the game's own scoring rules make the whole file unusable.
#include "rules/saved_match.h"

#include <cmath>
#include <utility>

#include "base/shuffle.h"
#include "rules/hand_scoring.h"
#include "rules/number_line.h"
#include "rules/trick_rules.h"

namespace rov {

namespace {

constexpr std::string_view kFirstLine = "Rovagnolo saved match";

std::string numbers(std::initializer_list<long long> values) {
  std::string out;
  for (long long v : values) out += ' ' + std::to_string(v);
  return out;
}

std::string namesLines(const std::array<std::string, 3>& names) {
  return "name1 " + names[1] + "\nname2 " + names[2] + "\n";
}

using enum SavedMatchProblem;

struct Problem {
  SavedMatchProblem what;
  int line;
};

// The file's lines, each read once, in order.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  // The next whole line (without its LF); nothing at the end or on a line without its LF.
  std::optional<std::string_view> next() {
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    ++number_;
    return line;
  }
  bool atEnd() const { return pos_ == text_.size(); }
  int number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// "keyword n1 n2 ...": exactly count numbers. Nothing when the line is not of that form.
std::optional<std::vector<long long>> valuesOf(std::string_view line, std::string_view keyword, std::size_t count) {
  NumberLine read = readNumberLine(line, keyword);
  if (read.fault != NumberLine::Fault::None || read.numbers.size() != count) return std::nullopt;
  return std::move(read.numbers);
}

bool within(long long v, long long low, long long high) { return v >= low && v <= high; }

// A name as the settings file gives one: 1..256 bytes, no control character.
bool plainName(std::string_view name) {
  if (name.empty() || name.size() > 256) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// The eight rows of a hand, each as the scoring gives it, the TOTAL their sum.
bool rowsHold(const std::array<std::array<std::int16_t, 9>, 3>& rows) {
  const auto allOrNothing = [](std::int16_t value, int row) { return value == 0 || value == rowBonus[row]; };
  int tricks = 0, last = 0;
  for (int p = 1; p <= 2; ++p) {
    const auto& r = rows[p];
    if (!within(r[HONORS], 0, 255) || !within(r[POINTS], 0, 12)) return false;
    for (int row : {CARDS, ALL, LAST, PICCA, RIPICCA})
      if (!allOrNothing(r[row], row)) return false;
    if (r[ALL] != 0 && r[CARDS] == 0) return false;  // all the tricks are more than half the cards
    int sum = 0;
    for (int row = HONORS; row < TOTAL; ++row) sum += r[row];
    if (r[TOTAL] != sum) return false;
    tricks += r[POINTS];
    last += r[LAST] != 0 ? 1 : 0;
  }
  return tricks == 12 && last == 1 && !(rows[1][CARDS] != 0 && rows[2][CARDS] != 0);
}

// Plays the columns through the game's scoring rules, as the result window drew
// them: each follows the one before (the next hand, a replay of the same hand, or the
// first hand of the next game after a decided one), and together they give the saved
// game scores and winners, with the match still going on.
bool addsUp(const SavedMatch& m, MatchOutcome& last) {
  last = MatchOutcome::Undecided;
  if (m.columns.empty())  // the first hand is being played: nothing scored yet
    return m.hand && m.gameScores == decltype(m.gameScores){} && m.gameWinners == decltype(m.gameWinners){} &&
           m.honorsSoFar == decltype(m.honorsSoFar){} && m.trickPointsSoFar == decltype(m.trickPointsSoFar){} &&
           m.gameNumber == 1 && m.handNumber == 1;
  std::array<std::array<int, 3>, 4> scores{};
  std::array<std::uint8_t, 4> winners{};
  MatchOutcome outcome = MatchOutcome::Undecided;
  long long honors[3] = {}, tricks[3] = {};
  const SheetColumn* before = nullptr;
  for (const SheetColumn& c : m.columns) {
    if (!before) {
      if (c.game != 1 || c.hand != 1 || c.replayed) return false;
    } else if (c.replayed) {
      if (c.game != before->game || c.hand != before->hand) return false;
      for (int p = 1; p <= 2; ++p) scores[c.game][p] -= before->rows[p][TOTAL];
    } else if (outcome == MatchOutcome::GameWon) {
      if (c.game != before->game + 1 || c.hand != 1) return false;
    } else if (c.game != before->game || c.hand != before->hand + 1) {
      return false;
    }
    for (int p = 1; p <= 2; ++p) {
      scores[c.game][p] += c.rows[p][TOTAL];
      honors[p] += c.rows[p][HONORS];
      tricks[p] += c.rows[p][POINTS];
    }
    outcome = MatchOutcome::Undecided;
    if (const int w = gameWinner(c.game, scores[c.game][1], scores[c.game][2]); w != 0) {
      winners[c.game] = static_cast<std::uint8_t>(w);
      outcome = matchOutcome(c.game, winners);
      if (outcome == MatchOutcome::MatchOver) return false;  // an ended match is not kept
    }
    before = &c;
  }
  for (int g = 1; g <= 3; ++g)
    for (int p = 1; p <= 2; ++p)
      if (scores[g][p] != m.gameScores[g][p]) return false;
  for (int p = 1; p <= 2; ++p)
    if (m.honorsSoFar[p] < honors[p] || m.trickPointsSoFar[p] < tricks[p]) return false;
  last = outcome;
  return winners == m.gameWinners && before->game == m.gameNumber && before->hand == m.handNumber;
}

// The hand in progress is the one the result window's choices lead to after the last
// column: its replay, the first hand of the next game after a decided one, or the next
// hand; the deal passes to the other player except in a replay.
bool handFollows(const SavedMatch& m, MatchOutcome last) {
  const SavedHand& h = *m.hand;
  if (m.columns.empty()) return h.gameNumber == 1 && h.handNumber == 1 && !h.replay;
  if (h.replay) return h.gameNumber == m.gameNumber && h.handNumber == m.handNumber && h.dealer == m.dealer;
  if (h.dealer != 3 - m.dealer) return false;
  if (last == MatchOutcome::GameWon) return h.gameNumber == m.gameNumber + 1 && h.handNumber == 1;
  return h.gameNumber == m.gameNumber && h.handNumber == m.handNumber + 1;
}

std::string handLines(const SavedHand& h) {
  std::string out = "inhand" + numbers({h.gameNumber, h.handNumber, h.dealer, h.replay ? 1 : 0, h.leadIndex, h.phases});
  out += "\nhandpack";
  for (int i = 1; i <= 32; ++i) out += numbers({h.pack[i]});
  out += "\nrandom" + (h.randomState.empty() ? "" : " " + h.randomState);
  out += "\ndraws" + numbers({static_cast<long long>(h.draws.size())});
  for (std::uint64_t d : h.draws) out += numbers({static_cast<long long>(d)});
  out += "\nmoves" + numbers({static_cast<long long>(h.moves.size())});
  for (const HandMove& mv : h.moves) out += numbers({mv.kind, mv.row, mv.cards});
  out += "\ntricks" + numbers({static_cast<long long>(h.tricks.size())});
  for (const PlayedTrick& t : h.tricks) out += numbers({t[1], t[2]});
  out += "\nattricks";
  for (int i = 1; i <= 32; ++i) out += numbers({h.atTricks[i]});
  return out + "\n";
}

// "keyword n v1 .. v(n x width)": the count first, each value within [low, high].
std::optional<std::vector<long long>> countedValues(std::string_view line, std::string_view keyword, std::size_t width,
                                                    std::size_t maxCount, long long low, long long high) {
  NumberLine read = readNumberLine(line, keyword);
  if (read.fault != NumberLine::Fault::None || read.numbers.empty()) return std::nullopt;
  const long long n = read.numbers[0];
  if (n < 0 || static_cast<std::size_t>(n) > maxCount || read.numbers.size() != 1 + width * static_cast<std::size_t>(n))
    return std::nullopt;
  read.numbers.erase(read.numbers.begin());
  for (long long v : read.numbers)
    if (!within(v, low, high)) return std::nullopt;
  return std::move(read.numbers);
}

// The hand's lines after its "inhand" line; nothing, and the line that failed, when one
// cannot be read.
std::optional<SavedHand> readHand(std::string_view first, Lines& lines, int& failedLine) {
  SavedHand h;
  failedLine = lines.number();
  const auto head = valuesOf(first, "inhand", 6);
  if (!head) return std::nullopt;
  const auto& v = *head;
  if (!within(v[0], 1, 3) || !within(v[1], 1, kMaxSavedHand) || !within(v[2], 1, 2) || !within(v[3], 0, 1) ||
      !within(v[4], 0, 12) || !within(v[5], 1, kMaxHandPhases))
    return std::nullopt;
  h.gameNumber = static_cast<int>(v[0]);
  h.handNumber = static_cast<int>(v[1]);
  h.dealer = static_cast<int>(v[2]);
  h.replay = v[3] == 1;
  h.leadIndex = static_cast<int>(v[4]);
  h.phases = static_cast<int>(v[5]);

  const auto next = [&]() -> std::optional<std::string_view> {
    const auto line = lines.next();
    failedLine = lines.number();
    return line;
  };
  auto line = next();
  const auto pack = line ? valuesOf(*line, "handpack", 32) : std::nullopt;
  if (!pack) return std::nullopt;
  for (int i = 1; i <= 32; ++i) h.pack[i] = static_cast<std::int16_t>((*pack)[i - 1]);
  if (!isPack(h.pack)) return std::nullopt;

  line = next();
  if (!line || line->substr(0, 6) != "random") return std::nullopt;
  if (line->size() > 6) {
    if ((*line)[6] != ' ' || line->size() > 16384) return std::nullopt;
    h.randomState = std::string(line->substr(7));
    for (char c : h.randomState)
      if ((c < '0' || c > '9') && c != ' ') return std::nullopt;
  }

  line = next();
  const auto draws = line ? countedValues(*line, "draws", 1, kMaxHandDraws, 0, 0x3FEFFFFFFFFFFFFF) : std::nullopt;
  if (!draws) return std::nullopt;  // the bits of doubles in [0, 1)
  for (long long d : *draws) h.draws.push_back(static_cast<std::uint64_t>(d));

  line = next();
  const auto moves = line ? countedValues(*line, "moves", 3, 32, 0, 0xFFFFFFFF) : std::nullopt;
  if (!moves) return std::nullopt;
  for (std::size_t i = 0; i < moves->size(); i += 3) {
    const long long kind = (*moves)[i], row = (*moves)[i + 1], cards = (*moves)[i + 2];
    if (!within(kind, HandMove::Declare, HandMove::Play) || !within(row, 0, 7) ||
        (kind == HandMove::Play && !within(cards, 1, 32)))
      return std::nullopt;
    h.moves.push_back({static_cast<HandMove::Kind>(kind), static_cast<int>(row), static_cast<std::uint32_t>(cards)});
  }

  line = next();
  const auto tricks = line ? countedValues(*line, "tricks", 2, 12, 1, 32) : std::nullopt;
  if (!tricks) return std::nullopt;
  for (std::size_t i = 0; i < tricks->size(); i += 2)
    h.tricks.push_back({0, static_cast<std::uint8_t>((*tricks)[i]), static_cast<std::uint8_t>((*tricks)[i + 1])});

  line = next();
  const auto at = line ? valuesOf(*line, "attricks", 32) : std::nullopt;
  if (!at) return std::nullopt;
  for (int i = 1; i <= 32; ++i) {
    if (!within((*at)[i - 1], 0, 32)) return std::nullopt;
    h.atTricks[i] = static_cast<std::uint8_t>((*at)[i - 1]);
  }
  return h;
}

}  // namespace

RecordFault recordFault(const SavedHand& h) {
  const bool begun = h.atTricks != decltype(h.atTricks){};
  if (!begun) {
    if (!h.tricks.empty()) return {QT_TRANSLATE_NOOP("rov", "tricks without the hands they were played from")};
  } else {
    Pack all{};
    for (int i = 1; i <= 32; ++i) all[i] = h.atTricks[i];
    if (!isPack(all)) return {QT_TRANSLATE_NOOP("rov", "a card twice in the hands")};
  }
  // The tricks by the duty to follow suit, each card from its player's hand and played once.
  HandRow rows[3] = {};
  for (int s = 1; s <= 12; ++s) {
    rows[1][s] = h.atTricks[s];
    rows[2][s] = h.atTricks[12 + s];
  }
  const int leader = 3 - h.dealer, follower = h.dealer;
  const auto take = [&](int p, int c) {
    for (int s = 1; s <= 12; ++s)
      if (rows[p][s] == c) {
        rows[p][s] = static_cast<std::uint8_t>(c + kPlayed);
        return true;
      }
    return false;
  };
  std::size_t plays = 0;
  for (std::size_t t = 0; t < h.tricks.size(); ++t) {
    const int led = h.tricks[t][leader], answer = h.tricks[t][follower];
    if (!take(leader, led) || !take(follower, answer))
      return {QT_TRANSLATE_NOOP("rov", "trick %1: a card not in its player's hand"), int(t + 1)};
    if (!mayPlay(rows[follower], led, answer))
      return {QT_TRANSLATE_NOOP("rov", "trick %1: a card that does not follow suit"), int(t + 1)};
    while (plays < h.moves.size() && h.moves[plays].kind != HandMove::Play) ++plays;
    if (plays == h.moves.size() || static_cast<int>(h.moves[plays].cards) != h.tricks[t][1])
      return {QT_TRANSLATE_NOOP("rov", "trick %1: not the card the player chose"), int(t + 1)};
    ++plays;
  }
  for (std::size_t i = plays; i < h.moves.size(); ++i)
    if (h.moves[i].kind == HandMove::Play) return {QT_TRANSLATE_NOOP("rov", "a card chosen for no trick")};
  if (h.phases < 1 + static_cast<int>(h.tricks.size()) || (begun && h.phases < 4))
    return {QT_TRANSLATE_NOOP("rov", "fewer phases than tricks")};
  return {};
}

std::string formatSavedMatch(const SavedMatch& m) {
  std::string out = std::string(kFirstLine) + "\n";
  out += "version" + numbers({m.hand ? kSavedHandVersion : kSavedMatchVersion}) + "\n";
  out += "saved" + numbers({m.savedAt}) + "\n";
  out += "game" + numbers({m.gameNumber}) + "\n";
  out += "hand" + numbers({m.handNumber}) + "\n";
  out += "dealer" + numbers({m.dealer}) + "\n";
  out += "lead" + numbers({m.leadIndex}) + "\n";
  out += "deal";
  for (int i = 1; i <= 32; ++i) out += numbers({m.dealtPack[i]});
  out += "\n";
  for (int g = 1; g <= 3; ++g) out += "scores" + numbers({g, m.gameScores[g][1], m.gameScores[g][2]}) + "\n";
  out += "winners" + numbers({m.gameWinners[1], m.gameWinners[2], m.gameWinners[3]}) + "\n";
  out += "honors" + numbers({m.honorsSoFar[1], m.honorsSoFar[2]}) + "\n";
  out += "tricks" + numbers({m.trickPointsSoFar[1], m.trickPointsSoFar[2]}) + "\n";
  out += "sheet" + numbers({std::llround(m.sheetFontSize * 100), m.sheetForeColor}) + "\n";
  const std::array<std::string, 3>* names = nullptr;
  for (const SheetColumn& c : m.columns) {
    if (!names || *names != c.names) out += namesLines(c.names);
    names = &c.names;
    out += "column" + numbers({c.game, c.hand, c.replayed ? 1 : 0});
    for (int p = 1; p <= 2; ++p)
      for (int r = 1; r <= 8; ++r) out += numbers({c.rows[p][r]});
    out += "\n";
  }
  if (m.hand) out += handLines(*m.hand);
  return out + "end\n";
}

SavedMatchReading parseSavedMatch(std::string_view text) {
  Lines lines(text);
  SavedMatch m;
  const auto problem = [&](SavedMatchProblem what, int line = 0) {
    return SavedMatchReading{std::nullopt, what, line, None, 0, {}};
  };
  // The next line as "keyword" and count numbers within [low, high]; a problem otherwise.
  std::optional<Problem> failed;
  const auto take = [&](std::string_view keyword, std::size_t count, long long low,
                        long long high) -> std::vector<long long> {
    if (failed) return std::vector<long long>(count, low);
    const auto line = lines.next();
    if (!line) {
      failed = Problem{CutShort, 0};
    } else if (const auto values = valuesOf(*line, keyword, count); !values) {
      failed = Problem{BadLine, lines.number()};
    } else {
      for (long long v : *values)
        if (!within(v, low, high)) failed = Problem{OutOfRange, lines.number()};
      if (!failed) return *values;
    }
    return std::vector<long long>(count, low);
  };

  const auto first = lines.next();
  if (!first) return problem(kFirstLine.substr(0, text.size()) == text ? CutShort : Foreign);
  if (*first != kFirstLine) return problem(Foreign);
  const auto version = lines.next();
  if (!version) return problem(CutShort);
  if (const auto v = valuesOf(*version, "version", 1); !v)
    return problem(BadLine, lines.number());
  else if ((*v)[0] != kSavedMatchVersion && (*v)[0] != kSavedHandVersion)
    return problem(OtherVersion);
  const bool mayHoldHand = (*version == "version " + std::to_string(kSavedHandVersion));

  m.savedAt = take("saved", 1, 0, kLastSavedTime)[0];
  m.gameNumber = static_cast<int>(take("game", 1, 1, 3)[0]);
  m.handNumber = static_cast<int>(take("hand", 1, 1, kMaxSavedHand)[0]);
  m.dealer = static_cast<int>(take("dealer", 1, 1, 2)[0]);
  m.leadIndex = static_cast<int>(take("lead", 1, 0, 12)[0]);
  const auto deal = take("deal", 32, 1, 32);
  for (int i = 1; i <= 32; ++i) m.dealtPack[i] = static_cast<std::int16_t>(deal[i - 1]);
  if (!failed && !isPack(m.dealtPack)) failed = Problem{BadLine, lines.number()};  // a card twice
  for (int g = 1; g <= 3; ++g) {
    const auto s = take("scores", 3, 0, 999);
    if (!failed && s[0] != g) failed = Problem{BadLine, lines.number()};
    m.gameScores[g] = {0, static_cast<std::int16_t>(s[1]), static_cast<std::int16_t>(s[2])};
  }
  const auto w = take("winners", 3, 0, 2);
  for (int g = 1; g <= 3; ++g) m.gameWinners[g] = static_cast<std::uint8_t>(w[g - 1]);
  const auto honors = take("honors", 2, 0, 32767), tricks = take("tricks", 2, 0, 32767);
  const auto sheet = take("sheet", 2, 0, 0xFFFFFF);  // a black text is 0
  if (failed) return problem(failed->what, failed->line);
  for (int p = 1; p <= 2; ++p) {
    m.honorsSoFar[p] = static_cast<std::int16_t>(honors[p - 1]);
    m.trickPointsSoFar[p] = static_cast<std::int16_t>(tricks[p - 1]);
  }
  if (sheet[0] < 100 || sheet[0] > 10000) return problem(OutOfRange, lines.number());
  m.sheetFontSize = static_cast<double>(sheet[0]) / 100;
  m.sheetForeColor = static_cast<std::uint32_t>(sheet[1]);

  std::optional<std::array<std::string, 3>> names;
  SavedMatchProblem handProblem = None;
  int handLine = 0;
  for (;;) {
    const auto line = lines.next();
    if (!line) return problem(CutShort);
    if (*line == "end") break;
    if (mayHoldHand && line->substr(0, 7) == "inhand ") {
      m.hand = readHand(*line, lines, handLine);
      if (!m.hand) handProblem = BadLine;
      std::optional<std::string_view> rest = lines.next();  // the hand's lines end the file
      while (rest && *rest != "end") rest = lines.next();
      if (!rest) return problem(CutShort);
      if (m.hand && lines.number() != handLine + 1) {  // more lines than a hand has
        handProblem = BadLine;
        handLine += 1;
        m.hand.reset();
      }
      break;
    }
    if (line->substr(0, 6) == "name1 ") {
      const auto second = lines.next();
      if (!second) return problem(CutShort);
      if (second->substr(0, 6) != "name2 ") return problem(BadLine, lines.number());
      names = {"", std::string(line->substr(6)), std::string(second->substr(6))};
      if (!plainName((*names)[1])) return problem(BadLine, lines.number() - 1);
      if (!plainName((*names)[2])) return problem(BadLine, lines.number());
      continue;
    }
    const auto v = valuesOf(*line, "column", 19);
    if (!v || !names) return problem(BadLine, lines.number());
    const auto& n = *v;
    if (!within(n[0], 1, 3) || !within(n[1], 1, kMaxSavedHand) || !within(n[2], 0, 1))
      return problem(OutOfRange, lines.number());
    SheetColumn c;
    c.game = static_cast<int>(n[0]);
    c.hand = static_cast<int>(n[1]);
    c.replayed = n[2] == 1;
    for (int p = 1; p <= 2; ++p)
      for (int r = 1; r <= 8; ++r) {
        const long long value = n[static_cast<std::size_t>(3 + 8 * (p - 1) + r - 1)];
        if (!within(value, 0, 999)) return problem(OutOfRange, lines.number());
        c.rows[p][r] = static_cast<std::int16_t>(value);
      }
    if (!rowsHold(c.rows)) return problem(DoesNotAddUp);
    c.names = *names;
    m.columns.push_back(std::move(c));
  }
  if (!lines.atEnd()) return problem(BadLine, lines.number() + 1);
  if (m.columns.empty() && handProblem != None) return problem(handProblem, handLine);  // nothing else to take up
  MatchOutcome last = MatchOutcome::Undecided;
  if (!addsUp(m, last)) return problem(DoesNotAddUp);
  if (m.hand && !handFollows(m, last)) {
    if (m.columns.empty()) return problem(DoesNotAddUp);
    m.hand.reset();
    handProblem = DoesNotAddUp;
    handLine = 0;
  }
  SavedMatchReading reading{std::nullopt, None, 0, handProblem, handLine, {}};
  if (m.hand) {
    reading.handFault = recordFault(*m.hand);
    if (reading.handFault) {  // the hand goes on from its deal
      SavedHand fresh;
      fresh.gameNumber = m.hand->gameNumber;
      fresh.handNumber = m.hand->handNumber;
      fresh.dealer = m.hand->dealer;
      fresh.replay = m.hand->replay;
      fresh.leadIndex = m.hand->leadIndex;
      fresh.pack = m.hand->pack;
      m.hand = fresh;
    }
  }
  reading.match = std::move(m);
  return reading;
}

std::vector<SheetColumn> withoutReplacedColumns(const std::vector<SheetColumn>& columns) {
  std::vector<SheetColumn> out;
  for (const SheetColumn& c : columns) {
    if (c.replayed && !out.empty()) out.pop_back();
    out.push_back(c);
    out.back().replayed = false;
  }
  return out;
}

}  // namespace rov
