// The card model: numbering, identity codes, decoding and the strength order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rov {

// A card is named by its CardId 1..32: Hearts 1..8, Diamonds 9..16, Clubs 17..24,
// Spades 25..32, and within a suit Ace, Seven, Eight, Nine, Ten, Jack, Queen, King.
// 0 means no card; a card played from a hand is kept in its slot as CardId + 100.
using CardId = int;
inline constexpr int kCards = 32;
inline constexpr int kPlayed = 100;
// True when a hand slot's value is a card still in the hand (not played, not empty).
constexpr bool inHand(int slotValue) { return slotValue >= 1 && slotValue <= kCards; }

enum Suit : int { Hearts = 1, Diamonds = 2, Clubs = 3, Spades = 4 };
// Rank numbers, as ValCarta gives them and cardOf takes them.
enum Rank : int { Ace = 1, Seven = 7, Eight, Nine, Ten, Jack, Queen, King };

// Rank numbers of the identity code: the Ace is 1, Seven..King are 7..13.
inline constexpr std::array<int, 9> kRankOfPosition = {0, 1, 7, 8, 9, 10, 11, 12, 13};

// The six-digit identity code "RRSSVV" (rank, suit, point value) of a card; "" for 0.
std::string identityCode(CardId c);

// A card's place within its suit, 1..8: Ace, Seven, Eight, Nine, Ten, Jack, Queen, King; 0 for no card.
int positionInSuit(CardId c);

// The CardId of a rank (1, 7..13) in a suit (1..4).
CardId cardOf(int rank, int suit);

// Decoding: each accepts 0 (no card) and then returns 0.
std::uint8_t ValCarta(CardId VC);  // rank number
std::uint8_t Seme(CardId VC);      // suit number
std::uint8_t Val_Card(CardId VC);  // point value: 11 Ace, 10 Ten..King, face value otherwise

// Placement marks: where a card lies, or (for a card discarded into the pack) whose it was.
inline constexpr const char kUserMark[] = "1";         // the user's hand
inline constexpr const char kComputerMark[] = "2";     // the computer's hand
inline constexpr const char kPackOfFiveMark[] = "M";   // the table's pack of five, as dealt
inline constexpr const char kPackOfThreeMark[] = "m";  // the table's pack of three, as dealt
inline constexpr const char kPickedMark[] = "S";       // a pack card the user picks in an exchange

// A player's row of cards as the table state holds it: slots 1..12, a played card +100;
// slot 0 and the slots above 12 hold no card.
using HandRow = std::array<std::uint8_t, 33>;
// The eight cards left on the table: 1..5 the pack of five, 6..8 the pack of three.
using PackRow = std::array<std::uint8_t, 9>;
// One entry per suit, 1..4; entry 0 unused.
using SuitTable = std::array<std::uint8_t, 5>;

// Strength within a suit: point value first, then rank. True when a is weaker than b.
bool weaker(CardId a, CardId b);

// Word tables shown in the declaration texts and messages (base/table_words.h
// puts them in the user's language and holds the phrases with a rank).
extern const std::array<std::string_view, 5> suitNames;         // 1..4
extern const std::array<std::string_view, 14> rankNames;        // by rank number, as the boxes write them
extern const std::array<std::string_view, 9> declarationWords;  // 1..8, by declaration code
extern const std::array<std::uint8_t, 9> straightPoints;        // 3..8
extern const std::array<std::uint8_t, 5> trisPoints;            // 3..4
extern const std::array<std::string_view, 4> gameNames;         // 1..3

// The declaration codes: a player's declarationCode, and the index of its word in
// declarationWords; the list shows the words in this order, so the values must not change.
struct Declaration {
  enum Code : std::uint8_t { None = 0, White, SameSuit, Straight, TrisOrPoker, Ok, Equal, NotEnough, Show };
};
// The declaration list shows declarationWords(1..8) at positions 0..7.
inline constexpr int listPosition(int code) { return code - 1; }
inline constexpr int codeAtListPosition(int position) { return position + 1; }

}  // namespace rov
