// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reals in [0, 1), seeded from the clock; a test can make it return chosen values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dumo::engine {

class Random {
  public:
    // Returns `values` in order, over and over; reseeding then changes nothing.
    static Random chosen(std::vector<double> values);

    double next() {
        // Inline, with no call at all, so that a responder's draw saves no registers.
        if (!chosen_.empty()) {
            const double v = chosen_[chosenIndex_];
            chosenIndex_ = chosenIndex_ + 1 == chosen_.size() ? 0 : chosenIndex_ + 1;
            return v;
        }
        // splitmix64: small, fast and well spread; 53 bits make the real.
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // The integer part of (random x n): 0 .. n-1.
    int below(int n) { return static_cast<int>(next() * n); }
    void seed(double value) {
        std::uint64_t bits = 0;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        state_ = bits ^ 0x853C49E6748FEA9BULL;
    }

  private:
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
    std::vector<double> chosen_;
    std::size_t chosenIndex_ = 0;
};

}  // namespace dumo::engine
