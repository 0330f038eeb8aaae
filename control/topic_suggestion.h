// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A topic to start with, offered at the end of the opening.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// Suggests topics until the user accepts one (or skips with "g").
void suggestTopic(engine::Session& session);

}  // namespace dumo::control
