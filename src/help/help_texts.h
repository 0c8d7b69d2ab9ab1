// The texts of the help screens: the rules box, the information box, the title box and the
// declaration help messages, in the words of a Translator (the game's English by
// default). Shared by the table window and the tests.
#pragma once

#include <string>
#include <string_view>

#include "base/translatable.h"

namespace rov {

// A message box text with its title; the text already carries its CR / CR LF line breaks.
struct HelpMessage {
  std::string title;
  std::string text;
};

// The rules of the game shown in `TxtItaliano`: paragraphs separated by CR LF.
std::string rulesText(const Translator& t = english());

// The five lines of the information box `Text3`, each followed by CR LF.
std::string infoText(std::string_view version, int year, const Translator& t = english());

// The three lines of the title box `testo`, each followed by CR LF.
std::string titleText(const Translator& t = english());

// "Help" > "Adversary": what the dealer's adversary may declare.
HelpMessage adversaryHelp(const Translator& t = english());

// "Help" > "Dealer" > item `index` (0 "White" .. 3 tris or poker): how the dealer answers.
// An index outside 0..3 gives the same title and a text saying there is no such item.
HelpMessage dealerHelp(int index, const Translator& t = english());

}  // namespace rov
