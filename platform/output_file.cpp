// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace dumo::platform {

namespace {

// A name for the temporary file beside `path` that no other writer picks: hidden, with
// the process and a number of its own, so that two runs or two writers never meet.
std::string temporaryName(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(getpid()) + "." + std::to_string(counter++) +
           "." + std::to_string(attempt) + ".part";
}

}  // namespace

OutputFile::OutputFile(std::string path, Mode mode) : path_(std::move(path)) {
    struct stat status {};
    const bool exists = ::stat(path_.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        // A device or a pipe (/dev/stdout, /dev/full) is written straight into: it has no
        // folder to hold a temporary file, and renaming over it would replace it.
        file_ = std::fopen(path_.c_str(), mode == Mode::Append ? "ab" : "wb");
        failed_ = file_ == nullptr;
        return;
    }
    // A link to a file is followed, so that the link stays and its file changes.
    if (char* resolved = ::realpath(path_.c_str(), nullptr)) {
        path_ = resolved;
        std::free(resolved);
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary_ = temporaryName(path_, attempt);
        // Created as any new file is (0666 less the umask), never over an existing one.
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_ = ::fdopen(fd, "wb");
            if (!file_) {
                ::close(fd);
                ::unlink(temporary_.c_str());
            }
            break;
        }
        if (errno != EEXIST) break;
    }
    failed_ = file_ == nullptr;
    if (mode == Mode::Append && exists) copyFrom(path_);
}

OutputFile::~OutputFile() {
    if (file_) discard();
}

void OutputFile::copyFrom(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        failed_ = true;
        return;
    }
    char buffer[1 << 14];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, in)) write({buffer, got});
    if (std::ferror(in)) failed_ = true;
    std::fclose(in);
}

bool OutputFile::write(std::string_view bytes) {
    if (failed_) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

bool OutputFile::flush() {
    if (!failed_ && std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

bool OutputFile::commit() {
    if (!file_) return false;
    // A full disk may show only when the buffered bytes are written out, at the close.
    const bool flushed = !failed_ && std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    failed_ = !(flushed && closed);
    if (temporary_.empty()) return !failed_;  // written straight into
    if (!failed_ && std::rename(temporary_.c_str(), path_.c_str()) == 0) return true;
    failed_ = true;
    ::unlink(temporary_.c_str());
    return false;
}

void OutputFile::discard() {
    std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    failed_ = true;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    OutputFile out(path);
    out.write(bytes);
    return out.commit();
}

}  // namespace dumo::platform
