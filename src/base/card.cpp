// Identity codes and the word tables of the cards.
#include "base/card.h"

#include <cstdio>

#include "base/translatable.h"

namespace rov {

namespace {
int pointValue(int rank) { return rank == 1 ? 11 : (rank >= 10 ? 10 : rank); }
bool valid(CardId c) { return c >= 1 && c <= kCards; }
int positionOf(CardId c) { return (c - 1) % 8 + 1; }
int rankOf(CardId c) { return kRankOfPosition[positionOf(c)]; }
int suitOf(CardId c) { return (c - 1) / 8 + 1; }
}  // namespace

int positionInSuit(CardId c) { return valid(c) ? positionOf(c) : 0; }

std::string identityCode(CardId c) {
  if (!valid(c)) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", rankOf(c), suitOf(c), pointValue(rankOf(c)));
  return buf;
}

CardId cardOf(int rank, int suit) {
  for (int k = 1; k <= 8; ++k)
    if (kRankOfPosition[k] == rank) return 8 * (suit - 1) + k;
  return 0;
}

std::uint8_t ValCarta(CardId VC) { return valid(VC) ? rankOf(VC) : 0; }
std::uint8_t Seme(CardId VC) { return valid(VC) ? suitOf(VC) : 0; }
std::uint8_t Val_Card(CardId VC) { return valid(VC) ? pointValue(rankOf(VC)) : 0; }

bool weaker(CardId a, CardId b) {
  if (Val_Card(a) != Val_Card(b)) return Val_Card(a) < Val_Card(b);
  return ValCarta(a) < ValCarta(b);
}

// Marked for the translators: the table shows them in the user's language (base/table_words.h).
const std::array<std::string_view, 5> suitNames = {
    "", QT_TRANSLATE_NOOP("rov", "Hearts"), QT_TRANSLATE_NOOP("rov", "Diamonds"), QT_TRANSLATE_NOOP("rov", "Clubs"),
    QT_TRANSLATE_NOOP("rov", "Spades")};
const std::array<std::string_view, 14> rankNames = {"",      "Aces",  "Two",  "",    "",     "",      "",
                                                    "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
const std::array<std::string_view, 9> declarationWords = {"",
                                                          QT_TRANSLATE_NOOP("rov", "White"),
                                                          QT_TRANSLATE_NOOP("rov", "1^ same suit"),
                                                          QT_TRANSLATE_NOOP("rov", "2^ straight"),
                                                          QT_TRANSLATE_NOOP("rov", "3^ tris or poker"),
                                                          QT_TRANSLATE_NOOP("rov", "Ok"),
                                                          QT_TRANSLATE_NOOP("rov", "Equal"),
                                                          QT_TRANSLATE_NOOP("rov", "Not enough"),
                                                          QT_TRANSLATE_NOOP("rov", "Show")};
const std::array<std::uint8_t, 9> straightPoints = {0, 0, 0, 3, 4, 5, 16, 17, 18};
const std::array<std::uint8_t, 5> trisPoints = {0, 0, 0, 3, 14};
const std::array<std::string_view, 4> gameNames = {"", QT_TRANSLATE_NOOP("rov", "Game"),
                                                   QT_TRANSLATE_NOOP("rov", "Return game"),
                                                   QT_TRANSLATE_NOOP("rov", "Final game")};

}  // namespace rov
