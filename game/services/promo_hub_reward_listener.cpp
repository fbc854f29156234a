/*
 * Holds the listener slot; a destroyed listener clears it only if still registered.
 */
#include "services/promo_hub_reward_listener.h"

PromoHubRewardListener* promoHubRewardListener = nullptr;

PromoHubRewardListener::~PromoHubRewardListener() {
    if (promoHubRewardListener == this) promoHubRewardListener = nullptr;
}
