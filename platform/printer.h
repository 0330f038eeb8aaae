// Printing the transcript: to the default print destination, or to a file instead.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace dumo::platform {

// Sends `utf8Text` as one text/plain job; with `toFile` it is written there instead.
PrintResult printText(const std::string& utf8Text, const std::optional<std::string>& toFile);

// One text/plain job on the default print destination, through CUPS; a build configured
// without printing has none and says so (platform/print/).
PrintResult printOnDefaultDestination(const std::string& utf8Text);

}  // namespace dumo::platform
