#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace dumo::platform {

namespace {

// Writes a PNG of `channels` bytes a pixel (3: RGB, 4: RGBA); `fillRow` puts row y into
// the buffer it is given.
bool writeRows(const std::string& path, int width, int height, int channels,
               const std::function<void(int y, png_byte* row)>& fillRow) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width * channels));
    for (int y = 0; y < height; ++y) {
        fillRow(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A full disk shows only when the buffered bytes are written out.
    return std::fclose(file.release()) == 0;
}

}  // namespace

bool writePng(const std::string& path, const FrameView& frame) {
    return writeRows(path, kScreenWidth, kScreenHeight, 3, [&](int y, png_byte* row) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::uint32_t rgb =
                frame.rgb[frame.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] & 0x0F];
            row[x * 3] = static_cast<png_byte>(rgb >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(rgb >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(rgb);
        }
    });
}

bool writePng(const std::string& path, const RgbaImage& image) {
    return writeRows(path, image.width, image.height, 4, [&](int y, png_byte* row) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgba = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            for (int byte = 0; byte < 4; ++byte)
                row[x * 4 + byte] = static_cast<png_byte>(rgba >> (24 - 8 * byte));
        }
    });
}

}  // namespace dumo::platform
