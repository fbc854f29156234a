#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "java/java_side.h"

namespace java {

// The Java side every call goes to, owned here; none installed means every method is missing.
// Main thread only.
void setJavaSide(std::unique_ptr<JavaSide> side);
JavaSide* javaSide();

// Calls a static Java method returning void ("V"). Returns whether it was found; a missing class or
// method, or arguments that do not fit the signature, skip the call. Every call shows in the trace
// as a "java" event, found or not.
bool callStaticVoid(std::string_view className, std::string_view method, std::string_view signature,
                    std::initializer_list<Arg> args = {});

// Calls a static Java method returning "Ljava/lang/String;"; none when it was not found.
std::optional<std::string> callStaticString(std::string_view className, std::string_view method,
                                            std::string_view signature, std::initializer_list<Arg> args = {});

}  // namespace java
