// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hosts' clocks: the machine's own, and the virtual one of the hosts that do not follow
// it, a start date moved on by the seconds the program has spent.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace dumo::platform {

// The date and time of the machine's clock, in its own time zone.
DateTime localNow();
// Parses "YYYY-MM-DD HH:MM:SS".
std::optional<DateTime> parseClock(const std::string& text);
// `start` moved on by the whole seconds of `seconds`.
DateTime advancedBy(const DateTime& start, double seconds);

}  // namespace dumo::platform
