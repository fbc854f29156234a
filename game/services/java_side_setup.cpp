/*
 * Fills an in-process Java side with the bridge's methods and not-ready answers, and turns a word
 * into a rewarded-ad callback.
 */
#include "services/java_side_setup.h"

#include "java/in_process_java_side.h"
#include "services/promo_hub_callbacks.h"

void Declare_Bridge_Methods(java::InProcessJavaSide& side) {
    for (const char* method : {"AppOpenMethod", "Review_Popup", "vibrate", "firebaseEvent", "ShowAlertAD", "moreApps",
                               "RewardVideoAD", "bannerAdTop", "hideBanner", "interstitialAd", "showRectangleBanner",
                               "rectangleBannerHide", "showIconAd", "Show_Level_call"}) {
        side.addMethod(method);
    }
    // "NO" is anything but the "YES" that PromoHub looks for, and "0" parses to a banner height of
    // 0.
    side.answer("isIconLoaded", "NO");
    side.answer("isLoadinterstitialAd", "NO");
    side.answer("bannerHeight", "0");
}

// True means only that the word was known. The callback posts its news to the main thread, so the
// listener has not necessarily heard it on return.
bool Send_Reward_Callback(const std::string& kind) {
    if (kind == "loaded") {
        Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardADLoaded(nullptr, nullptr);
    } else if (kind == "failed") {
        Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnRewardAdFailedToLoad(nullptr, nullptr);
    } else if (kind == "earned") {
        Java_com_sdk_promohub_PromoHubRewardedAdmob_PromoHubOnUserEarnedReward(nullptr, nullptr);
    } else {
        return false;
    }
    return true;
}
