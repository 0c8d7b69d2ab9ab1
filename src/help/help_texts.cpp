// The texts of the help screens. The help messages are kept as tables of lines with the
// separator that follows each, because the boxes show them exactly as written, blanks and all.
#include "help/help_texts.h"

#include "base/translatable.h"

#include <array>
#include <cstddef>
#include <span>

namespace rov {

namespace {

constexpr std::string_view kCr = "\r";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kCrCr = "\r\r";  // leaves an empty line in a message box

struct HelpLine {
  const char* text;  // marked for the translators
  std::string_view separator;
};

std::string joinLines(const Translator& t, std::span<const HelpLine> lines) {
  std::string text;
  for (const HelpLine& line : lines) {
    text += t.translated(line.text);
    text += line.separator;
  }
  return text;
}

// One entry per line of the rules box; an empty entry is the blank line between paragraphs.
constexpr const char* kRulesLines[] = {
    QT_TRANSLATE_NOOP("rov",
                      "The Rovagnolo is played with 32 French cards: Ace, King, Queen, Jack, Ten, Nine, Eight "
                      "and Seven in each of the four suits. Their value decreases in this order, from the Ace "
                      "down to the Seven. In the declarations the Ace counts 11 points, King, Queen and Jack 10 "
                      "each, and the other cards their face value."),
    "",
    QT_TRANSLATE_NOOP("rov",
                      "One player is the dealer. He deals 12 covered cards to each player, then lays the "
                      "remaining 8 on the table as a pack of 5 covered cards over the other 3. The players sort "
                      "their cards by suit. The other player is the adversary of the dealer. After every hand "
                      "the deal passes to the other player."),
    "",
    QT_TRANSLATE_NOOP("rov",
                      "Before the play the adversary of the dealer makes a declaration and the dealer answers "
                      "it. The declarations are, in order, \"White\" and the \"First\", \"Second\" and "
                      "\"Third\" of \"Honors\"; in each hand the adversary chooses one of them. For each, the "
                      "players compare their cards and mark the scores as told below."),
    "",
    QT_TRANSLATE_NOOP("rov",
                      "Then the play begins. The adversary of the dealer plays a card. The dealer must answer "
                      "in the same suit whenever he can and try to take; with no card of that suit he may play "
                      "any card, but it cannot take. The higher card of the suit always wins the trick, and the "
                      "winner marks a point. The adversary leads all twelve tricks of the hand. The last trick "
                      "is worth 2 points; they always go to the adversary of the dealer."),
    "",
    QT_TRANSLATE_NOOP("rov",
                      "At the end of the hand the player who has taken more than 12 cards gains \"the cards\", "
                      "10 points. Who makes all the tricks marks 40 points. A player who reaches 30 points with "
                      "the tricks while the other is still at 0 says \"picca\" and marks 30 more. A player who "
                      "totals exactly 30 points with the declarations while the other is still at 0 with the "
                      "tricks says \"ripicca\" and marks 60 more. Both counts run over the whole match."),
    "",
    QT_TRANSLATE_NOOP("rov",
                      "The first to gain 150 points or more wins, as long as the two scores differ. Normally "
                      "\"Game\", \"Return Game\" and \"Final Game\" are played; the Final Game is needed only "
                      "when the first two are won by different players, and it is won by the first to gain 220 "
                      "points or more."),
    "",
    QT_TRANSLATE_NOOP("rov", "WHITE"),
    QT_TRANSLATE_NOOP("rov",
                      "A player whose hand holds no face cards (no Jack, Queen or King; the Ace is not a face "
                      "card) can declare \"White\". The adversary declares it, shows his cards and marks 10 "
                      "points; then he discards 1 to 5 cards and replaces them with cards of the pack of 5. The "
                      "dealer may then also declare \"White\" and mark 10 points before exchanging, but he may "
                      "not take the cards discarded by the adversary: he takes what is left of the pack of 5 "
                      "or, if nothing is left, he is limited to the pack of 3. A dealer who holds face cards "
                      "answers \"Ok\"."),
    "",
    QT_TRANSLATE_NOOP("rov", "FIRST OF HONORS: THE SAME SUIT"),
    QT_TRANSLATE_NOOP("rov",
                      "The adversary adds up the points of his strongest suit (Ace 11; King, Queen and Jack 10; "
                      "the others their face value) and declares the sum, for example 45, without naming the "
                      "suit. The dealer answers:"),
    QT_TRANSLATE_NOOP("rov",
                      "\"Ok\" if he has no suit with a higher sum: the adversary shows the cards of his suit "
                      "and marks 1 point for each of them;"),
    QT_TRANSLATE_NOOP("rov",
                      "\"Equal\" if he has a suit with the same sum: both players show their suit and nobody "
                      "marks;"),
    QT_TRANSLATE_NOOP("rov",
                      "\"Not enough\" if he has a suit with a higher sum: the dealer shows his suit and marks 1 "
                      "point for each of its cards."),
    "",
    QT_TRANSLATE_NOOP("rov", "SECOND OF HONORS: THE STRAIGHT"),
    QT_TRANSLATE_NOOP("rov",
                      "A straight is a run of cards of one suit that follow each other in the order Seven, "
                      "Eight, Nine, Ten, Jack, Queen, King; the Ace does not join a straight. The adversary "
                      "declares the length of his longest straight and its highest card, for example \"four to "
                      "the King\", which means King, Queen, Jack and Ten of one suit. The dealer answers "
                      "\"Ok\", \"Equal\" or \"Not enough\". Who holds the longer straight shows it and marks: 3 "
                      "cards 3 points, 4 cards 4, 5 cards 5, 6 cards 16, 7 cards 17 (the 18 points of 8 cards "
                      "cannot be reached without the Ace). Between two straights of equal length the one with "
                      "the higher top card wins; if the top cards are equal too, it is a draw and nobody marks. "
                      "Only the straight that wins is marked; other straights in the same hand bring no points."),
    "",
    QT_TRANSLATE_NOOP("rov", "THIRD OF HONORS: TRIS OR POKER"),
    QT_TRANSLATE_NOOP("rov",
                      "A tris is three cards of the same value, a poker four, made of cards above the Nine: "
                      "Tens, Jacks, Queens, Kings or Aces. The adversary declares whether he holds a tris or a "
                      "poker, without saying of which cards. The dealer says \"Ok\" if he has no such "
                      "arrangement, otherwise \"Show\". The adversary always shows his cards. A poker is worth "
                      "14 points, a tris 3, and a poker beats a tris. If both players hold the same "
                      "arrangement, the one of higher value wins and marks the points."),
};

constexpr const char* kDealerTitle = QT_TRANSLATE_NOOP("rov", "DECLARATIONS OF Dealer");

constexpr HelpLine kAdversaryLines[] = {
    {QT_TRANSLATE_NOOP("rov", "The adversary of Dealer, the first to play, can declare:"), kCr},
    {QT_TRANSLATE_NOOP("rov", "'White'        - He does not have any face cards in hand. Shows the cards. "), kCrLf},
    {QT_TRANSLATE_NOOP("rov", "Marks 10 points. Swaps the cards with 5 cards pack."), kCrCr},
    {QT_TRANSLATE_NOOP("rov",
                       "'1^ of Honors' - Choose the more strong suit. Declare the sum of the points without "
                       "specifying the suit"),
     kCrCr},
    {QT_TRANSLATE_NOOP("rov", "'2^ of Honors' - Declare a straight specifying the higher card Ex: 4 to Queen"), kCrCr},
    {QT_TRANSLATE_NOOP("rov",
                       "'3^ of Honors' - Declare Tris or Poker with cards superior to 9 without specifying the "
                       "value of the cards"),
     kCrCr},
    {QT_TRANSLATE_NOOP("rov", "Ace = 11"), kCr},
    {QT_TRANSLATE_NOOP("rov", "King, Queen and Jack = 10"), kCr},
    {QT_TRANSLATE_NOOP("rov", "7, 8, 9, 10 = nominal value"), kCr},
};

constexpr HelpLine kDealerWhiteLines[] = {
    {QT_TRANSLATE_NOOP("rov", "If the adversary declared: White,"), kCr},
    {QT_TRANSLATE_NOOP("rov", "the Dealer can declare White he too and marks 10 points. "), kCr},
    {QT_TRANSLATE_NOOP("rov", "He can swap cards but cannot take those discarded from the adversary"), kCr},
    {QT_TRANSLATE_NOOP("rov", "he can take the remaining of the first 5 cards pack: if there are not any, "), kCr},
    {QT_TRANSLATE_NOOP("rov", "he must be limited to the 3 cards pack. "), kCr},
};

constexpr HelpLine kDealerSuitLines[] = {
    {QT_TRANSLATE_NOOP("rov", "1^ Declaration di Honors"), kCr},
    {QT_TRANSLATE_NOOP("rov", "The Dealer can replay:"), kCr},
    {QT_TRANSLATE_NOOP("rov", "  -Ok: if he does not have cards of a single suit whose sum is higher."), kCrLf},
    {QT_TRANSLATE_NOOP("rov", "   The adversary shows the cards of prechosen suit and marks 1 point for each card"),
     kCr},
    {QT_TRANSLATE_NOOP("rov",
                       "  -Equal : if he has cards of a single suit whose sum is equal to that one declared from "
                       "the adversary. ."),
     kCrLf},
    {QT_TRANSLATE_NOOP("rov", "   Both players show the cards of prechosen suit and nobody marks points."), kCr},
    {QT_TRANSLATE_NOOP("rov", "  -Not enough: he has cards of a single suit whose sum is higher"), kCrCr},
    {QT_TRANSLATE_NOOP("rov", "Ace = 11"), kCr},
    {QT_TRANSLATE_NOOP("rov", "King, Queen and Jack = 10"), kCr},
    {QT_TRANSLATE_NOOP("rov", "7, 8, 9, 10 = nominal value"), kCrCr},
};

constexpr HelpLine kDealerStraightLines[] = {
    {QT_TRANSLATE_NOOP("rov", "2^ Declaration of Honors"), kCr},
    {QT_TRANSLATE_NOOP("rov", "The Dealer can only replay: 'Ok' or 'Equal' or ' Not enough'."), kCr},
    {QT_TRANSLATE_NOOP("rov", "Who has the longer straight shows the cards and marks the points :"), kCr},
    {QT_TRANSLATE_NOOP("rov", "   straight of 8 carte = 18 punti"), kCr},
    {QT_TRANSLATE_NOOP("rov", "   straight of 7 carte = 17 punti"), kCr},
    {QT_TRANSLATE_NOOP("rov", "   straight of 6 carte = 16 punti"), kCr},
    {QT_TRANSLATE_NOOP("rov", "   straight of 5 carte =  5 punti"), kCr},
    {QT_TRANSLATE_NOOP("rov", "   straight of 4 carte =  4 punti"), kCr},
    {QT_TRANSLATE_NOOP("rov", "   straight of 3 carte =  3 punti"), kCr},
    {QT_TRANSLATE_NOOP("rov",
                       "Between two Straights  that have the same number of cards wins that one with the higher "
                       "card"),
     kCr},
    {QT_TRANSLATE_NOOP("rov", "If the players are in a draw, nobody marks points"), kCr},
    {QT_TRANSLATE_NOOP("rov",
                       "Who gains this declaration, marks points also for the smaller Straights that has in "
                       "hand. "),
     kCr},
};

constexpr HelpLine kDealerSetLines[] = {
    {QT_TRANSLATE_NOOP("rov", "3^ Declaration of Honors"), kCr},
    {QT_TRANSLATE_NOOP("rov", "The Dealer can only replay: 'Ok' or 'Show'"), kCr},
    {QT_TRANSLATE_NOOP("rov", "In any case the adversary shows the cards"), kCr},
    {QT_TRANSLATE_NOOP("rov", "Tris is worth 3 points"), kCr},
    {QT_TRANSLATE_NOOP("rov", "Poker is worth 14 points"), kCr},
    {QT_TRANSLATE_NOOP("rov",
                       "If the dealer has the same arrangement, wins who has higher value of the cards and marks "
                       "the points"),
     kCr},
};

// Indexed like the "Dealer" menu items `Onori(0..3)`.
constexpr std::array<std::span<const HelpLine>, 4> kDealerTables = {
    std::span<const HelpLine>(kDealerWhiteLines),
    std::span<const HelpLine>(kDealerSuitLines),
    std::span<const HelpLine>(kDealerStraightLines),
    std::span<const HelpLine>(kDealerSetLines),
};

}  // namespace

std::string rulesText(const Translator& t) {
  std::string joined;
  for (std::size_t i = 0; i < std::size(kRulesLines); ++i) {
    if (i > 0) joined += kCrLf;
    if (*kRulesLines[i]) joined += t.translated(kRulesLines[i]);
  }
  return joined;
}

std::string infoText(std::string_view version, int year, const Translator& t) {
  std::string text;
  text += "Rovagnolo ";
  text += version;
  text += " ";
  text += kCrLf;
  text += "versione full screen";
  text += kCrLf;
  text += std::string(20, '-');
  text += kCrLf;
  text += "(c) " + std::to_string(year) + " Ostravel";
  text += kCrLf;
  text += t.translated(QT_TRANSLATE_NOOP("rov", "Free software under the MIT licence"));
  text += kCrLf;
  return text;
}

std::string titleText(const Translator& t) {
  return "    Rovagnolo   \r\n         " + t.translated(QT_TRANSLATE_NOOP("rov", "by")) + "       \r\nOstravel\r\n";
}

HelpMessage adversaryHelp(const Translator& t) {
  return {t.translated(QT_TRANSLATE_NOOP("rov", "DECLARATIONS Adversary of Dealer")), joinLines(t, kAdversaryLines)};
}

HelpMessage dealerHelp(int index, const Translator& t) {
  if (index < 0 || index >= static_cast<int>(kDealerTables.size())) {
    return {t.translated(kDealerTitle),
            fillPattern(t.translated(QT_TRANSLATE_NOOP("rov", "There is no dealer help for item %1.")),
                        {std::to_string(index)})};
  }
  return {t.translated(kDealerTitle), joinLines(t, kDealerTables[static_cast<std::size_t>(index)])};
}

}  // namespace rov
