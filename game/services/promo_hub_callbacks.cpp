#include "services/promo_hub_callbacks.h"

#include "engine/engine.h"
#include "engine/scheduler.h"
#include "services/promo_hub_reward_listener.h"

namespace {

// Runs on the calling Java thread: it touches nothing but the scheduler's locked task queue. The
// slot is read only when the task runs, so a listener that left in the meantime is not called.
void toMainThread(void (PromoHubRewardListener::*operation)()) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return;  // no game running to hear it
    engine->scheduler().performInMainThread([operation] {
        if (promoHubRewardListener) (promoHubRewardListener->*operation)();
    });
}

}  // namespace

extern "C" {

void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded(void*, void*) {
    toMainThread(&PromoHubRewardListener::onRewardAdLoaded);
}

void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad(void*, void*) {
    toMainThread(&PromoHubRewardListener::onRewardAdFailedToLoad);
}

void Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward(void*, void*) {
    toMainThread(&PromoHubRewardListener::onUserEarnedReward);
}
}
