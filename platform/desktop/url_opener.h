#pragma once

#include <functional>
#include <string>

namespace desktop {

// Opens the addresses the game asks for (the privacy policy) in the system's browser, and says
// which. Only a plain https address is handed on: nothing else the game could be made to ask for
// (a file, a script, another program's scheme) reaches the browser.
class UrlOpener {
public:
    // `browser` starts the system's browser on an address and says whether it could; null where no
    // browser is to be started (a screenshot run). `say` prints a line for the player.
    UrlOpener(std::function<bool(const std::string&)> browser, std::function<void(const std::string&)> say)
        : browser_(std::move(browser)), say_(std::move(say)) {}

    // Whether the browser was asked to open it.
    bool open(const std::string& url) const;

    static bool isPlainHttps(const std::string& url);

private:
    std::function<bool(const std::string&)> browser_;
    std::function<void(const std::string&)> say_;
};

}  // namespace desktop
