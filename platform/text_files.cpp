// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_files.h"

#include <filesystem>
#include <fstream>

namespace dumo::platform {

std::vector<std::string> helpTextFolders(const std::filesystem::path& executable) {
    std::vector<std::string> folders;
#ifdef DUMO_DATA_DIR_FROM_BIN
    if (!executable.empty())
        folders.push_back((executable.parent_path() / DUMO_DATA_DIR_FROM_BIN).lexically_normal());
#endif
#ifdef DUMO_SOURCE_DATA_DIR
    folders.emplace_back(DUMO_SOURCE_DATA_DIR);
#endif
    return folders;
}

std::vector<std::string> helpTextFolders() {
    std::error_code error;
    // Without /proc (or with the file gone) only the source's folder is left to search.
    return helpTextFolders(std::filesystem::read_symlink("/proc/self/exe", error));
}

std::optional<TextFile> openHelpText(const std::string& name,
                                     const std::vector<std::string>& folders) {
    // The names are the program's own (obbi, dida, manu), never typed by the user.
    std::vector<std::string> candidates{name};
    for (const auto& folder : folders)
        candidates.push_back(std::string(folder).append("/").append(name));
    for (const auto& path : candidates) {
        // A folder or a device of that name is no help text: it is passed over as a
        // missing file is.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        // Nor is a file far longer than any help text: it would only fill the memory.
        const auto size = std::filesystem::file_size(path, error);
        if (error || size > kLongestHelpText) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        std::string bytes(size, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(size));
        if (in.bad() || in.gcount() != static_cast<std::streamsize>(size)) continue;
        return TextFile{std::move(bytes)};
    }
    return std::nullopt;
}

}  // namespace dumo::platform
