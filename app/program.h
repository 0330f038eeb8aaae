// The entry point shared by both editions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/case_conversion.h"
#include "platform/host.h"

namespace dumo::app {

// Opens the window; on failure returns none and sets `error` to one clear line.
using WindowHostFactory =
    std::function<std::unique_ptr<platform::Host>(const Options& options, std::string& error)>;

int runProgram(int argc, const char* const* argv, engine::Edition edition,
               const WindowHostFactory& openWindow);

// Runs the dialogue on `host` until it ends (quit, or a used-up key file), restarting it
// when asked. Writes the trace and the transcript file of the options. Returns the exit
// status.
int runOnHost(platform::Host& host, engine::Edition edition, const Options& options);

}  // namespace dumo::app
