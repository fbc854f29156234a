#pragma once

#include <string>

class PromoHubRewardListener;

// The ad SDK's Java class and the one analytics event that goes through the activity. Each
// function is one static Java call; a method the Java side lacks is skipped, and a query then
// answers not ready, 0 or empty text.
class PromoHub {
public:
    // Where the Java side shows the rectangle banner; it alone knows what the value means.
    enum rectangleBannerPostion { Position_1 = 1 };

    static void setFirebaseEvent(const std::string& name);

    // True exactly when the Java side answers "YES".
    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showBannerAdsTop();
    // The answer read as a decimal number, leading blanks skipped; 0 when it does not begin with one,
    // the int limit when it does not fit.
    static int getBannerHeight();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // A design-space box centred at (x, y), passed to Java as a window-pixel rectangle: left, top
    // (downward from the window's top edge), width, height, each truncated toward zero.
    static void showIconAd(float x, float y, float w, float h);
    static void hideIconAd();

    static void setPromoHubRewardListener(PromoHubRewardListener* listener);
    static void removePromoHubRewardListener();
};
