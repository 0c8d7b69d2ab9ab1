// The table state, the main window's own: hands, pack, phase, the chosen card,
// the card size and row positions, the options and the declarations' values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/card.h"
#include "base/controls.h"

namespace rov {

// The phases of a hand, in the order a hand passes through them; the click handler acts on them.
inline constexpr const char kDealerChoicePhase[] = "Scelta Cartaro";
inline constexpr const char kDealPhase[] = "Dai Carte";
inline constexpr const char kSelectionPhase[] = "Selezione";
inline constexpr const char kExchangePhase[] = "Scambio Carte";
inline constexpr const char kTrickPhase[] = "Gioco";

// Beside the design's three rates: "Very high", twice as fast as "High".
inline constexpr int kVeryHighRate = 4;
// How many times faster than "Low" a rate plays: 1, 2, 3, and 6 at "Very high".
constexpr int rateFactor(int gameRate) { return gameRate == kVeryHighRate ? 6 : gameRate; }
// Every pause is divided by 10 x the rate's factor: 10 at "Low", 20 "Middle", 30 "High", 60 "Very high".
constexpr float pauseDivisorFor(int gameRate) { return 10.0f * static_cast<float>(rateFactor(gameRate)); }

// A card picture: its identity code, placement mark and the position it was last drawn at.
struct CardPicture {
  std::string code;  // "RRSSVV"
  std::string mark;  // "" or a placement mark (base/card.h)
  double left = kAway, top = kAway;
};

// inputLocked while the table's clicks are ignored (0 while they are taken).
inline constexpr std::int16_t kInputLocked = 100;

struct TableState : Controls {
  std::string phase;             // one of the phases above
  std::int16_t inputLocked = 0;  // kInputLocked: table clicks are ignored
  std::uint8_t chosenCard = 0;
  std::int16_t clickRejected = 0;
  std::array<std::array<std::uint8_t, 33>, 3> hands{};  // (1..2, 1..12 slot), +100 once played
  std::array<std::uint8_t, 9> tablePack{};              // 1..5 pack of five, 6..8 pack of three
  std::array<std::uint8_t, 3> trickCards{};             // (1..2)
  std::array<std::uint8_t, 3> lastTrick{};              // (1..2) the cards of the last trick taken this hand, 0 before
  std::uint8_t trickLeader = 0;
  std::uint8_t trickWinner = 0;
  // The card led to `seat` in the trick under way: the leader's card, 0 when seat leads.
  int ledTo(int seat) const { return seat == trickLeader ? 0 : trickCards[trickLeader]; }
  std::int16_t cutPosition = 20;
  std::array<std::uint8_t, 5> cutRanks{};
  float cardWidth = 0, cardHeight = 0;
  std::array<float, 3> playerPosX{}, playerPosY{};
  std::uint8_t gameRate = 1;  // 1 Low, 2 Middle, 3 High, 4 Very high (written as High in the settings file)
  float pauseDivisor = 10;    // 10 x gameRate
  std::uint8_t cardRustle = 1;
  std::uint8_t reservedSetting = 0;

  std::array<CardPicture, 33> carta;  // (1..32), element 0 has no picture
  CardPicture dorsov;                 // the card back

  // Drawing state of the table surface.
  double fontSize = 8;                 // points
  std::uint32_t foreColor = 0xFFFFFF;  // &HBBGGRR
  // The turn the players' names were last printed for (it gave their colours);
  // -1 while the table shows no names.
  int namesPrintedFor = -1;

  // Declarations.
  std::array<std::uint8_t, 3> declarationCode{};  // (1..2), 0..8
  std::uint8_t selectedCount = 0;
  std::array<std::uint8_t, 3> declaredSum{};
  std::uint8_t declaredSetCard = 0;
  std::uint8_t computerSuit = 0;
  std::uint8_t computerSuitCount = 0;
  // The straight the computer declared: its length and top card, its suit in computerSuit.
  std::uint8_t computerRunLength = 0;
  std::uint8_t computerRunTop = 0;
  std::uint8_t setSizeSought = 0;
  std::array<std::uint8_t, 3> setCount{};
  std::array<std::uint8_t, 5> suitTotal{}, suitCount{}, runLength{}, runTop{};
  std::uint8_t bestRunSuit = 0;
  std::uint8_t sumThreshold = 41;

  // Exchange: the "OK" click is recorded here and carried out by the waiting exchange.
  bool exchangeConfirmRequested = false;

  // Trick play: position in the computer's lead order, kept for the whole run.
  std::uint8_t leadIndex = 0;

  // The computer that decides: 0 "Classic", the computer as designed, or 1 "Expert".
  std::uint8_t computerPlayer = 0;
  bool expertInHand = false;    // the Expert has played a card of this hand
  std::uint32_t hintCards = 0;  // the hint's cards, outlined until the user acts (bit c - 1)
  bool hintPlanned = false;     // the demo has shown its next choice as a hint
  bool hintAsked = false;       // the demo waits for the hint of its next choice
  std::string hintReason;       // why the hint chose so, for the guidance line, until the user acts
  bool demoPlaying = false;     // the demo plays the user's seat: its hands count apart in the statistics
  bool demoInMatch = false;     // the demo has played in this match: it is not the user's to keep
  // Beside the design: the line under the table that says what the game waits for (on by
  // default), and the cards and list entries the rules forbid shown greyed (off by default).
  bool showGuidance = true;
  bool playableCards = false;
  // Beside the design too: cards jump to their places (off by default), and the game
  // scores in a strip under the table (on by default).
  bool skipAnimations = false;
  bool showScore = true;
  bool trickCounts = false;  // the tricks each player has taken, left of the names (off by default)
  bool speakGame = false;    // the program says the game aloud itself (off by default)
  // What both players have seen this hand beyond the cards played: the cards of each
  // player's hand laid face up (bit c - 1) and the suits each did not follow (bit s - 1).
  std::array<std::uint32_t, 3> shownCards{};
  std::array<std::uint8_t, 3> voidSuits{};
};

}  // namespace rov
