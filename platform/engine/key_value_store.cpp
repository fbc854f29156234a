#include "engine/key_value_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace engine {

namespace {

Json toJson(const KeyValueStore::Value& v) {
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// Each stored value is {"type": ..., "value": ...}, so an int never comes back as a float.
Json toStored(const KeyValueStore::Value& v) {
    static const char* names[] = {"bool", "int", "float", "string"};
    return Json{{"type", names[v.index()]}, {"value", toJson(v)}};
}

enum class Stored { Ok, OutOfRange, Malformed };

// A stored value back in memory. A value of the right kind that its type cannot hold (an int
// beyond 32 bits, a float beyond the float range or written as null) is out of range: it could
// not be written back as read.
Stored fromStored(const nlohmann::json& j, KeyValueStore::Value& out) {
    if (!j.is_object() || !j.contains("type") || !j.contains("value")) return Stored::Malformed;
    const auto& type = j["type"];
    const auto& value = j["value"];
    if (type == "bool" && value.is_boolean()) {
        out = value.get<bool>();
    } else if (type == "int" && value.is_number_integer()) {
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                              : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
        if (!fits) return Stored::OutOfRange;
        out = static_cast<int>(value.get<std::int64_t>());
    } else if (type == "float" && (value.is_number() || value.is_null())) {
        const double d = value.is_null() ? HUGE_VAL : value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return Stored::OutOfRange;
        out = static_cast<float>(d);
    } else if (type == "string" && value.is_string()) {
        out = value.get<std::string>();
    } else {
        return Stored::Malformed;
    }
    return Stored::Ok;
}

// The largest settings file read; the game's own stay far below it.
constexpr off_t kMaxFileSize = 1 << 20;

enum class FileRead { Missing, Read, Unreadable };

// Reads the file at `path` if it is a regular file of at most kMaxFileSize bytes. Anything else
// there (a folder, a pipe that would block the start, a device that never ends) is unreadable.
FileRead readSettingsFile(const std::filesystem::path& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;
        why = std::strerror(errno);
        return FileRead::Unreadable;
    }
    struct stat info {};
    FileRead result = FileRead::Read;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        result = FileRead::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        result = FileRead::Unreadable;
    } else {
        char buffer[8192];
        while (result == FileRead::Read) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                why = std::strerror(errno);
                result = FileRead::Unreadable;
            } else if (text.size() + static_cast<size_t>(n) > static_cast<size_t>(kMaxFileSize)) {
                why = "larger than " + std::to_string(kMaxFileSize) + " bytes";
                result = FileRead::Unreadable;
            } else {
                text.append(buffer, static_cast<size_t>(n));
            }
        }
    }
    ::close(fd);
    return result;
}

// The values of a settings document; false (with `why`) when it is not one. Values their type
// cannot hold go to `refused`.
bool parseSettings(const std::string& text, std::map<std::string, KeyValueStore::Value>& loaded,
                   std::vector<std::string>& refused, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a settings document";
        return false;
    }
    for (const auto& [key, stored] : doc.items()) {
        KeyValueStore::Value v;
        switch (fromStored(stored, v)) {
            case Stored::Ok:
                loaded[key] = std::move(v);
                break;
            case Stored::OutOfRange:
                refused.push_back(key);
                break;
            case Stored::Malformed:
                why = "the value of \"" + key + "\" is not a stored value";
                return false;
        }
    }
    return true;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename in `folder` last through a power cut. Some file systems cannot sync a folder;
// the rename has happened all the same, so that is no failure.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

KeyValueStore* KeyValueStore::getInstance() { return &Engine::current().store(); }

KeyValueStore::KeyValueStore(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) { load(); }

std::filesystem::path KeyValueStore::filePath() const {
    return folder_ ? *folder_ / kFileName : std::filesystem::path();
}

void KeyValueStore::load() {
    if (!folder_) return;
    const auto path = filePath();
    std::string text, why;
    const FileRead read = readSettingsFile(path, text, why);
    if (read == FileRead::Missing) return;

    std::map<std::string, Value> loaded;
    std::vector<std::string> refused;
    if (read == FileRead::Read && parseSettings(text, loaded, refused, why)) {
        values_ = std::move(loaded);
        for (const auto& key : refused)
            log("settings: \"%s\" holds a value its type cannot hold; left out, the rest of the file is kept",
                key.c_str());
        return;
    }
    auto aside = path;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (!ec) {
        log("settings file %s is unreadable (%s); kept it as %s and started from defaults", path.string().c_str(),
            why.c_str(), aside.string().c_str());
        return;
    }
    // Saving now would overwrite the only copy of what the file held.
    keepUnreadableFile_ = true;
    log("settings file %s is unreadable (%s) and could not be moved aside to %s (%s); started from defaults, "
        "and settings are not saved over it",
        path.string().c_str(), why.c_str(), aside.string().c_str(), ec.message().c_str());
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    return fallback;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return fallback;
}

float KeyValueStore::getFloatForKey(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void KeyValueStore::set(const std::string& key, Value value) {
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
        // The file could not hold it, and reading it back would fail.
        log("settings: refusing a float that is not a finite number for \"%s\"", key.c_str());
        return;
    }
    Engine::current().trace().emit("setting", {{"key", key}, {"value", toJson(value)}});
    values_[key] = std::move(value);
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void KeyValueStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void KeyValueStore::setFloatForKey(const std::string& key, float value) { set(key, value); }
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool KeyValueStore::flush() {
    Engine::current().trace().emit("flush");
    if (!folder_) return true;
    if (keepUnreadableFile_) return flushFailed("the unreadable settings file could not be moved aside");
    std::error_code ec;
    std::filesystem::create_directories(*folder_, ec);
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) doc[key] = toStored(value);
    const std::string text = doc.dump(1) + "\n";

    // A name of its own for every flush (created exclusively), so two processes saving into one
    // folder never write into each other's file; synced before the rename, the folder after it.
    const auto path = filePath();
    std::string temporary = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return flushFailed(std::strerror(errno));
    std::string error;
    if (!writeAll(fd, text) || ::fsync(fd) != 0) error = std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return flushFailed(error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return flushFailed(std::strerror(renameError));
    }
    syncFolder(*folder_);
    if (failureReported_) log("settings saved to %s again", path.string().c_str());
    failureReported_ = false;
    return true;
}

bool KeyValueStore::flushFailed(const std::string& why) {
    // A game saves often; one line per run of failures says it all.
    if (!failureReported_)
        log("could not write settings to %s: %s; further failures are not reported until a save succeeds",
            filePath().string().c_str(), why.c_str());
    failureReported_ = true;
    return false;
}

}  // namespace engine
