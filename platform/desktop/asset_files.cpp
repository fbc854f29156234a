/*
 * Resolves asset names to files under one folder, and returns nothing when no regular file is
 * there. Fonts go through the same lookup before falling back to system fonts.
 */
#include "desktop/asset_files.h"

#include <system_error>

#include "engine/log.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& p) {
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Debian's DejaVu fonts stand in for a game font that is not shipped.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

std::optional<fs::path> AssetFiles::find(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    const fs::path relative(name);
    // Joining an absolute path to folder_ would discard folder_ altogether, so such names are
    // refused first.
    if (relative.is_absolute() || relative.has_root_name()) {
        engine::log("asset files: refusing the absolute name %s", name.c_str());
        return std::nullopt;
    }
    // Compares whole path components: "a/../b.png" is refused, while "a..b.png" is a legal name.
    for (const fs::path& part : relative) {
        if (part == "..") {
            engine::log("asset files: refusing the name %s, which leaves the asset folder", name.c_str());
            return std::nullopt;
        }
    }
    fs::path file = folder_ / relative;
    if (isRegularFile(file)) return file;
    return std::nullopt;
}

std::optional<fs::path> AssetFiles::font(const std::string& fontFile) const {
    if (auto own = find(fontFile)) return own;
    if (!fontFile.empty()) {
        if (auto inFonts = find("fonts/" + fontFile)) return inFonts;
    }
    for (const char* candidate : kFallbackFonts) {
        if (isRegularFile(candidate)) return fs::path(candidate);
    }
    return std::nullopt;
}

// Both "data/catalog" and "data/catalog/" give "data"; a bare "catalog" has no parent and gives
// the current folder.
fs::path AssetFiles::besideCatalog(const fs::path& catalogFolder) {
    fs::path folder = catalogFolder;
    while (!folder.empty() && folder.filename().empty()) folder = folder.parent_path();  // trailing slash
    return folder.has_parent_path() ? folder.parent_path() : fs::path(".");
}

}  // namespace desktop
