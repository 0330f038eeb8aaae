// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reply_text.h"

#include <algorithm>

namespace dumo::engine {

void ReplyText::appendGrowing(std::string_view text) {
    // Copied first: the text may be a view of this reply, which growing moves.
    const std::string piece(text);
    grow(piece.size());
    copyShortText(data() + size_, piece.data(), piece.size());
    size_ += piece.size();
}

void ReplyText::grow(std::size_t more) {
    const std::size_t needed = kHeadRoom + size_ + more;
    storage_.resize(std::max(needed, 2 * storage_.size()));
}

}  // namespace dumo::engine
