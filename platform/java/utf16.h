#pragma once

#include <string>
#include <string_view>

namespace java {

// Java strings are UTF-16; the game's texts are UTF-8. Malformed input (a stray byte, an overlong
// or truncated sequence, an unpaired surrogate) becomes U+FFFD rather than being passed on.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace java
