#include "desktop/image.h"

#include <unordered_set>

#include <SDL_image.h>

#include "desktop/sdl_handles.h"

namespace desktop {

size_t Image::distinctColours() const {
    std::unordered_set<std::uint32_t> seen(pixels.begin(), pixels.end());
    return seen.size();
}

bool savePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "the picture is empty";
        return false;
    }
    // The surface only borrows the pixels; SDL reads them as 32-bit values in host order.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA8888));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::optional<Image> loadPng(const std::filesystem::path& file, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        error = "cannot read " + file.string() + ": " + IMG_GetError();
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<size_t>(y) * rgba->pitch);
        std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    return image;
}

}  // namespace desktop
