#pragma once

#include <jni.h>

#include "java/java_side.h"

namespace java {

// The Java side of a real Java VM, reached through JNI. Each call finds the class and the static
// method by name and signature, passes strings as new Java strings, and deletes every local
// reference it made before returning; an exception the method throws is logged and cleared, so
// the next call starts clean. The VM is not owned.
class JniJavaSide final : public JavaSide {
public:
    explicit JniJavaSide(JavaVM* vm) : vm_(vm) {}

    bool callVoid(const Call& call) override;
    std::optional<std::string> callString(const Call& call) override;

    // The environment of the calling thread, attaching it to the VM if it is not yet; null if the VM
    // refuses.
    JNIEnv* env() const;

private:
    JavaVM* vm_;
};

// Java strings to and from UTF-8 (not the VM's modified UTF-8). A null Java string reads as empty.
// The string made by toJava is a new local reference; null if the VM could not make it.
std::string toUtf8(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

}  // namespace java
