// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way to the screen: once the program has a new screen to show, the host asks
// the page for its next animation frame, and the page fetches the screen then, while the
// program sleeps in a wait, as a frame can only come then. So a key's handling converts
// nothing for the page, and keys that come between two frames are shown once.
#pragma once

namespace dumo::platform {

class PageFrame {
  public:
    // Hands the page the screen last presented, its words and the typed line, where they
    // changed. It neither waits nor sleeps.
    virtual void showFrame() = 0;

  protected:
    ~PageFrame() = default;
};

}  // namespace dumo::platform
