#pragma once

#include <string>

namespace java {
class InProcessJavaSide;
}

// Makes every Java method of the game's bridge exist on an in-process Java side, answering as a Java
// side does before any ad or remote value is ready: "NO" to the readiness queries, "0" to the banner
// height, empty text to the remote configuration.
void Declare_Bridge_Methods(java::InProcessJavaSide& side);

// Plays one of the rewarded-ad class's callbacks as the Java side would: "loaded", "failed" or
// "earned". False for any other word.
bool Send_Reward_Callback(const std::string& kind);
