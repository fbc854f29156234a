#pragma once

#include "java/export.h"

// The native methods of the ad SDK's rewarded-ad Java class com/sdk/promohub/PromoHubRewardedAdmob.
// The Java side may call them from any of its threads, at any moment; each hands its news to the
// main thread, where the listener registered at that moment, if any, hears it. News that comes
// while no engine is whole (before start-up, or during the close) is dropped with a log line. The two JNI arguments
// (the Java environment and the calling class or object) are not needed and may be null.
extern "C" {
JAVA_BRIDGE_EXPORT void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded(void* env, void* caller);
JAVA_BRIDGE_EXPORT void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad(void* env,
                                                                                                   void* caller);
JAVA_BRIDGE_EXPORT void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward(void* env, void* caller);
}
