#include "archive/LocalTimeNow.h"

#include <utility>

namespace archive {

namespace {

std::function<std::tm()> &replacement()
{
    static std::function<std::tm()> clock;
    return clock;
}

} // namespace

std::tm localTimeNow()
{
    if (const auto &clock = replacement())
        return clock();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void setLocalClock(std::function<std::tm()> clock)
{
    replacement() = std::move(clock);
}

} // namespace archive
