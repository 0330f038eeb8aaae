// Shared by the responder tests: a session in a chosen state and draws that pick a row.
#pragma once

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
    explicit ReplySession(int topic, std::string message, std::string fragment = "",
                          engine::Edition edition = engine::Edition::B, std::string keys = "")
        : TestSession(keys, edition) {
        auto& st = state();
        st.topicCode = topic;
        st.message = std::move(message);
        st.matchedFragment = std::move(fragment);
    }
    ReplySession& draws(std::vector<double> values) {
        session.random = engine::Random::chosen(std::move(values));
        return *this;
    }
};

}  // namespace dumo::testing
