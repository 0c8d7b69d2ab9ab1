// Connects the help menu items and the clicks on the help boxes to the game's
// help handlers.
#pragma once

namespace rov {

struct Game;
class TableWindow;
class HowToWindow;

// Also makes the "How to play here" window, a child of the table's; returns it.
HowToWindow* connectHelp(TableWindow& table, Game& g);

}  // namespace rov
