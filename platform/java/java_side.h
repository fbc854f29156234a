#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace java {

// One argument of a static Java method: an int, or a text handed over as a new Java string.
using Arg = std::variant<int, std::string>;

// A static method call as the game names it: "com/example/Host", "bannerHeight", "()Ljava/lang/String;".
struct Call {
    std::string_view className;
    std::string_view method;
    std::string_view signature;
    std::span<const Arg> args;  // already checked against the signature
};

// Whatever answers the game's Java calls: a real Java VM, or the in-process stand-in. Called on the
// main thread only.
class JavaSide {
public:
    virtual ~JavaSide() = default;
    // Calls a static method returning void; false when the class or the method does not exist, in
    // which case nothing was called.
    virtual bool callVoid(const Call& call) = 0;
    // Calls a static method returning a Java string, as UTF-8; none when the class or the method does
    // not exist. A null Java string reads as empty text.
    virtual std::optional<std::string> callString(const Call& call) = 0;
};

}  // namespace java
