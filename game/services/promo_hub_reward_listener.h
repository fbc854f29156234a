#pragma once

// A scene that takes rewarded ads: it registers itself with PromoHub::setPromoHubRewardListener just
// before asking for one and hears back here, on the main thread.
class PromoHubRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    // A listener going away takes itself out of the slot, so a late callback cannot reach a freed
    // scene. Never deleted through this base, hence neither public nor virtual.
    ~PromoHubRewardListener();
};

// The registered listener, or null. Not owned. Main thread only.
extern PromoHubRewardListener* promoHubRewardListener;
