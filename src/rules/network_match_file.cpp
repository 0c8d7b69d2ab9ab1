// Writing and reading the saved network match, line by line, every value checked.
#include "rules/network_match_file.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "rules/settings_file.h"

namespace rov {

namespace {

constexpr const char* kHeader = "rovagnolo network match ";

std::string stateLine(const char* label, const NetworkMatchState& s) {
  std::ostringstream o;
  o << label << " hands " << s.hands << " audited " << s.audited << " points " << s.pointsMine << ' ' << s.pointsTheirs
    << " dealer " << s.dealer << " game " << s.gameNumber << " hand " << s.handNumber << " scores";
  for (int g = 1; g <= 3; ++g) o << ' ' << s.gameScores[g][1] << ' ' << s.gameScores[g][2];
  o << " winners";
  for (int g = 1; g <= 3; ++g) o << ' ' << s.gameWinners[g];
  o << " sofar " << s.honorsSoFar[1] << ' ' << s.honorsSoFar[2] << ' ' << s.trickPointsSoFar[1] << ' '
    << s.trickPointsSoFar[2];
  return o.str();
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> w;
  std::size_t at = 0;
  while (at <= line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    w.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return w;
}

// A number in lo..hi written as the formatter writes it (no sign but "-", no leading zero).
std::optional<long> number(std::string_view w, long lo, long hi) {
  long v = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || end != w.data() + w.size() || std::to_string(v) != w || v < lo || v > hi)
    return std::nullopt;
  return v;
}

struct Reader {
  NetworkMatchReading out;
  // The match is set only once every line has passed, so a failure leaves it empty.
  bool fail(NetworkMatchProblem p, int line) {
    out.problem = p;
    out.line = line;
    return false;
  }

  // "LABEL hands H audited A points M T dealer D game G hand N scores 6×S winners 3×W
  // sofar H1 H2 T1 T2".
  bool state(std::string_view line, const char* label, int at, NetworkMatchState& s) {
    const auto w = words(line);
    const char* keys[] = {"hands", "audited", "points", "dealer", "game", "hand", "scores", "winners", "sofar"};
    const std::size_t positions[] = {1, 3, 5, 8, 10, 12, 14, 21, 25};
    if (w.size() != 30 || w[0] != label) return fail(NetworkMatchProblem::BadLine, at);
    for (int k = 0; k < 9; ++k)
      if (w[positions[k]] != keys[k]) return fail(NetworkMatchProblem::BadLine, at);
    bool inRange = true;
    const auto take = [&](std::size_t i, long lo, long hi) {
      const auto v = number(w[i], lo, hi);
      inRange = inRange && v.has_value();
      return v.value_or(lo);
    };
    s.hands = static_cast<int>(take(2, 0, kMaxSavedNetworkHands));
    s.audited = static_cast<int>(take(4, 0, s.hands));
    s.pointsMine = take(6, 0, 1000000);
    s.pointsTheirs = take(7, 0, 1000000);
    s.dealer = static_cast<int>(take(9, 1, 2));
    s.gameNumber = static_cast<int>(take(11, 1, 3));
    s.handNumber = static_cast<int>(take(13, 1, kMaxSavedNetworkHands));
    for (int g = 1; g <= 3; ++g)
      for (int p = 1; p <= 2; ++p) s.gameScores[g][p] = static_cast<int>(take(15 + 2 * (g - 1) + (p - 1), 0, 9999));
    for (int g = 1; g <= 3; ++g) s.gameWinners[g] = static_cast<int>(take(21 + g, 0, 2));
    for (int p = 1; p <= 2; ++p) {
      s.honorsSoFar[p] = static_cast<int>(take(25 + p, 0, 99999));
      s.trickPointsSoFar[p] = static_cast<int>(take(27 + p, 0, 99999));
    }
    return inRange || fail(NetworkMatchProblem::OutOfRange, at);
  }
};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string formatNetworkMatch(const SavedNetworkMatch& m) {
  static const char* digits = "0123456789abcdef";
  std::string id;
  for (std::uint8_t b : m.id) {
    id += digits[b >> 4];
    id += digits[b & 15];
  }
  std::ostringstream o;
  o << kHeader << kNetworkMatchVersion << '\n'
    << "id " << id << '\n'
    << "seat " << m.seat << '\n'
    << "other " << m.other << '\n'
    << stateLine("now", m.now) << '\n'
    << (m.before ? stateLine("before", *m.before) : std::string("before none")) << '\n'
    << "end\n";
  return o.str();
}

NetworkMatchReading parseNetworkMatch(std::string_view text) {
  Reader r;
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t nl = text.find('\n', at);
    if (nl == std::string_view::npos) break;  // a last line without its LF: cut short
    lines.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  if (lines.empty() || !lines[0].starts_with(kHeader)) {
    r.fail(text.empty() || std::string_view(kHeader).starts_with(text) ? NetworkMatchProblem::CutShort
                                                                       : NetworkMatchProblem::Foreign,
           1);
    return r.out;
  }
  if (lines[0] != kHeader + std::to_string(kNetworkMatchVersion)) {
    r.fail(NetworkMatchProblem::OtherVersion, 1);
    return r.out;
  }
  if (lines.size() < 7) {
    r.fail(NetworkMatchProblem::CutShort, static_cast<int>(lines.size()) + 1);
    return r.out;
  }
  if (lines.size() > 7 || lines[6] != "end" ||
      text.size() != static_cast<std::size_t>(lines[6].data() - text.data()) + 4) {
    r.fail(NetworkMatchProblem::BadLine, lines.size() > 7 ? 8 : 7);
    return r.out;
  }
  SavedNetworkMatch m;
  const std::string_view id = lines[1];
  if (!id.starts_with("id ") || id.size() != 3 + 32) {
    r.fail(NetworkMatchProblem::BadLine, 2);
    return r.out;
  }
  for (int i = 0; i < 16; ++i) {
    const int hi = hexValue(id[3 + 2 * i]), lo = hexValue(id[4 + 2 * i]);
    if (hi < 0 || lo < 0) {
      r.fail(NetworkMatchProblem::BadLine, 2);
      return r.out;
    }
    m.id[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  if (lines[2] != "seat 1" && lines[2] != "seat 2") {
    r.fail(lines[2].starts_with("seat ") ? NetworkMatchProblem::OutOfRange : NetworkMatchProblem::BadLine, 3);
    return r.out;
  }
  m.seat = lines[2][5] - '0';
  if (!lines[3].starts_with("other ") || nameProblem(lines[3].substr(6)) != NameProblem::None) {
    r.fail(lines[3].starts_with("other ") ? NetworkMatchProblem::OutOfRange : NetworkMatchProblem::BadLine, 4);
    return r.out;
  }
  m.other = std::string(lines[3].substr(6));
  if (!r.state(lines[4], "now", 5, m.now)) return r.out;
  if (lines[5] != "before none") {
    NetworkMatchState b;
    if (!r.state(lines[5], "before", 6, b)) return r.out;
    if (b.hands + 1 != m.now.hands) {
      r.fail(NetworkMatchProblem::OutOfRange, 6);
      return r.out;
    }
    m.before = b;
  }
  r.out.match = m;
  return r.out;
}

}  // namespace rov
