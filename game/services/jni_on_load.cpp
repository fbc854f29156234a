// The entry a Java host runs when it loads the game's native library: from then on the game's Java
// calls go to that host's VM. Without a JDK at build time the library has no such entry and the game
// keeps whatever Java side the platform installs.
#include "java/export.h"

#if JAVA_BRIDGE_HAS_JNI
#include <memory>

#include "java/bridge.h"
#include "java/jni_java_side.h"

extern "C" JAVA_BRIDGE_EXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    java::setJavaSide(std::make_unique<java::JniJavaSide>(vm));
    return JNI_VERSION_1_6;
}
#endif
