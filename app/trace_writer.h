// The trace of a scripted run: one tab-separated row per reply.
#pragma once

#include <fstream>
#include <string>

#include "engine/session.h"

namespace dumo::app {

// Escapes tab, CR, LF and backslash, and turns code page 437 into UTF-8.
std::string traceField(std::string_view cp437);

class TraceWriter {
  public:
    explicit TraceWriter(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }
    // `beeps`: how many the host has given so far; the row counts those since the row before.
    void write(const engine::ReplyRecord& record, int beeps);

  private:
    std::ofstream out_;
    int beepsWritten_ = 0;
};

}  // namespace dumo::app
