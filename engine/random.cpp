// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

namespace dumo::engine {

Random Random::chosen(std::vector<double> values) {
    Random r;
    r.chosen_ = std::move(values);
    return r;
}

}  // namespace dumo::engine
