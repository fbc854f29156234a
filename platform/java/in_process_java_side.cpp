/*
 * Answers Java calls from a table keyed by method name alone, so a call here never reaches a VM.
 * Registering and answering fill the table, calls read it, and a name outside it fails before the
 * observer hears of it.
 */
#include "java/in_process_java_side.h"

namespace java {

// A method that already exists keeps its answers.
void InProcessJavaSide::addMethod(const std::string& method) { methods_.try_emplace(method); }

void InProcessJavaSide::answer(const std::string& method, std::string text) { methods_[method].text = std::move(text); }

void InProcessJavaSide::answer(const std::string& method, int arg, std::string text) {
    methods_[method].byArg[arg] = std::move(text);
}

InProcessJavaSide::Method* InProcessJavaSide::lookup(const Call& call) {
    auto it = methods_.find(call.method);
    return it == methods_.end() ? nullptr : &it->second;
}

bool InProcessJavaSide::callVoid(const Call& call) {
    if (!lookup(call)) return false;
    if (observer_) observer_(call);
    return true;
}

std::optional<std::string> InProcessJavaSide::callString(const Call& call) {
    Method* method = lookup(call);
    if (!method) return std::nullopt;
    std::string text = method->text;
    // The first int alone picks the answer: for arguments ("a", 7, 2) only 7 is looked up.
    for (const Arg& a : call.args) {
        if (const int* i = std::get_if<int>(&a)) {
            if (auto hit = method->byArg.find(*i); hit != method->byArg.end()) text = hit->second;
            break;
        }
    }
    if (observer_) observer_(call);
    return text;
}

}  // namespace java
