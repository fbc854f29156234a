#include "engine/key_value_store.h"

#include <fstream>
#include <sstream>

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

bool fromStored(const nlohmann::json& j, KeyValueStore::Value& out) {
    if (!j.is_object() || !j.contains("type") || !j.contains("value")) return false;
    const auto& type = j["type"];
    const auto& value = j["value"];
    if (type == "bool" && value.is_boolean())
        out = value.get<bool>();
    else if (type == "int" && value.is_number_integer())
        out = value.get<int>();
    else if (type == "float" && value.is_number())
        out = value.get<float>();
    else if (type == "string" && value.is_string())
        out = value.get<std::string>();
    else
        return false;
    return true;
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;

    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(in ? text.str() : std::string(), nullptr, false);

    std::map<std::string, Value> loaded;
    bool ok = !doc.is_discarded() && doc.is_object();
    if (ok) {
        for (const auto& [key, stored] : doc.items()) {
            Value v;
            if (!fromStored(stored, v)) {
                ok = false;
                break;
            }
            loaded[key] = v;
        }
    }
    if (ok) {
        values_ = std::move(loaded);
        return;
    }
    auto aside = path;
    aside += ".corrupt";
    std::filesystem::rename(path, aside, ec);
    log("settings file %s is unreadable; kept it as %s and started from defaults", path.string().c_str(),
        aside.string().c_str());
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
    std::error_code ec;
    std::filesystem::create_directories(*folder_, ec);
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) doc[key] = toStored(value);

    const auto path = filePath();
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << doc.dump(1) << '\n';
        out.flush();
        if (!out) {
            log("could not write settings to %s", temporary.string().c_str());
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        log("could not replace settings file %s: %s", path.string().c_str(), ec.message().c_str());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine
