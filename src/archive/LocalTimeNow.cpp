#include "archive/LocalTimeNow.h"

namespace archive {

std::tm localTimeNow()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace archive
