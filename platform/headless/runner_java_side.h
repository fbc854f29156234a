#pragma once

#include <functional>
#include <string>

#include "headless/script_runner.h"
#include "java/in_process_java_side.h"

namespace headless {

// Installs an in-process Java side for a headless run and routes the script's `answer` commands to it
// and its `reward` commands to `sendReward` (which plays the rewarded-ad callback of that name). Returns
// the side, so that the caller declares the Java methods its game calls. The side stays for the rest
// of the process.
java::InProcessJavaSide& installRunnerJavaSide(RunnerHooks& hooks,
                                               std::function<bool(const std::string& kind)> sendReward);

}  // namespace headless
