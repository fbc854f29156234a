#include "java/bridge.h"

#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace java {

namespace {

std::unique_ptr<JavaSide>& slot() {
    static std::unique_ptr<JavaSide> side;
    return side;
}

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Whether `args` fit the parameter list of `signature` and it returns `result`. Only the types the
// game passes are accepted: int and string parameters, void or string results.
bool fits(std::string_view signature, std::initializer_list<Arg> args, std::string_view result) {
    if (signature.empty() || signature.front() != '(') return false;
    size_t close = signature.find(')');
    if (close == std::string_view::npos || signature.substr(close + 1) != result) return false;
    std::string_view params = signature.substr(1, close - 1);
    const Arg* arg = args.begin();
    while (!params.empty()) {
        if (arg == args.end()) return false;
        if (params.front() == 'I') {
            if (!std::holds_alternative<int>(*arg)) return false;
            params.remove_prefix(1);
        } else if (params.starts_with(kStringType)) {
            if (!std::holds_alternative<std::string>(*arg)) return false;
            params.remove_prefix(kStringType.size());
        } else {
            return false;
        }
        ++arg;
    }
    return arg == args.end();
}

// The call's fields as the trace shows them.
engine::Json Call_Fields(const Call& call, bool found, const std::string* ret) {
    engine::Json args = engine::Json::array();
    for (const Arg& a : call.args) {
        if (const int* i = std::get_if<int>(&a)) {
            args.push_back(*i);
        } else {
            args.push_back(std::get<std::string>(a));
        }
    }
    engine::Json fields = engine::Json::object();
    fields["class"] = call.className;
    fields["method"] = call.method;
    fields["sig"] = call.signature;
    fields["args"] = std::move(args);
    fields["found"] = found;
    fields["ret"] = ret ? engine::Json(*ret) : engine::Json(nullptr);
    return fields;
}

// The game asks some queries every frame (the banner height): their fields are kept from one call to
// the next, and only what changed is written, so tracing them costs little.
struct Repeated_Query {
    std::string className, method, signature;
    engine::Json fields;
};

const engine::Json& Fields_Of(const Call& call, bool found, const std::string* ret) {
    static thread_local engine::Json withArguments;
    static thread_local Repeated_Query last;
    if (!call.args.empty()) {
        withArguments = Call_Fields(call, found, ret);
        return withArguments;
    }
    if (last.fields.is_null() || last.className != call.className || last.method != call.method ||
        last.signature != call.signature) {
        last.className = call.className;
        last.method = call.method;
        last.signature = call.signature;
        last.fields = Call_Fields(call, found, ret);
    } else {
        last.fields["found"] = found;
        engine::Json& r = last.fields["ret"];
        if (!ret) {
            r = nullptr;
        } else if (!r.is_string() || r.get_ref<const std::string&>() != *ret) {
            r = *ret;
        }
    }
    return last.fields;
}

// The call as the trace shows it; nothing is built when no one reads the trace. `ret` is the text
// returned, if any (none traces as null).
void trace(const Call& call, bool found, const std::string* ret) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine || !engine->trace().active()) return;
    engine->trace().emit("java", Fields_Of(call, found, ret));
}

void reportMisfit(const Call& call) {
    engine::log("java: arguments do not fit %.*s.%.*s%.*s; not called", static_cast<int>(call.className.size()),
                call.className.data(), static_cast<int>(call.method.size()), call.method.data(),
                static_cast<int>(call.signature.size()), call.signature.data());
}

}  // namespace

void setJavaSide(std::unique_ptr<JavaSide> side) { slot() = std::move(side); }

JavaSide* javaSide() { return slot().get(); }

bool callStaticVoid(std::string_view className, std::string_view method, std::string_view signature,
                    std::initializer_list<Arg> args) {
    Call call{className, method, signature, std::span<const Arg>(args.begin(), args.size())};
    bool found = false;
    if (!fits(signature, args, "V")) {
        reportMisfit(call);
    } else if (JavaSide* side = javaSide()) {
        found = side->callVoid(call);
    }
    trace(call, found, nullptr);
    return found;
}

std::optional<std::string> callStaticString(std::string_view className, std::string_view method,
                                            std::string_view signature, std::initializer_list<Arg> args) {
    Call call{className, method, signature, std::span<const Arg>(args.begin(), args.size())};
    std::optional<std::string> text;
    if (!fits(signature, args, kStringType)) {
        reportMisfit(call);
    } else if (JavaSide* side = javaSide()) {
        text = side->callString(call);
    }
    trace(call, text.has_value(), text ? &*text : nullptr);
    return text;
}

}  // namespace java
