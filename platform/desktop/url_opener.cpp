/*
 * Checks the address before looking for a browser, so a refused address starts nothing and is not
 * repeated in the message. Both callbacks may be empty; without say_ the outcome shows only in the
 * returned bool.
 */
#include "desktop/url_opener.h"

#include <algorithm>
#include <string_view>

namespace desktop {

bool UrlOpener::isPlainHttps(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) return false;
    // No blanks, control characters or bytes beyond ASCII: what a browser shows is what it opens.
    return std::all_of(url.begin(), url.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b < 0x7f;
    });
}

bool UrlOpener::open(const std::string& url) const {
    if (!isPlainHttps(url)) {
        if (say_) say_("not opening an address that is not a plain https address");
        return false;
    }
    if (!browser_) {
        if (say_) say_("the game asks to open " + url + " (no browser is started without a window)");
        return false;
    }
    if (say_) say_("opening " + url + " in the browser");
    if (browser_(url)) return true;
    if (say_) say_("could not start a browser; the address is " + url);
    return false;
}

}  // namespace desktop
