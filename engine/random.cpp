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

// splitmix64: small, fast and well spread; 53 bits make the real.
double Random::next() {
    if (!chosen_.empty()) {
        const double v = chosen_[chosenIndex_];
        chosenIndex_ = (chosenIndex_ + 1) % chosen_.size();
        return v;
    }
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace dumo::engine
