#pragma once

// Marks a function a Java VM looks up by its JNI name in the game's shared library: unmangled and
// visible outside it. Use inside extern "C". JNI calls use the platform's C convention on every
// target the game ships on, so no calling-convention word is needed.
#define JAVA_BRIDGE_EXPORT __attribute__((visibility("default")))
