// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav_file.h"

#include "platform/output_file.h"

namespace dumo::platform {

namespace {

// WAV numbers are little-endian whatever the machine.
void put(std::string& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 236 in 4 bytes goes out as EC 00 00 00.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool writeWav(const std::string& path, std::span<const std::int16_t> samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out = "RIFF";
    out.reserve(44 + dataBytes);
    // The 44-byte header less the 8 bytes of "RIFF" and this size: 100 samples make 200 data
    // bytes, so 236 here.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);  // size of the format chunk
    put(out, 1, 2);   // PCM
    put(out, kChannels, 2);
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes a second, 44100 at a rate of 22050; then bytes a frame, 2, and bits a sample, 16.
    put(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
    put(out, kChannels * kBytesPerSample, 2);
    put(out, 8 * kBytesPerSample, 2);
    out += "data";
    put(out, dataBytes, 4);
    // The unsigned cast keeps the bit pattern: -2 becomes 0xFFFE, written FE FF.
    for (const std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    return writeWholeFile(path, out);
}

}  // namespace dumo::platform
