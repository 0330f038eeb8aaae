// Edition A of the program: the entry point and the window it opens.
#include "app/program.h"
#include "platform/sdl/window_host.h"

int main(int argc, char** argv) {
    auto openWindow = [](const dumo::app::Options& o, std::string& error) {
        return dumo::platform::openWindowHost({o.speed, o.printTo}, error);
    };
    return dumo::app::runProgram(argc, argv, dumo::engine::Edition::A, openWindow);
}
