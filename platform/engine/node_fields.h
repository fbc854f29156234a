#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The fields a kind of node adds to a dump of the scene graph (a sprite's image, a label's text, a
// progress timer's percent ...), as name and value pairs in the order they were set. Setting a name
// again replaces its value in place.
class NodeFields {
public:
    using Value = std::variant<std::string, bool, std::int64_t, double>;

    void set(std::string_view name, std::string value) { put(name, std::move(value)); }
    void set(std::string_view name, const char* value) { put(name, std::string(value)); }
    void set(std::string_view name, bool value) { put(name, value); }
    template <std::integral I>
    requires(!std::same_as<I, bool>) void set(std::string_view name, I value) {
        put(name, static_cast<std::int64_t>(value));
    }
    template <std::floating_point F>
    void set(std::string_view name, F value) {
        put(name, static_cast<double>(value));
    }

    const std::vector<std::pair<std::string, Value>>& items() const { return items_; }
    const Value* find(std::string_view name) const {
        for (const auto& [key, value] : items_)
            if (key == name) return &value;
        return nullptr;
    }

private:
    void put(std::string_view name, Value value) {
        for (auto& [key, old] : items_) {
            if (key == name) {
                old = std::move(value);
                return;
            }
        }
        items_.emplace_back(std::string(name), std::move(value));
    }

    std::vector<std::pair<std::string, Value>> items_;
};

}  // namespace engine
