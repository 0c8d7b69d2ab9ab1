// The controls the game shows and moves on the table, as plain data. The game
// writes them; the window shows them as they stand whenever the game waits.
#pragma once

#include <array>
#include <string>

namespace rov {

inline constexpr double kAway = 2500;  // a position outside the 800 x 600 table

// A box on the table, in table units; font size in table units too.
struct Box {
  double left = kAway, top = kAway, width = 0, height = 0;
  bool visible = false;
  std::string text;
  double fontSize = 10;
};

struct ListBox : Box {
  std::array<std::string, 8> entries;  // list positions 0..7
  int selected = -1;                   // -1: no entry selected
};

struct Controls {
  std::array<Box, 3> TxtPlayer;  // (1..2) declaration boxes
  std::array<Box, 3> TxtPoint;   // (1..2) points boxes
  ListBox List1;                 // the declaration list
  Box LblOK;                     // "OK" of the user's exchange
  Box testo;                     // the title box
  Box TxtItaliano;               // the rules text
  Box Text3;                     // the information box
};

}  // namespace rov
