/*
 * Moves pictures between memory and PNG files through SDL surfaces. Both directions use the
 * RGBA8888 format, so a pixel's value stays 0xRRGGBBAA whatever format a loaded file had. Failures
 * come back as a reason in the caller's error string.
 */
#include "desktop/image.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unordered_set>

#include <SDL_image.h>

#include "desktop/sdl_handles.h"

namespace desktop {

size_t Image::distinctColours() const {
    // Alpha is part of the value, so the same colour at two opacities counts twice.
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
    SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
    if (!out) {
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    // The 0 tells SDL_image to leave the stream open, so that the close below can be checked on
    // its own.
    const bool encoded = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    // Copied before the close, which could replace SDL's error text.
    const std::string encodeError = encoded ? "" : IMG_GetError();
    // The last bytes reach the disk only as the file closes, so a full disk shows up here.
    errno = 0;
    const bool closed = SDL_RWclose(out) == 0;
    const int closeErrno = errno;
    if (encoded && closed) return true;
    error = "cannot write " + file.string() + ": " +
            (!encoded          ? encodeError
             : closeErrno != 0 ? std::strerror(closeErrno)
                               : SDL_GetError());
    // A half-written picture is no screenshot; a device or anything else at the path stays.
    std::error_code ec;
    // By now the file has been opened for writing, so whatever it held before is already gone.
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
    return false;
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
    // Widening before the multiplication keeps a large picture from overflowing int.
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // Rows are copied one at a time because the pitch, in bytes, may be larger than width * 4 when
    // SDL pads the rows.
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<size_t>(y) * rgba->pitch);
        std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    return image;
}

}  // namespace desktop
