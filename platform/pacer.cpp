// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacer.h"

namespace dumo::platform {

double Pacer::catchUpFrom(double cost, double now) {
    if (until_ < now - kSlackSeconds) until_ = now;
    until_ += cost / speed_;
    return until_;
}

}  // namespace dumo::platform
