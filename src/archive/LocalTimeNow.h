#pragma once

#include <ctime>

namespace archive {

// The date and time of this machine's clock in its own time zone: the day no
// draw can pass, and the stamps of updates and of kept copies.
std::tm localTimeNow();

} // namespace archive
