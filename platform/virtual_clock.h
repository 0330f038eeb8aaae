// The clock of the hosts that do not follow the real one: a start date moved on by the
// seconds the program has spent.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace dumo::platform {

// Parses "YYYY-MM-DD HH:MM:SS".
std::optional<DateTime> parseClock(const std::string& text);
// `start` moved on by the whole seconds of `seconds`.
DateTime advancedBy(const DateTime& start, double seconds);

}  // namespace dumo::platform
