// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing time the session hands to the host: paid step by step, never carried over
// a wait for a key.
#include <gtest/gtest.h>

#include "engine/session.h"
#include "platform/script_host.h"

namespace dumo::engine {
namespace {

class PaceRecorder : public platform::ScriptHost {
  public:
    using ScriptHost::ScriptHost;
    void pace(double cost) override {
        paces.push_back(cost);
        ScriptHost::pace(cost);
    }
    std::vector<double> paces;
};

// A long help text printed before a key wait once made the first reply after it stand
// still for the whole text's drawing time: the wait now starts with nothing owed.
TEST(DrawingTime, TextPrintedBeforeAKeyWaitIsPaidThereNotByTheNextStep) {
    PaceRecorder host(platform::parseKeyScript("key x\nkey y\n").commands, {});
    Session session(host, Edition::B);
    const std::string page(80, 'x');
    for (int row = 0; row < 20; ++row) session.display.printLine(page);
    session.readKey();
    ASSERT_EQ(host.paces.size(), 1u);
    EXPECT_NEAR(host.paces[0], 20 * 80 * 0.0002, 1e-9);
    session.readKey();  // nothing drawn since: nothing to pay
    session.display.drawBox(0, 0, 10, 10);
    session.display.pace();
    ASSERT_EQ(host.paces.size(), 2u);
    EXPECT_NEAR(host.paces[1], 0.0011, 1e-9);  // the box alone
}

}  // namespace
}  // namespace dumo::engine
