// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/audio_driver.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace dumo::platform {

namespace {

// Whether a server listens on the Unix socket at `path`: a socket file left behind by a
// server that has gone refuses the connection.
bool answers(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

std::string runtimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return folder && *folder ? folder : "";
}

// A server named by its variable (any address: it is taken as meant), else the socket
// of the user's session.
bool serverRuns(const char* variable, std::string_view socketInRuntime) {
    if (const char* named = std::getenv(variable); named && *named) return true;
    const std::string runtime = runtimeFolder();
    return !runtime.empty() && answers(runtime + "/" + std::string(socketInRuntime));
}

bool hasPlaybackDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

}  // namespace

SoundSystem lookForSoundSystem() {
    return {serverRuns("PIPEWIRE_REMOTE", "pipewire-0"), serverRuns("PULSE_SERVER", "pulse/native"),
            hasPlaybackDevice()};
}

std::string chooseAudioDriver(const SoundSystem& found, const std::vector<std::string>& built) {
    const std::pair<bool, const char*> preferred[] = {
        {found.pipewire, "pipewire"},
        {found.pulseAudio, "pulseaudio"},
        {found.soundCard, "alsa"},
    };
    for (const auto& [present, driver] : preferred) {
        if (present && std::ranges::find(built, driver) != built.end()) return driver;
    }
    return "";
}

}  // namespace dumo::platform
