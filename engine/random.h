// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reals in [0, 1), seeded from the clock; a test can make it return chosen values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dumo::engine {

class Random {
  public:
    // Returns `values` in order, over and over; reseeding then changes nothing.
    static Random chosen(std::vector<double> values);

    double next();
    // The integer part of (random x n): 0 .. n-1.
    int below(int n) { return static_cast<int>(next() * n); }
    void seed(double value);

  private:
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
    std::vector<double> chosen_;
    std::size_t chosenIndex_ = 0;
};

}  // namespace dumo::engine
