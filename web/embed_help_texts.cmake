# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a C++ source that holds the bytes of FILES by their file names.
set(body "")
set(table "")
set(index 0)
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "constexpr char k${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", {k${index}, sizeof k${index} - 1}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Built from the data folder.
#include \"platform/web/help_texts.h\"

#include <utility>

namespace dumo::platform {

namespace {

${body}
constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
${table}};

}  // namespace

std::optional<std::string_view> helpText(std::string_view name) {
    for (const auto& [n, bytes] : kTexts) {
        if (n == name) return bytes;
    }
    return std::nullopt;
}

}  // namespace dumo::platform
")
file(RENAME ${OUT}.tmp ${OUT})
