/*
 * Builds an in-process Java side, declares the bridge methods on it, installs it, and points the
 * hooks' answers and rewards at the game.
 */
#include "runner_java_side.h"

#include <memory>

#include "java/bridge.h"
#include "java/in_process_java_side.h"
#include "services/java_side_setup.h"

void wireRunnerJavaSide(headless::RunnerHooks& hooks) {
    auto owned = std::make_unique<java::InProcessJavaSide>();
    // Taken before the move below, since `hooks.answer` still needs the side afterwards.
    java::InProcessJavaSide* side = owned.get();
    Declare_Bridge_Methods(*side);
    java::setJavaSide(std::move(owned));
    hooks.answer = [side](const std::string& method, std::optional<int> arg, const std::string& text) {
        if (arg) {
            side->answer(method, *arg, text);
        } else {
            side->answer(method, text);
        }
    };
    hooks.reward = [](const std::string& kind) { Send_Reward_Callback(kind); };
}
