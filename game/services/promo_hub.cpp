/*
 * Turns ad requests into static Java calls on the ad SDK class, and the analytics event into one
 * on the activity class. Text answers are interpreted here, with a missing answer treated as empty
 * text. Icon boxes are converted from design space to whole pixels before the call. The listener
 * functions make no Java call; they only set the shared slot that the reward callbacks read on the
 * main thread.
 */
#include "services/promo_hub.h"

#include <cctype>
#include <climits>
#include <cmath>

#include "engine/director.h"
#include "java/bridge.h"
#include "services/bridge_class.h"
#include "services/promo_hub_reward_listener.h"

namespace {

constexpr const char* kAdSdk = "com/sdk/promohub/PromoHubGameHost";

void callAdSdk(const char* method) { java::callStaticVoid(kAdSdk, method, "()V"); }

// The comparison is exact, so "yes" or "YES " counts as not ready, as does no answer.
bool isYes(const char* method) {
    return java::callStaticString(kAdSdk, method, "()Ljava/lang/String;").value_or("") == "YES";
}

// Truncates toward zero; values beyond an int (a huge or broken window size) clamp to its limits.
int toPixels(float v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // As a float INT_MAX rounds up to 2147483648, so equality must clamp too; the next float down,
    // 2147483520, fits an int.
    if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// The banner height as the Java side reports it: a decimal number, leading blanks skipped; 0 when the
// text does not begin with one, and the int limit when it does not fit one.
int parseBannerHeight(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The wider type leaves room for one more digit after the largest value the loop lets through,
    // so the multiplication cannot overflow.
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The extra 1 lets 2147483648 pass, since with a minus sign it is exactly INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) break;  // saturated either way
    }
    if (negative) value = -value;
    // " 50px" gives 50, "-7" gives -7, "px50" gives 0, and "99999999999" stops at its tenth digit
    // and gives INT_MAX.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void PromoHub::setFirebaseEvent(const std::string& name) {
    java::callStaticVoid(AppActivityClassName, "firebaseEvent", "(Ljava/lang/String;)V", {name});
}

bool PromoHub::isIconADLoaded() { return isYes("isIconLoaded"); }

bool PromoHub::isInterstitalADLoaded() { return isYes("isLoadinterstitialAd"); }

void PromoHub::ShowOverlayAD() { callAdSdk("ShowAlertAD"); }

void PromoHub::showMoreApps() { callAdSdk("moreApps"); }

void PromoHub::showRewardAds() { callAdSdk("RewardVideoAD"); }

void PromoHub::showBannerAdsTop() { callAdSdk("bannerAdTop"); }

int PromoHub::getBannerHeight() {
    return parseBannerHeight(java::callStaticString(kAdSdk, "bannerHeight", "()Ljava/lang/String;").value_or(""));
}

void PromoHub::hideBannerAds() { callAdSdk("hideBanner"); }

void PromoHub::showInterstitialAds() { callAdSdk("interstitialAd"); }

void PromoHub::showRectangleBanner(rectangleBannerPostion position) {
    java::callStaticVoid(kAdSdk, "showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void PromoHub::hideRectangleBanner() { callAdSdk("rectangleBannerHide"); }

void PromoHub::showIconAd(float x, float y, float w, float h) {
    engine::Director* director = engine::Director::getInstance();
    // Design y grows upward, so the top edge is y + h / 2: a box of 80 by 40 centred at (100, 200)
    // has its corner at (60, 220) before conversion.
    engine::Vec2 topLeft = director->convertToUI({x - w / 2, y + h / 2});
    // These factors apply to width and height only; without a view the size goes out unscaled.
    float sx = 1, sy = 1;
    if (engine::View* view = director->getOpenGLView()) {
        sx = view->getScaleX();
        sy = view->getScaleY();
    }
    java::callStaticVoid(kAdSdk, "showIconAd", "(IIII)V",
                         {toPixels(topLeft.x), toPixels(topLeft.y), toPixels(w * sx), toPixels(h * sy)});
}

// Hiding is a show call with an empty box: width and height reach Java as 0.
void PromoHub::hideIconAd() { showIconAd(0, 0, 0, 0); }

void PromoHub::setPromoHubRewardListener(PromoHubRewardListener* listener) { promoHubRewardListener = listener; }

// Empties the slot whoever holds it, whereas a listener's destructor clears it only for itself.
void PromoHub::removePromoHubRewardListener() { promoHubRewardListener = nullptr; }
