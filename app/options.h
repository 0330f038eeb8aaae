// Command-line options of both editions.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace dumo::app {

struct Options {
    bool headless = false;
    std::optional<std::string> keys;
    std::optional<platform::DateTime> clock;
    std::string shots = ".";
    std::optional<std::string> trace;
    std::optional<std::string> transcript;
    std::optional<std::string> printTo;
    double speed = 1.0;  // pace of the drawing in the window: 0 draws at once
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::string usage(const std::string& program);

}  // namespace dumo::app
