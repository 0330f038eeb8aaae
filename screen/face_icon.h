// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: its own face, drawn by drawFace and set on a square of the screen's
// black, at any size from 16 pixels up.
#pragma once

#include "platform/rgba_image.h"

namespace dumo::screen {

inline constexpr int kSmallestIconSize = 16;
// The window's own icon: the window manager scales it for its title bar and task list.
inline constexpr int kWindowIconSize = 64;

// The smiling face (faceExpression 0) in the monochrome mode, centred on a `size` x `size`
// square. Small icons show the face at scale 1, one pixel a face unit, so that every part
// stays apart; large ones enlarge a small scale pixel by pixel, so the lines grow with the
// icon as they do on a big screen. `size` below kSmallestIconSize gives an empty image.
platform::RgbaImage renderFaceIcon(int size);

}  // namespace dumo::screen
