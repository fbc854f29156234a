/*
 * Swaps standard error for a temporary file at the descriptor level, so that writes by C libraries
 * are caught as well as the program's own, and puts it back in the destructor.
 */
#include "desktop/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace desktop {

bool showsWhenQuiet(const std::string& logLine) { return logLine.find("settings") != std::string::npos; }

HeldStandardError::HeldStandardError(bool passOn) : passOn_(passOn) {
    // Text still buffered from before the swap must go to the real standard error, not into the
    // file.
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (!file_) return;  // nothing held back: the lines go out as they come
    held_ = fileno(file_);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        std::fclose(file_);
        file_ = nullptr;
        saved_ = held_ = -1;
    }
}

HeldStandardError::~HeldStandardError() {
    if (!file_) return;
    // Flushed while the file is still in place, so buffered lines are held back too.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    // Writing left the file offset at the end, so it is rewound before reading.
    if (passOn_ && lseek(held_, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(held_, buffer, sizeof buffer)) > 0) {
            if (write(STDERR_FILENO, buffer, static_cast<size_t>(n)) < 0) break;
        }
    }
    std::fclose(file_);
}

}  // namespace desktop
