// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The function-key service: presses are noted when they arrive and their handlers run at
// the next boundary between two steps, never while a line is typed or a handler runs.
#pragma once

#include <array>
#include <deque>
#include <functional>

namespace dumo::engine {

class Session;
using KeyHandler = std::function<void(Session&)>;

class FunctionKeys {
  public:
    void bind(int key, KeyHandler handler);
    void unbindAll();
    bool isBound(int key) const;

    // Records a press of a bound key; a key already waiting is not noted twice.
    void note(int key);
    bool hasPending() const { return !pending_.empty(); }
    // Runs the handlers of the noted keys, one after another, when the moment allows it.
    void serve(Session& session);

    void setLineBeingRead(bool reading) { lineBeingRead_ = reading; }
    bool lineBeingRead() const { return lineBeingRead_; }

  private:
    std::array<KeyHandler, 11> handlers_{};
    std::deque<int> pending_;
    bool lineBeingRead_ = false;
    bool handlerRunning_ = false;
};

}  // namespace dumo::engine
