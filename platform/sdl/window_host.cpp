#include "platform/sdl/window_host.h"

namespace dumo::platform {

std::unique_ptr<Host> openWindowHost(const WindowOptions&, std::string& error) {
    error = "the window is not built yet";
    return nullptr;
}

}  // namespace dumo::platform
