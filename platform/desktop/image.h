#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// A picture in memory: rows from the top, one 0xRRGGBBAA value a pixel. It is what a screenshot
// hands back, so callers can look at pixels without touching SDL.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    size_t distinctColours() const;
};

// False, with the reason in `error`, unless the whole picture reached the file; a half-written
// file is removed.
bool savePng(const Image& image, const std::filesystem::path& file, std::string& error);
std::optional<Image> loadPng(const std::filesystem::path& file, std::string& error);

}  // namespace desktop
