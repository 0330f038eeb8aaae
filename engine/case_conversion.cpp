#include "engine/case_conversion.h"

#include <array>
#include <utility>

namespace dumo::engine {

namespace {
// Small and capital accented letters of code page 850 (the bytes the program holds).
constexpr std::array<std::pair<unsigned char, unsigned char>, 30> kAccentedPairs = {{
    {135, 128}, {129, 154}, {130, 144}, {131, 182}, {132, 142}, {133, 183}, {134, 143}, {136, 210},
    {137, 211}, {138, 212}, {139, 216}, {140, 215}, {141, 222}, {145, 146}, {147, 226}, {148, 153},
    {149, 227}, {150, 234}, {151, 235}, {155, 157}, {160, 181}, {161, 214}, {162, 224}, {163, 233},
    {164, 165}, {198, 199}, {208, 209}, {228, 229}, {231, 232}, {236, 237},
}};
}  // namespace

unsigned char toUpper(Edition edition, unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    if (edition == Edition::B) {
        for (const auto& [small, capital] : kAccentedPairs) {
            if (c == small) return capital;
        }
    }
    return c;
}

unsigned char toLower(Edition edition, unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
    if (edition == Edition::B) {
        for (const auto& [small, capital] : kAccentedPairs) {
            if (c == capital) return small;
        }
    }
    return c;
}

std::string toUpper(Edition edition, std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(toUpper(edition, static_cast<unsigned char>(c)));
    return out;
}

std::string toLower(Edition edition, std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(toLower(edition, static_cast<unsigned char>(c)));
    return out;
}

std::string capitaliseFirst(Edition edition, std::string_view text) {
    std::string out(text);
    if (!out.empty())
        out[0] = static_cast<char>(toUpper(edition, static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace dumo::engine
