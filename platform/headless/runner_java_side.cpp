/*
 * Connects the script runner's answer and reward hooks to a newly installed in-process Java side
 * and to the caller's reward callback.
 */
#include "headless/runner_java_side.h"

#include <memory>

#include "java/bridge.h"

namespace headless {

java::InProcessJavaSide& installRunnerJavaSide(RunnerHooks& hooks,
                                               std::function<bool(const std::string& kind)> sendReward) {
    auto owned = std::make_unique<java::InProcessJavaSide>();
    // Taken before the move empties the owner; the answer hook keeps using it, so this side must
    // stay installed.
    java::InProcessJavaSide* side = owned.get();
    java::setJavaSide(std::move(owned));
    hooks.answer = [side](const std::string& method, std::optional<int> arg, const std::string& text) {
        if (arg) {
            side->answer(method, *arg, text);
        } else {
            side->answer(method, text);
        }
    };
    hooks.reward = [send = std::move(sendReward)](const std::string& kind) {
        if (send) send(kind);
    };
    return *side;
}

}  // namespace headless
