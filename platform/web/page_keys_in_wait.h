// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's way into a wait for a key: the keys the wait takes without ending
// (platform/host.h's KeysInWait, the editing keys of a line being typed) reach the program
// by a plain call from the page while the program sleeps in its wait, with no unwinding
// and rewinding of its stack.
#pragma once

namespace dumo::platform {

// What became of a key the page hands to a wait.
enum class KeyInWait {
    Refused,  // the wait takes no keys now: the page keeps the key and wakes the program
    Queued,   // the program must wake: to read the key, or to sleep the drawing time of keys taken
    Taken,    // the wait took the key, and what the page had gathered, and goes on
};

class PageKeysInWait {
  public:
    // Queues the key `code` (a code of platform/web/page_keys.h, or 0 for the character
    // `character`, a Unicode code point) and hands the queued keys to the wait. The page
    // calls it with no other key gathered, and hands over with the key the virtual time it
    // let pass since it was last asked (`passedSeconds`), so the host need ask it nothing.
    virtual KeyInWait takeKeysInWait(int code, char32_t character, double passedSeconds) = 0;

  protected:
    ~PageKeysInWait() = default;
};

}  // namespace dumo::platform
