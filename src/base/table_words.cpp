// Each text with a rank is a whole phrase per rank, not a rank's word pasted in:
// Italian writes "alla Donna" but "al Re", and "Tris di Donne" with the plural.
#include "base/table_words.h"

#include <array>

namespace rov {

namespace {

struct RankPhrases {
  const char* name;  // the card's own rank word: "Queen of Hearts"
  const char* to;    // after a straight's length
  const char* tris;
  const char* poker;
};

// By rank number: 1 the Ace, 7..13 Seven..King; the design's own rank words.
const std::array<RankPhrases, 14> kRankPhrases = [] {
  std::array<RankPhrases, 14> p{};
  p.fill({"", "", "", ""});
  p[1] = {QT_TRANSLATE_NOOP("rov", "Ace"), QT_TRANSLATE_NOOP("rov", " to Aces"),
          QT_TRANSLATE_NOOP("rov", "Tris of Aces"), QT_TRANSLATE_NOOP("rov", "Poker of Aces")};
  p[7] = {QT_TRANSLATE_NOOP("rov", "Seven"), QT_TRANSLATE_NOOP("rov", " to Seven"),
          QT_TRANSLATE_NOOP("rov", "Tris of Seven"), QT_TRANSLATE_NOOP("rov", "Poker of Seven")};
  p[8] = {QT_TRANSLATE_NOOP("rov", "Eight"), QT_TRANSLATE_NOOP("rov", " to Eight"),
          QT_TRANSLATE_NOOP("rov", "Tris of Eight"), QT_TRANSLATE_NOOP("rov", "Poker of Eight")};
  p[9] = {QT_TRANSLATE_NOOP("rov", "Nine"), QT_TRANSLATE_NOOP("rov", " to Nine"),
          QT_TRANSLATE_NOOP("rov", "Tris of Nine"), QT_TRANSLATE_NOOP("rov", "Poker of Nine")};
  p[10] = {QT_TRANSLATE_NOOP("rov", "Ten"), QT_TRANSLATE_NOOP("rov", " to Ten"),
           QT_TRANSLATE_NOOP("rov", "Tris of Ten"), QT_TRANSLATE_NOOP("rov", "Poker of Ten")};
  p[11] = {QT_TRANSLATE_NOOP("rov", "Jack"), QT_TRANSLATE_NOOP("rov", " to Jack"),
           QT_TRANSLATE_NOOP("rov", "Tris of Jack"), QT_TRANSLATE_NOOP("rov", "Poker of Jack")};
  p[12] = {QT_TRANSLATE_NOOP("rov", "Queen"), QT_TRANSLATE_NOOP("rov", " to Queen"),
           QT_TRANSLATE_NOOP("rov", "Tris of Queen"), QT_TRANSLATE_NOOP("rov", "Poker of Queen")};
  p[13] = {QT_TRANSLATE_NOOP("rov", "King"), QT_TRANSLATE_NOOP("rov", " to King"),
           QT_TRANSLATE_NOOP("rov", "Tris of King"), QT_TRANSLATE_NOOP("rov", "Poker of King")};
  return p;
}();

const RankPhrases& phrasesOf(CardId card) { return kRankPhrases[ValCarta(card)]; }

}  // namespace

std::string declarationWord(const Translator& t, int code) {
  return t.translated(declarationWords[static_cast<std::size_t>(code)].data());
}

std::string gameName(const Translator& t, int game) {
  return t.translated(gameNames[static_cast<std::size_t>(game)].data());
}

std::string suitName(const Translator& t, int suit) {
  return suit >= 1 && suit <= 4 ? t.translated(suitNames[static_cast<std::size_t>(suit)].data()) : std::string();
}

std::string rankName(const Translator& t, CardId card) {
  return card >= 1 && card <= kCards ? t.translated(phrasesOf(card).name) : std::string();
}

std::string cardName(const Translator& t, CardId card) {
  if (card < 1 || card > kCards) return {};
  return fillPattern(t.translated(QT_TRANSLATE_NOOP("rov", "%1 of %2")), {rankName(t, card), suitName(t, Seme(card))});
}

std::string withNumber(const Translator& t, const char* pattern, int n) {
  return fillPattern(t.translated(pattern), {std::to_string(n)});
}

std::string straightText(const Translator& t, const char* pattern, int length, CardId top) {
  return withNumber(t, pattern, length) + t.translated(phrasesOf(top).to);
}

std::string setText(const Translator& t, int count, CardId card) {
  const RankPhrases& p = phrasesOf(card);
  return t.translated(count == 4 ? p.poker : p.tris);
}

std::string honorsText(const Translator& t, int points) {
  return t.translatedCount(QT_TRANSLATE_N_NOOP("rov", "%n honors"), points);
}

}  // namespace rov
