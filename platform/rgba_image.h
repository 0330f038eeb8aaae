// A picture with transparency, such as the program's icon.
#pragma once

#include <cstdint>
#include <vector>

namespace dumo::platform {

// Row by row, each pixel 0xRRGGBBAA.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace dumo::platform
