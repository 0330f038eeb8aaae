// Edition B of the program: the entry point and the window it opens.
#include "app/program.h"
#include "platform/sdl/window_host.h"
#include "screen/face_icon.h"

int main(int argc, char** argv) {
    auto openWindow = [](const dumo::app::Options& o, std::string& error) {
        return dumo::platform::openWindowHost(
            {o.speed, o.printTo, dumo::screen::renderFaceIcon(dumo::screen::kWindowIconSize),
             o.reportFirstFrame},
            error);
    };
    return dumo::app::runProgram(argc, argv, dumo::engine::Edition::B, openWindow);
}
