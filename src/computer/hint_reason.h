// The hint's reason in words, for the guidance line: read from the hint's own result
// (the card, the cards raised, the list's entry) and the table as the user sees it,
// so it explains the choice without deciding anything.
#pragma once

#include <string>

#include "base/game.h"
#include "computer/hint.h"

namespace rov {

// The sentence for a hint given now, in the user's language; "Keep your cards: no exchange
// gains." for an exchange whose best is none; empty where there is nothing to explain.
std::string hintReason(const Game& g, const Hint& h);

}  // namespace rov
