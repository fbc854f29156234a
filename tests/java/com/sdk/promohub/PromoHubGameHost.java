package com.sdk.promohub;

import bridgetest.Recorder;

/** The ad SDK's static entry points, recording each call and answering as the test set them. */
public class PromoHubGameHost {
    public static String isIconLoaded() {
        Recorder.call("isIconLoaded");
        return Recorder.answer("isIconLoaded");
    }

    public static String isLoadinterstitialAd() {
        Recorder.call("isLoadinterstitialAd");
        return Recorder.answer("isLoadinterstitialAd");
    }

    public static void ShowAlertAD() {
        Recorder.call("ShowAlertAD");
    }

    public static void moreApps() {
        Recorder.call("moreApps");
    }

    public static void RewardVideoAD() {
        Recorder.call("RewardVideoAD");
    }

    public static void bannerAdTop() {
        Recorder.call("bannerAdTop");
    }

    public static String bannerHeight() {
        Recorder.call("bannerHeight");
        return Recorder.answer("bannerHeight");
    }

    public static void hideBanner() {
        Recorder.call("hideBanner");
    }

    public static void interstitialAd() {
        Recorder.call("interstitialAd");
    }

    public static void showRectangleBanner(int position) {
        Recorder.call("showRectangleBanner", position);
    }

    public static void rectangleBannerHide() {
        Recorder.call("rectangleBannerHide");
    }

    public static void showIconAd(int left, int top, int width, int height) {
        Recorder.call("showIconAd", left, top, width, height);
    }
}
