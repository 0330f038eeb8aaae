// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into a wait for a key: the keys the wait takes without ending
// (platform/host.h's KeysInWait, the editing keys of a line being typed) reach the program
// by a plain call from the page while the program sleeps in its wait, with no unwinding
// and rewinding of its stack.
#pragma once

namespace dumo::platform {

class PageKeysInWait {
  public:
    // Takes what the page has gathered and hands the keys to the wait: true when the wait
    // took them all and goes on, false when the page must wake the program (a key the
    // wait does not take, or drawing time to catch up with).
    virtual bool takeKeysInWait() = 0;

  protected:
    ~PageKeysInWait() = default;
};

}  // namespace dumo::platform
