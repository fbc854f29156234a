#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// The real asset files, if any, that lie in the asset folder beside the catalog. The catalog
// names every asset; only some of them may exist as files, and the player draws or plays those.
class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    // The file of that asset name, when it exists. Names that would leave the folder (absolute
    // paths, "..") are refused with a log line.
    std::optional<std::filesystem::path> find(const std::string& name) const;

    // The game's font file when present, else a font the system ships; none when neither exists.
    std::optional<std::filesystem::path> font(const std::string& fontFile) const;

    // The asset folder that belongs to a catalog folder: the one holding it.
    static std::filesystem::path besideCatalog(const std::filesystem::path& catalogFolder);

private:
    std::filesystem::path folder_;
};

}  // namespace desktop
