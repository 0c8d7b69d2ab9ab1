// The scenes of "How to play here": moments of real hands from fixed packs,
// played off-stage by the game's own driver and procedures on a virtual clock,
// so the pictures made of them always show what the table shows.
#pragma once

#include <string>

#include "base/controls.h"
#include "base/drawing_list.h"
#include "base/result_sheet_port.h"
#include "base/translatable.h"

namespace rov {

// The table as it stood at one wait for the user: its drawing and its controls.
struct TableScene {
  DrawingList drawing;
  Controls controls;
};

struct HowToScenes {
  TableScene cut;          // the computer's card cut, the pack waiting for the user's click
  TableScene declaration;  // a suit's cards raised, the list waiting for "1^ same suit"
  TableScene exchange;     // after "White": three hand and three pack cards lifted, "OK" waiting
  TableScene answer;       // the computer's declared sum, the user's better suit raised for "Not enough"
  TableScene trick;        // the computer has led, the user must follow suit
  bool complete = false;   // every scene was reached (the result lies on the sheet given)
};

// Plays the scenes' hands with the two names on the table, its texts in the words
// given. The result window's drawing of the answered hand goes onto sheet, as the
// game draws it there.
HowToScenes playHowToScenes(ResultSheetPort& sheet, const std::string& userName, const std::string& computerName,
                            const Translator& words = english());

}  // namespace rov
