// The two table aids beside the design: "Show guidance" (the line under the table
// that says what the game waits for, on by default) and "Playable cards" (the cards
// and list entries the rules forbid shown greyed, off by default). Both live in
// one file of their own in the user's data folder, so the settings file keeps its
// five lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/game.h"

namespace rov {

inline constexpr const char* kGuidanceFile = "guidance";

struct GuidanceChoices {
  bool showGuidance = true;
  bool playableCards = false;
  bool operator==(const GuidanceChoices&) const = default;
};

// The file's text: "Show guidance: Yes" and "Playable cards: No", one line each.
std::string formatGuidanceFile(const GuidanceChoices& c);
// The choices a text names: both lines, each once, in either order; CR LF and trailing
// blanks are taken. Anything else is damaged (nullopt).
std::optional<GuidanceChoices> parseGuidanceFile(std::string_view text);

// Reads the choices at start-up; a missing or damaged file gives the defaults, with one line on the report.
void Guidance_Read(Game& g);
// "&Options" > "Show guidance" and "&Options" > "Playable cards": each turns its aid on or off.
void menu_show_guidance_Click(Game& g);
void menu_playable_cards_Click(Game& g);

}  // namespace rov
