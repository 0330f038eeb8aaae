// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the responder tests: a session in a chosen state, draws that pick a row, and
// a table-driven case for responders whose whole reply follows from their draws.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/random.h"
#include "support/test_session.h"

namespace dumo::testing {

// The random value that makes integer part of (value x n) give k.
inline double pick(int k, int n) {
    return (k + 0.5) / n;
}

struct ReplySession : TestSession {
    explicit ReplySession(engine::Topic topic, std::string message, std::string fragment = "",
                          engine::Edition edition = engine::Edition::B, std::string keys = "")
        : TestSession(keys, edition) {
        auto& st = state();
        st.topicCode = topic;
        st.message = std::move(message);
        fragmentText = std::move(fragment);
        st.matchedFragment = fragmentText;
    }
    ReplySession& draws(std::vector<double> values) {
        session.random = engine::Random::chosen(std::move(values));
        return *this;
    }

    // The fragment the state views, as the keyword table holds the program's own.
    std::string fragmentText;
};

using Responder = void (*)(engine::Session&);

struct ReplyCase {
    const char* what;
    Responder responder;
    engine::Topic topic;
    std::string message;
    std::string fragment;
    std::vector<double> draws;
    std::string reply;
    int face = -1;  // -1: not looked at
    std::string userName = "AMICO";
    engine::Edition edition = engine::Edition::B;
};

inline void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.what;
}

// Runs the case's responder on its state and draws; the reply and face must be the case's.
inline void expectReply(const ReplyCase& c) {
    ReplySession t(c.topic, c.message, c.fragment, c.edition);
    t.draws(c.draws);
    t.state().userName = c.userName;
    c.responder(t.session);
    EXPECT_EQ(t.state().reply, c.reply);
    if (c.face >= 0) {
        EXPECT_EQ(t.state().faceExpression, c.face);
    }
}

}  // namespace dumo::testing
