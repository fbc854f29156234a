#pragma once

#include <cstdio>
#include <string>

namespace desktop {

// What the player prints while it runs. By default a few lines of its own; the game's log and the
// chatter of the libraries it starts (sound drivers on a machine without a sound card) only with
// --verbose.

// Whether a game log line is shown when the terminal is kept quiet: only those about the settings
// file, where a child's progress is at stake.
bool showsWhenQuiet(const std::string& logLine);

// While it lives, what is written to standard error (by any library) is held back; at its end it
// is dropped, or passed on when `passOn` is set.
class HeldStandardError {
public:
    explicit HeldStandardError(bool passOn);
    ~HeldStandardError();
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

private:
    bool passOn_;
    std::FILE* file_ = nullptr;  // an unnamed file that takes standard error's place
    int held_ = -1;              // its descriptor
    int saved_ = -1;             // the real standard error
};

}  // namespace desktop
