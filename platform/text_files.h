// Help texts: looked for in the current directory first, then in the data folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace dumo::platform {

// The folders searched after the current directory: the installed data folder and,
// for a program run from its build tree, the source's data folder.
std::vector<std::string> helpTextFolders();
// Reads `name` from the current directory or the first folder that holds it.
std::optional<TextFile> openHelpText(const std::string& name,
                                     const std::vector<std::string>& folders);

}  // namespace dumo::platform
