// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound as a WAV file: mono 16-bit PCM.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dumo::platform {

// Writes `samples` to `path`; false when the file cannot be written.
bool writeWav(const std::string& path, std::span<const std::int16_t> samples, int sampleRate);

}  // namespace dumo::platform
