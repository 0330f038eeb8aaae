// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots: the 640x200 screen as a PNG file, one pixel a screen pixel; and pictures
// made from it, such as the program's icon.
#pragma once

#include <string>

#include "platform/host.h"
#include "platform/rgba_image.h"

namespace dumo::platform {

// Writes the frame in its current colours; false when the file cannot be written.
bool writePng(const std::string& path, const FrameView& frame);

// Writes the picture with its alpha channel; false when the file cannot be written.
bool writePng(const std::string& path, const RgbaImage& image);

}  // namespace dumo::platform
