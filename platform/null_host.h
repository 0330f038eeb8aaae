// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A host that shows nothing, reads nothing and never waits: for drawing without a machine
// behind it (the program's icon) and for the benchmarks. Its clock ticks a second at every
// reading, so each reply is seeded afresh.
#pragma once

#include "platform/host.h"

namespace dumo::platform {

class NullHost final : public Host {
  public:
    void present(const FrameView&) override {}
    std::optional<Key> nextKey(std::optional<double>) override { return {}; }
    std::optional<Key> peekKey(std::optional<double>) override { return {}; }
    void discardKeys() override {}
    std::optional<int> takeFunctionKey() override { return {}; }
    DateTime now() override { return {2026, 3, 2, 10, 15, seconds_++ % 60}; }
    void pace(double) override {}
    void beep() override {}
    int beeps() const override { return 0; }
    PrintResult print(const std::string&) override { return {}; }
    std::optional<TextFile> openTextFile(const std::string&) override { return {}; }
    void speak(const std::string&) override {}
    bool voiceOn() const override { return false; }

  private:
    int seconds_ = 0;
};

}  // namespace dumo::platform
