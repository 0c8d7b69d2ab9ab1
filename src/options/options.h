// The two option menus and the settings file behind them: the game rate, which
// scales every pause, and the card sound. The settings are read once at
// start-up and written whole after every choice.
#pragma once

#include "base/game.h"
#include "rules/settings_file.h"

namespace rov {

// Reads "rovaset.osv" into gameRate, reservedSetting, cardRustle and the names.
// What is missing or out of range falls back to kDefaultSettings (one line on
// the report) and the file is written again; the game never stops for it.
void Set_Read(Game& g);
// Writes the five values whole; a file that cannot be written is reported and the game goes on.
void Set_Write(Game& g);

// Start-up's step after Set_Read: pauseDivisor and the check marks of both menus.
void applySettings(Game& g);

// "&Options" > "&Game rate" > Index 1 "Low", 2 "Middle", 3 "High".
void velocita_gioco_Click(Game& g, int Index);
// "&Sounds" > "&Card rustle" > Index 0 "No", 1 "Yes".
void menu_card_rustle_Click(Game& g, int Index);

// "&Options" > "&Players' names...": the two names given, each passing nameProblem,
// are written to the settings file at once and shown on the table at once. Names
// that fail it change nothing (false).
bool changePlayerNames(Game& g, const std::string& user, const std::string& computer);

// The values as they stand in the game, and back.
Settings currentSettings(const Game& g);

}  // namespace rov
