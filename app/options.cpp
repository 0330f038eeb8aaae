#include "app/options.h"

#include <charconv>
#include <string_view>

#include "platform/script_host.h"

namespace dumo::app {

ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                parsed.error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--keys") {
            if (!value(v)) break;
            o.keys = v;
        } else if (arg == "--clock") {
            if (!value(v)) break;
            o.clock = platform::parseClock(v);
            if (!o.clock) {
                parsed.error = "--clock wants \"YYYY-MM-DD HH:MM:SS\", not \"" + v + "\"";
                break;
            }
        } else if (arg == "--shots") {
            if (!value(o.shots)) break;
        } else if (arg == "--trace") {
            if (!value(v)) break;
            o.trace = v;
        } else if (arg == "--transcript") {
            if (!value(v)) break;
            o.transcript = v;
        } else if (arg == "--print-to") {
            if (!value(v)) break;
            o.printTo = v;
        } else if (arg == "--speed") {
            if (!value(v)) break;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.speed);
            if (ec != std::errc{} || end != v.data() + v.size() || o.speed < 0) {
                parsed.error = "--speed wants a number not below 0, not \"" + v + "\"";
                break;
            }
        } else {
            parsed.error = "unknown option " + std::string(arg);
            break;
        }
    }
    if (parsed.error.empty() && o.headless && !o.keys)
        parsed.error = "--headless needs --keys FILE";
    return parsed;
}

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [--speed N] [--print-to FILE]\n"
           "       " +
           program +
           " --headless --keys FILE [--clock \"YYYY-MM-DD HH:MM:SS\"] [--shots DIR]\n"
           "             [--trace FILE] [--transcript FILE] [--print-to FILE]\n"
           "  --speed N     pace of the drawing in the window (1 as designed, 0 at once)\n"
           "  --print-to    print the transcript into FILE instead of the printer\n";
}

}  // namespace dumo::app
