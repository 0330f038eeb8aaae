// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a scripted run: one tab-separated row per reply.
#pragma once

#include <string>

#include "engine/session.h"
#include "platform/output_file.h"

namespace dumo::app {

class TraceWriter {
  public:
    // The program's texts are written in UTF-8 as `set` reads their bytes.
    TraceWriter(const std::string& path, platform::CharacterSet set);
    // Closes the file and gives it its name; false (and no file) when any of it could not
    // be written. Every row is checked as it is written: once one fails, the file is given up.
    bool close();
    // `beeps`: how many the host has given so far; the row counts those since the row before.
    void write(const engine::ReplyRecord& record, int beeps);

  private:
    platform::OutputFile out_;
    platform::CharacterSet set_;
    int beepsWritten_ = 0;
};

}  // namespace dumo::app
