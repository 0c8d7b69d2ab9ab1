// Card placement and drawing on the table: the two hands, the names, the marks.
#pragma once

#include <array>
#include <string>

#include "base/game.h"

namespace rov {

void Ridisegno_Carte(Game& g);
void Ridisegno_Dorsi(Game& g);
void Posiziona_Players(Game& g);
// A name as the table prints it: whole where it fits between its place and the table's
// right edge, else cut with "…" so that it does.
std::string fittedName(const Game& g, const std::string& name);
// After the names changed: the names on the table, where there are any, printed again
// in the colours they had, the old names' places cleared first. The table's font
// size and colour stay as they were for the procedure that is waiting.
void reprintPlayers(Game& g, const std::array<std::string, 3>& oldNames);
// Clears the whole table.
void clearTable(Game& g);
std::string Etichetta(const Game& g, int VC);
// The placement marks of the cards at pack positions 1..8.
std::array<std::string, 9> packMarks(const Game& g);

// Top-left corners of the places on the table: the game, the automatic player and the
// tests all take them from here.
double slotX(const Game& g, int s);  // slot s = 1..12 of either row
double rowLeft(const Game& g);       // both rows: slot 1's left edge ...
double rowRight(const Game& g);      // ... and slot 12's right edge, six card widths either side of the centre
double userRowY(const Game& g);      // top of the user's row
inline constexpr double kComputerRowY = 10;
double packLeft(const Game& g);  // left edge of both pack rows
double packUpperY(const Game& g);
double packLowerY(const Game& g);
double trickLeft(const Game& g);  // both cards of a trick
double userTrickTop(const Game& g);
double computerTrickTop(const Game& g);
double centralPackLeft(const Game& g);  // the covered pack of the dealer choice
double centralPackTop(const Game& g);
// Where pack position k (1..8) lies.
double packX(const Game& g, int k);
double packRowY(const Game& g, int k);
// A selected card stands kLift units above its row; a card counts as lifted once its
// top lies more than kLiftedBeyond units off its row's top.
inline constexpr double kLift = 20;
inline constexpr double kLiftedBeyond = 5;
// Whether card (1..32; any other value: false) lies lifted out of the row whose top is rowTop.
bool liesLifted(const Game& g, int card, double rowTop);
// The place of the "Select" prompt of the declarations, cleared by the next selection click.
inline constexpr double kSelectLeft = 20, kSelectTop = 530, kSelectRight = 80, kSelectBottom = 550;
// Text origins of the players' names.
double nameLeft(const Game& g);
double userNameTop(const Game& g);
double computerNameTop(const Game& g);

// Paints card c face up at (x, y) and records the position as the card's.
void placeCard(Game& g, int c, double x, double y);
void eraseRect(Game& g, double x1, double y1, double x2, double y2);
// A refused card's sign to the eye, beside the beep: its place as last drawn flashes.
void flashCard(Game& g, int c);
// All 32 pictures off the table.
void putCardsAway(Game& g);

}  // namespace rov
