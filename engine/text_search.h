// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain, case-sensitive search of a text in a text that the replies make: the phrases a
// reply quotes in what was quoted before, an article in the message.
#pragma once

#include <cstddef>
#include <string_view>

namespace dumo::engine {

// Where `sought` first stands in `text`, as std::string_view::find(sought) says (npos when
// nowhere, 0 for an empty `sought`). Only the places where the first and the last byte
// sought stand are compared whole, without a call; where the processor has SSE2, 16 places
// are tried at once. The library's search stops at every place with the first byte, and a
// phrase or an article sought begins with a blank or a capital that a line holds often.
std::size_t findText(std::string_view text, std::string_view sought);

}  // namespace dumo::engine
