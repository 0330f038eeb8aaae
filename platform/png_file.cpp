// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "platform/output_file.h"

namespace dumo::platform {

namespace {

// libpng reports an error by a long jump back to encodeRows, past every frame between:
// none of them, encodeRows included, holds a C++ object, so no destructor is skipped.
[[noreturn]] void jumpOut(png_structp png, png_const_charp) {
    // Lands in the setjmp branch of encodeRows with the value 1, since an error handler of libpng
    // must not return to its caller.
    png_longjmp(png, 1);
}
// Takes the place of libpng's default handler, which would print the warning to stderr.
void ignoreWarning(png_structp, png_const_charp) {}

bool encodeRows(FILE* file, png_uint_32 width, png_uint_32 height, int colourType,
                png_bytepp rows) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the first call below that can fail, as jumpOut needs this saved place.
    // Neither pointer changes between here and a jump, so both still hold their values when the
    // branch frees them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // The stream stays the caller's: destroying the write struct does not close it.
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Writes a PNG of `channels` bytes a pixel (3: RGB, 4: RGBA); `fillRow` puts row y into
// the buffer it is given.
bool writeRows(const std::string& path, int width, int height, int channels,
               const std::function<void(int y, png_byte* row)>& fillRow) {
    // Rows are packed without padding: 640 pixels of 3 bytes make 1920 bytes.
    const auto rowBytes = static_cast<std::size_t>(width * channels);
    std::vector<png_byte> pixels(rowBytes * static_cast<std::size_t>(height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Each entry points into `pixels`, which must therefore keep its size until encodeRows is
        // done.
        rows[static_cast<std::size_t>(y)] = pixels.data() + rowBytes * static_cast<std::size_t>(y);
        fillRow(y, rows[static_cast<std::size_t>(y)]);
    }
    OutputFile out(path);
    if (!out.stream()) return false;
    // A failed encoding is marked before commit(), which then drops the temporary file and returns
    // false instead of renaming it.
    if (!encodeRows(out.stream(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                    channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, rows.data()))
        out.fail();
    return out.commit();
}

}  // namespace

bool writePng(const std::string& path, const FrameView& frame) {
    return writeRows(path, kScreenWidth, kScreenHeight, 3, [&](int y, png_byte* row) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // The low four bits of a pixel choose its colour, held as 0xRRGGBB: 0xAA5500 is
            // written as AA, 55, 00.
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
            // Shifts of 24, 16, 8 and 0 put red first and alpha last, whatever the machine's byte
            // order: 0x11223344 gives 11, 22, 33, 44.
            for (int byte = 0; byte < 4; ++byte)
                row[x * 4 + byte] = static_cast<png_byte>(rgba >> (24 - 8 * byte));
        }
    });
}

}  // namespace dumo::platform
