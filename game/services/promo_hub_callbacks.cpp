#include "services/promo_hub_callbacks.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/promo_hub_reward_listener.h"

namespace {

// Runs on the calling Java thread: it touches nothing but the engine's locked inbox. The slot is
// read only when the task runs, so a listener that left in the meantime is not called.
void toMainThread(void (PromoHubRewardListener::*operation)(), const char* what) {
    const bool handedOver = engine::Engine::postToMainThread([operation] {
        if (promoHubRewardListener) (promoHubRewardListener->*operation)();
    });
    if (!handedOver) engine::log("rewarded ad: '%s' came while no game was running to hear it; dropped", what);
}

}  // namespace

extern "C" {

void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded(void*, void*) {
    toMainThread(&PromoHubRewardListener::onRewardAdLoaded, "loaded");
}

void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad(void*, void*) {
    toMainThread(&PromoHubRewardListener::onRewardAdFailedToLoad, "failed to load");
}

void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward(void*, void*) {
    toMainThread(&PromoHubRewardListener::onUserEarnedReward, "reward earned");
}
}
