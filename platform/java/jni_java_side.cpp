/*
 * Carries calls to a real Java VM and brings string results back as UTF-8. Each call gets the
 * thread's environment, resolves class, method and arguments into a PreparedCall, invokes the
 * method and clears what it threw before touching the result. The PreparedCall has to outlive the
 * invocation, since it owns the references passed to it.
 */
#include "java/jni_java_side.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "java/utf16.h"

namespace java {

namespace {

std::string describe(const Call& call) {
    std::string s(call.className);
    s += '.';
    s += call.method;
    s += call.signature;
    return s;
}

// A pending exception would make every later JNI call undefined; it is reported and dropped.
bool clearException(JNIEnv* env, const Call& call, const char* when) {
    if (!env->ExceptionCheck()) return false;
    // Prints the pending exception, so it has to run before the clear.
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::log("java: %s threw while %s; cleared", describe(call).c_str(), when);
    return true;
}

// The class, the method and the arguments of one call, with the local references they hold, which
// go when it does.
class PreparedCall {
public:
    PreparedCall(JNIEnv* env, const Call& call) : env_(env) {
        // JNI wants zero-terminated names, which a string_view does not promise, hence the copies
        // here and below.
        std::string className(call.className);
        cls_ = env->FindClass(className.c_str());
        if (!cls_) {
            env->ExceptionClear();  // NoClassDefFoundError: the class is simply missing
            return;
        }
        std::string method(call.method);
        std::string signature(call.signature);
        method_ = env->GetStaticMethodID(cls_, method.c_str(), signature.c_str());
        if (!method_) {
            env->ExceptionClear();  // NoSuchMethodError
            return;
        }
        for (const Arg& a : call.args) {
            jvalue v{};
            if (const int* i = std::get_if<int>(&a)) {
                v.i = *i;
            } else {
                jstring s = toJava(env, std::get<std::string>(a));
                if (!s) {
                    clearException(env, call, "making a string argument");
                    // Makes found() false, so the method is never invoked with only part of its
                    // arguments; the caller sees the same result as for a missing method.
                    method_ = nullptr;
                    return;
                }
                strings_.push_back(s);
                v.l = s;
            }
            args_.push_back(v);
        }
    }
    // Local references otherwise last until native code returns to Java, or until the thread
    // detaches, so frequent calls could fill the VM's table.
    ~PreparedCall() {
        for (jstring s : strings_) env_->DeleteLocalRef(s);
        if (cls_) env_->DeleteLocalRef(cls_);
    }
    PreparedCall(const PreparedCall&) = delete;
    PreparedCall& operator=(const PreparedCall&) = delete;

    bool found() const { return method_ != nullptr; }
    jclass cls() const { return cls_; }
    jmethodID method() const { return method_; }
    const jvalue* args() const { return args_.data(); }

private:
    JNIEnv* env_;
    jclass cls_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jstring> strings_;
    std::vector<jvalue> args_;
};

}  // namespace

JNIEnv* JniJavaSide::env() const {
    void* env = nullptr;
    // A detached thread is attached on first use; any other failure leaves the environment null,
    // and both call methods then report nothing called.
    jint status = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) env = nullptr;
    } else if (status != JNI_OK) {
        env = nullptr;
    }
    if (!env) engine::log("java: this thread has no Java environment");
    return static_cast<JNIEnv*>(env);
}

bool JniJavaSide::callVoid(const Call& call) {
    JNIEnv* e = env();
    if (!e) return false;
    PreparedCall prepared(e, call);
    if (!prepared.found()) return false;
    e->CallStaticVoidMethodA(prepared.cls(), prepared.method(), prepared.args());
    // True even after a throw: the method existed and was called.
    clearException(e, call, "called");
    return true;
}

std::optional<std::string> JniJavaSide::callString(const Call& call) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    PreparedCall prepared(e, call);
    if (!prepared.found()) return std::nullopt;
    auto result = static_cast<jstring>(e->CallStaticObjectMethodA(prepared.cls(), prepared.method(), prepared.args()));
    if (clearException(e, call, "called")) {
        if (result) e->DeleteLocalRef(result);
        // Empty text, not none, because none means that the class or method is missing.
        return std::string();
    }
    std::string text = toUtf8(e, result);
    if (result) e->DeleteLocalRef(result);
    return text;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    jsize length = env->GetStringLength(text);
    // jchar and char16_t are distinct types of the same width, so the units are copied one by one
    // rather than cast.
    std::vector<jchar> units(static_cast<size_t>(length));
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    std::u16string utf16(units.begin(), units.end());
    return utf16ToUtf8(utf16);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::u16string utf16 = utf8ToUtf16(text);
    std::vector<jchar> units(utf16.begin(), utf16.end());
    // The length is passed explicitly, so a zero character inside the text does not cut it short.
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace java
