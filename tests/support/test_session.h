// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A session on a script host, for tests: keys come from a key-file text.
#pragma once

#include <memory>
#include <string>

#include "engine/session.h"
#include "platform/script_host.h"
#include "support/named_codes.h"

namespace dumo::testing {

struct TestSession {
    explicit TestSession(const std::string& keys = "", engine::Edition edition = engine::Edition::B)
        : host(platform::parseKeyScript(keys).commands, platform::ScriptHostOptions{}),
          session(host, edition) {}

    platform::ScriptHost host;
    engine::Session session;
    engine::DialogueState& state() { return session.state; }
    screen::Display& display() { return session.display; }
};

}  // namespace dumo::testing
