// The question at start-up when an unfinished match is saved: "Resume the match
// of <date>?", Yes or No, over the table.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "base/waiter.h"

namespace rov {

// The date in the locale's short form (savedAt in seconds since 1970, UTC).
QString savedMatchDate(std::int64_t savedAt);
// Opens the question (not modal, as the game's message boxes; the waiter is held
// meanwhile) and calls answer(true) for Yes, answer(false) for No or a closed box.
void askToResume(QWidget* parent, Waiter& waiter, std::int64_t savedAt, std::function<void(bool)> answer);

}  // namespace rov
