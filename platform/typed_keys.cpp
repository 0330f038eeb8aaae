#include "platform/typed_keys.h"

#include <algorithm>

#include "platform/cp437.h"

namespace dumo::platform {

std::vector<std::optional<Key>> keysOfText(std::string_view utf8) {
    std::vector<std::optional<Key>> keys;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto byte = toCp437(decodeUtf8(utf8, pos));
        if (byte && *byte >= 32 && *byte != 127) {
            keys.push_back(Key::ofCharacter(*byte));
        } else {
            keys.push_back(std::nullopt);
        }
    }
    return keys;
}

std::optional<int> takeFunctionKey(std::deque<Key>& queued) {
    const auto it = std::ranges::find(queued, KeyKind::Function, &Key::kind);
    if (it == queued.end()) return std::nullopt;
    const int n = it->function;
    queued.erase(it);
    return n;
}

}  // namespace dumo::platform
