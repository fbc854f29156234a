package com.sdk.promohub;

/** The ad SDK's rewarded-ad class: it reports back to the game through three native methods. */
public class PromoHubRewardedAdmob {
    static native void PromoHubOnRewardADLoaded();

    static native void PromoHubOnRewardAdFailedToLoad();

    static native void PromoHubOnUserEarnedReward();

    /** Reports on the calling thread. */
    public static void report(String kind) {
        switch (kind) {
            case "loaded":
                PromoHubOnRewardADLoaded();
                break;
            case "failed":
                PromoHubOnRewardAdFailedToLoad();
                break;
            case "earned":
                PromoHubOnUserEarnedReward();
                break;
            default:
                throw new IllegalArgumentException(kind);
        }
    }

    /** Reports from a thread of its own, as the SDK does, and returns at once. */
    public static Thread reportFromThread(String kind) {
        Thread thread = new Thread(() -> report(kind), "ad-sdk");
        thread.start();
        return thread;
    }
}
