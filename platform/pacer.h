// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the drawing, which every host that shows it as it goes keeps beside its
// KeyQueue (the window, the page): each drawing's cost, in seconds of the original machine
// divided by the speed, is time that real time catches up with before the program goes on.
// Plain arithmetic on the host's own clock: the host does the sleeping.
#pragma once

#include <limits>
#include <optional>

namespace dumo::platform {

class Pacer {
  public:
    // `speed`: 1 as designed, 2 twice as fast, 0 at once.
    explicit Pacer(double speed) : speed_(speed) {}

    // Drawing worth `cost` seconds has been done: when real time will have caught up with
    // it, in seconds of the host's real clock `now()`, or none when there is nothing to wait
    // for (speed 0, no cost). The clock is read only when there is: in the page a reading
    // is a call out of the module, and an answer paces each of its letters.
    template <class Now>
    std::optional<double> catchUpTime(double cost, const Now& now) {
        if (speed_ <= 0 || cost <= 0) return std::nullopt;
        return catchUpFrom(cost, now());
    }

  private:
    double catchUpFrom(double cost, double now);

    // How far the drawing may fall behind real time and still catch up; beyond it (after
    // a wait for a key) it starts afresh, so no debt of drawing time builds up.
    static constexpr double kSlackSeconds = 0.1;

    double speed_;
    double until_ = -std::numeric_limits<double>::infinity();
};

}  // namespace dumo::platform
