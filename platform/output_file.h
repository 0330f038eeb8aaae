// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program writes (screenshots, WAV files, the trace, the transcript, the
// print file) is written whole or not at all: its bytes go to a temporary file beside it,
// which takes the file's name only once every byte is written and the file closed. A full
// disk or a failed write leaves the folder as it was.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace dumo::platform {

class OutputFile {
  public:
    // What becomes of the bytes the file already holds.
    enum class Mode { Replace, Append };
    // Opens a new temporary file in the folder of `path` (holding a copy of the file's
    // bytes to Append to); failed() when it cannot.
    explicit OutputFile(std::string path, Mode mode = Mode::Replace);
    // Removes the temporary file unless commit() has given it its name.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Appends bytes; false (and failed() from then on) when they cannot be written.
    bool write(std::string_view bytes);
    // Writes out what is buffered, so that a full disk shows now rather than at the end.
    bool flush();
    // The open stream, for writers that take one (libpng); null once failed or committed.
    std::FILE* stream() { return failed_ ? nullptr : file_; }
    // Marks the file as not to be kept (a writer's own error).
    void fail() { failed_ = true; }
    bool failed() const { return failed_; }
    // Closes the file and gives it its name; on any failure removes it and returns false.
    bool commit();

  private:
    void copyFrom(const std::string& path);
    void discard();

    std::string path_;
    std::string temporary_;  // empty when the file is written straight into
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// Writes `bytes` as the whole of the file at `path`, as OutputFile does.
bool writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace dumo::platform
