#pragma once

#include <functional>
#include <map>
#include <string>

#include "java/java_side.h"

namespace java {

// The Java side of headless runs and the desktop player: it knows methods by name alone (class and
// signature are the caller's business) and returns the answers it was given. A method it was never
// told about counts as missing.
class InProcessJavaSide final : public JavaSide {
public:
    using Observer = std::function<void(const Call&)>;

    // Makes the method exist; as a string method it answers empty text until answered otherwise.
    void addMethod(const std::string& method);
    // What the method returns from now on; it then exists.
    void answer(const std::string& method, std::string text);
    // What the method returns from now on to calls whose first int argument is `arg`; other calls
    // keep the method's general answer.
    void answer(const std::string& method, int arg, std::string text);

    bool knows(const std::string& method) const { return methods_.contains(method); }

    // Told of every call of a method that exists, after the answer is chosen (the desktop player
    // simulates the ad SDK with it).
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    bool callVoid(const Call& call) override;
    std::optional<std::string> callString(const Call& call) override;

private:
    struct Method {
        std::string text;
        std::map<int, std::string> byArg;
    };
    Method* lookup(const Call& call);

    std::map<std::string, Method, std::less<>> methods_;
    Observer observer_;
};

}  // namespace java
