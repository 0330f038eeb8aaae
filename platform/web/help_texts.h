// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of the data folder, built into the program: the page has no files.
#pragma once

#include <optional>
#include <string_view>

namespace dumo::platform {

// The bytes of the help text `name` (obbi, dida, manu); none for another name.
std::optional<std::string_view> helpText(std::string_view name);

}  // namespace dumo::platform
