// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help texts: looked for in the current directory first, then in the data folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace dumo::platform {

// The folders searched after the current directory, for a program at `executable`: the
// installed data folder beside it (<prefix>/bin/dumopd-b finds <prefix>/share/dumopd, so an
// installation works under any prefix) and, for a program run from its build tree, the
// source's data folder.
std::vector<std::string> helpTextFolders(const std::filesystem::path& executable);
// The same for the running program, found through /proc/self/exe.
std::vector<std::string> helpTextFolders();
// The longest help text read: the real ones are a few kilobytes, and a file beyond this
// is passed over as a missing one is.
inline constexpr std::uintmax_t kLongestHelpText = 1 << 20;

// Reads `name` from the current directory or the first folder that holds it.
std::optional<TextFile> openHelpText(const std::string& name,
                                     const std::vector<std::string>& folders);

}  // namespace dumo::platform
