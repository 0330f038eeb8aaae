// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

#include <cstring>

namespace dumo::engine {

Random Random::chosen(std::vector<double> values) {
    Random r;
    r.chosen_ = std::move(values);
    return r;
}

void Random::seed(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    state_ = bits ^ 0x853C49E6748FEA9BULL;
}

}  // namespace dumo::engine
