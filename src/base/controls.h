// The controls the game shows and moves on the table, and the state of the
// menu items, as plain data. The game writes them; the window shows them as
// they stand whenever the game waits and after every handler.
//
// The defaults are the window's design: sizes of the design (in twips) taken
// into table units at the designed window size, fonts of 8 points.
#pragma once

#include <array>
#include <string>

#include "base/units.h"

namespace rov {

inline constexpr double kAway = 2500;  // a position outside the 800 x 600 table

// A box on the table, in table units; font size in table units too.
struct Box {
  double left = kAway, top = kAway, width = 0, height = 0;
  bool visible = false;
  std::string text;
  double fontSize = designFontUnits(8);
};

struct ListBox : Box {
  std::array<std::string, 8> entries;  // list positions 0..7
  int selected = -1;                   // -1: no entry selected
};

constexpr Box designBox(double widthTwips, double heightTwips) {
  Box b;
  b.width = designUnitsX(widthTwips);
  b.height = designUnitsY(heightTwips);
  return b;
}

inline ListBox designList() {
  ListBox l;
  l.width = designUnitsX(1320);
  l.height = designUnitsY(1584);
  l.visible = true;  // shown wherever it stands; off the table while no choice is awaited
  return l;
}

inline Box designOk() {
  Box b = designBox(372, 288);
  b.text = "OK";
  return b;
}

// A menu item's check mark and enabled state.
struct MenuItem {
  bool checked = false;
  bool enabled = true;
};

// The menu items whose state the game sets; arrays are indexed as the items.
struct Menus {
  MenuItem menu_TxtItaliano;                    // "English"
  std::array<MenuItem, 5> velocita_gioco;       // (1..4) "Low", "Middle", "High", "Very high"
  std::array<MenuItem, 2> menu_card_rustle;     // (0..1) "No", "Yes"
  std::array<MenuItem, 2> menu_computer;        // (0..1) "Classic", "Expert"
  MenuItem menu_show_guidance;                  // "Show guidance"
  MenuItem menu_playable_cards;                 // "Playable cards"
  MenuItem menu_skip_animations;                // "Skip animations"
  MenuItem menu_show_score;                     // "Show the score on the table"
  MenuItem menu_trick_counts;                   // "Tricks taken beside the names"
  MenuItem menu_speak;                          // "Speak the game"
  MenuItem nomusic;                             // (0) "None"
  MenuItem all;                                 // (0) "MODO SEQUENZIALE"
  std::array<MenuItem, 18> canzoni;             // (1..17) the pieces
  std::array<std::string, 18> canzoniCaptions;  // (1..17) each piece's title; empty ones are not shown
};

struct Controls {
  std::array<Box, 3> TxtPlayer{Box{}, designBox(2280, 300), designBox(2280, 300)};  // (1..2) declaration boxes
  std::array<Box, 3> TxtPoint{Box{}, designBox(1800, 300), designBox(1800, 300)};   // (1..2) points boxes
  ListBox List1 = designList();                                                     // the declaration list
  Box LblOK = designOk();                                                           // "OK" of the user's exchange
  Box testo;        // the title box, sized by the dealer choice
  Box TxtItaliano;  // the rules text
  Box Text3;        // the information box
  Menus menus;
};

}  // namespace rov
