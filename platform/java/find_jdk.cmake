# Finds the JDK: javac and jar for the test classes, jni.h and the JVM library for the bridge.
# Sets JDK_FOUND. Without a JDK (or with PUPPY_JDK off) the build still works; the real-JNI side
# and its tests are left out.
set(JDK_FOUND FALSE)
if(NOT PUPPY_JDK)
  return()
endif()
find_package(Java 11 QUIET COMPONENTS Development)
if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # FindJNI looks in JAVA_HOME; take the JDK the javac on the path belongs to, so the headers, the
  # VM and the compiler agree.
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" _jdk_javac)
  cmake_path(GET _jdk_javac PARENT_PATH _jdk_bin)
  cmake_path(GET _jdk_bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI QUIET COMPONENTS JVM)
if(Java_FOUND AND JNI_FOUND)
  set(JDK_FOUND TRUE)
endif()
