#pragma once

#include <ctime>
#include <functional>

namespace archive {

// The date and time of this machine's clock in its own time zone: the day no
// draw can pass, and the stamps of updates and of kept copies.
std::tm localTimeNow();

// Puts another clock in place of the machine's, so that "today" can be any
// day (tests check the last day a draw may carry); an empty clock puts the
// machine's back.
void setLocalClock(std::function<std::tm()> clock);

} // namespace archive
