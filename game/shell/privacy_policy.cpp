/*
 * Holds one process-wide address, which the setter replaces only after its checks pass.
 */
#include "shell/privacy_policy.h"

#include <algorithm>

#include "engine/log.h"

namespace {

std::string& Address() {
    static std::string url = "https://kennelgarden.example/privacy-policy";
    return url;
}

}  // namespace

const std::string& Privacy_Policy_URL() { return Address(); }

bool Set_Privacy_Policy_URL(const std::string& url) {
    const std::string scheme = "https://";
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the blank test
        // without this cast.
        const auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b != 0x7f;
    });
    // The scheme alone, 8 characters long, is refused too.
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0 || !plain) {
        engine::log("privacy policy: refused the address \"%s\"; it must be a plain https address",
                    plain ? url.c_str() : "(holds blanks or control characters)");
        return false;
    }
    Address() = url;
    return true;
}
