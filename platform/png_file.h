// Screenshots: the 640x200 screen as a PNG file, one pixel a screen pixel.
#pragma once

#include <string>

#include "platform/host.h"

namespace dumo::platform {

// Writes the frame in its current colours; false when the file cannot be written.
bool writePng(const std::string& path, const FrameView& frame);

}  // namespace dumo::platform
