#include "desktop/placeholder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace desktop {

namespace {

// The 32-bit FNV-1a hash, whose result is fixed by its definition, while std::hash may differ
// between libraries. Reading unsigned chars keeps bytes above 127 from being sign-extended.
std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool isShortCapitals(const std::string& word) {
    return !word.empty() && word.size() <= 3 &&
           std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); });
}

// Boxes of this many square design points or more: about a fourteenth of the screen.
constexpr float kSeeThroughArea = 50000;

}  // namespace

std::string placeholderLabel(const std::string& name) {
    std::string file = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    // Only a dot followed by at most five characters counts as an extension, and a leading dot
    // stays part of the name.
    if (const size_t dot = file.find_last_of('.'); dot != std::string::npos && dot > 0 && file.size() - dot <= 6)
        file.erase(dot);
    std::vector<std::string> words;
    std::string word;
    // The added underscore ends the last word, so it is pushed like the others.
    for (char c : file + '_') {
        if (c == '_' || c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The prefix goes only when another word follows: "OK.png" keeps its "OK".
    if (words.size() > 1 && isShortCapitals(words.front())) words.erase(words.begin());
    std::string label;
    for (const std::string& w : words) label += (label.empty() ? "" : " ") + w;
    return label.empty() ? name : label;
}

bool isSeeThroughPlaceholder(engine::Size size) { return size.width * size.height >= kSeeThroughArea; }

engine::Color3B placeholderColour(const std::string& name) {
    const std::uint32_t h = fnv1a(name);
    // Hue from the hash; soft saturation and high value keep the boxes light.
    const float hue = static_cast<float>(h % 360u);
    // Shifts take other bits of the hash than the hue's remainder mostly depends on. Saturation
    // runs from 0.35 to 0.64 and value from 0.80 to 0.97.
    const float sat = 0.35f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float val = 0.80f + static_cast<float>((h >> 17) % 18u) / 100.0f;
    // HSV to RGB: c is the strongest channel's share, x the second's, m the grey added to all
    // three. Hue 90, saturation 0.5 and value 0.9 give c 0.45, x 0.225 and m 0.45, so case 1
    // yields 0.675, 0.9, 0.45.
    const float c = val * sat;
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = val - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); };
    return {byte(r + m), byte(g + m), byte(b + m)};
}

}  // namespace desktop
