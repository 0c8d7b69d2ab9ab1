// The game told in words for a screen reader: the narrator looks at the state whenever
// the game suspends (every pause and every wait) and says what has changed since it last
// looked: the cut and who deals, the deal, each declaration and answer with its values,
// the points, the cards shown, the face-up pack, each card played, who took each trick
// and the tricks each has, the hand's result. It also gives a refusal its reason, and the
// ask keys' answers: the hand by suit, the trick, the scores, the last trick.
// Every sentence is a pattern translated through the table port, so it is in the player's
// language. The narrator decides nothing and changes nothing in the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/announcer_port.h"
#include "base/game.h"

namespace rov {

// What the narrator compares from one look to the next.
struct NarratedState {
  std::string phase;
  int dealer = 0;
  std::array<int, 3> cut{};  // the card each player cut, 0 none
  std::array<std::string, 3> declaration, points;
  std::array<std::uint32_t, 3> shown{};
  bool dealt = false;
  bool packFaceUp = false;
  std::array<int, 3> trick{};  // the cards on the table in the trick
  std::array<int, 3> taken{};  // cards taken (two a trick)
  std::size_t columns = 0;     // hands on the sheet
  bool operator==(const NarratedState&) const = default;
};
NarratedState narratedState(const Game& g);

// The sentences between two looks, in the order they happened.
std::vector<std::string> narrationBetween(const Game& g, const NarratedState& before, const NarratedState& now);

// What was refused and why: an entry of the list (its position), "OK", or a card's place.
enum class Refused { ListEntry, Ok, Card };
std::string refusalReason(const Game& g, Refused what, int entry);

// The ask keys' answers.
std::string spokenHand(const Game& g);    // "Your hand: Hearts: Ace, King, Seven; Clubs: …"
std::string spokenTrick(const Game& g);   // the cards on the table and the suit led
std::string spokenScores(const Game& g);  // the game's scores and the game being played

class Narrator {
 public:
  explicit Narrator(AnnouncerPort& out) : out_(out) {}
  // Looks at the game and says what has changed.
  void follow(const Game& g);
  // A refusal, said as an alert.
  void refused(const Game& g, Refused what, int listPosition = -1);
  // An answer to an ask key, said at once.
  void say(const std::string& sentence) { out_.announce(sentence, false); }
  // The last trick taken in this hand, as the narrator saw it taken.
  std::string lastTrick(const Game& g) const;

 private:
  AnnouncerPort& out_;
  NarratedState seen_;
  std::array<int, 3> lastTrick_{};  // the user's card, the computer's, who took them
};

}  // namespace rov
