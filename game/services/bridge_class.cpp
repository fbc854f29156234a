#include "services/bridge_class.h"

#include <algorithm>

#include "engine/director.h"
#include "java/bridge.h"
#include "services/game_state.h"
#include "services/promo_hub.h"

const char* AppActivityClassName = "org/gamehost/cpp/AppActivity";

void BridgeClass::Show_Admob_FullAd() {
    if (!IS_FULL_AD) return;
    PromoHub::showInterstitialAds();
    IS_FULL_AD = false;
    Full_Ad_CNT = 0;
}

void BridgeClass::Show_Reward_Ad() { PromoHub::showRewardAds(); }

void BridgeClass::AppOpenMethod() { java::callStaticVoid(AppActivityClassName, "AppOpenMethod", "()V"); }

void BridgeClass::Hide_Banner_Ad() { PromoHub::hideBannerAds(); }

void BridgeClass::Show_Top_Banner_Ad() {
    PromoHub::hideRectangleBanner();
    if (!IS_BANNER_AD) return;
    if (Selected_Level != 0 && Selected_Level != -1) {
        PromoHub::showBannerAdsTop();
    } else {
        PromoHub::hideBannerAds();
    }
}

void BridgeClass::Show_Box_Ad() {
    PromoHub::showRectangleBanner(PromoHub::Position_1);
    PromoHub::hideBannerAds();
    PromoHub::hideIconAd();
}

void BridgeClass::Hide_Icon_Ad() { PromoHub::hideIconAd(); }

void BridgeClass::Hide_Box_Ad() { PromoHub::hideRectangleBanner(); }

void BridgeClass::Hide_Banner_Box_Ad() {
    PromoHub::hideRectangleBanner();
    PromoHub::hideBannerAds();
}

void BridgeClass::Show_Overlay_Ad() { PromoHub::ShowOverlayAD(); }

void BridgeClass::Show_Icon_Ad(float x, float y, float w, float h) { PromoHub::showIconAd(x, y, w, h); }

void BridgeClass::MoreGame() { PromoHub::showMoreApps(); }

void BridgeClass::RateGame() { java::callStaticVoid(AppActivityClassName, "Review_Popup", "()V"); }

float BridgeClass::scaleMyView() {
    // Banners of 20 or less count as none. The height is asked again for the scale itself, and that
    // second answer is held to the same rule, so a banner that went away in between leaves 1.
    Check_Height = 1;
    if (PromoHub::getBannerHeight() <= 20) return Check_Height;
    int banner = PromoHub::getBannerHeight();
    float designHeight = engine::Director::getInstance()->getWinSize().height;
    if (banner <= 20 || !(designHeight > 0)) return Check_Height;
    // A banner never takes more than half the screen, however tall the Java side reports it.
    Check_Height = std::max(0.5f, 1.0f - static_cast<float>(banner) / designHeight);
    return Check_Height;
}

std::string BridgeClass::Show_Level_No(int key) {
    return java::callStaticString(AppActivityClassName, "Show_Level_call", "(I)Ljava/lang/String;", {key}).value_or("");
}

void BridgeClass::Vibrate(int ms) { java::callStaticVoid(AppActivityClassName, "vibrate", "(I)V", {ms}); }
