#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The persistent settings: bool, int, float and string values by key, kept in one JSON file in
// the user's data folder. Writes stay in memory until flush, which writes a temporary file of its
// own, syncs it and renames it over the old one, so neither a crash, a power cut nor a second
// process saving at the same time leaves half a file. Only a regular file of at most 1 MiB is
// read. A corrupt or unreadable file is moved aside (".corrupt" added to its name), one log line
// says so, and the game starts from defaults; if it cannot be moved, it is never saved over. A
// value its type cannot hold is left out with a log line and the rest of the file is kept.
// Without a folder the values live in memory only.
class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    static KeyValueStore* getInstance();

    explicit KeyValueStore(std::optional<std::filesystem::path> folder);

    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file. Returns false when it could not; the first of a run of
    // failures is logged.
    bool flush();

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, Value>& values() const { return values_; }
    // The file the values are kept in (empty when in memory only).
    std::filesystem::path filePath() const;

    static constexpr const char* kFileName = "settings.json";

private:
    void load();
    void set(const std::string& key, Value value);
    bool flushFailed(const std::string& why);

    std::optional<std::filesystem::path> folder_;
    std::map<std::string, Value> values_;
    bool keepUnreadableFile_ = false;
    bool failureReported_ = false;
};

}  // namespace engine
