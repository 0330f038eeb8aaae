// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the video driver the window opens on.
#pragma once

#include <string>

namespace dumo::platform {

// Starts SDL's video on a driver that shows a window: the one the user named in
// SDL_VIDEODRIVER, or the first that works of those that can reach a display (never
// the ones that draw nowhere). Sets `error` to one clear line when none does.
bool startVideo(std::string& error);

}  // namespace dumo::platform
