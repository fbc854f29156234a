#pragma once

#include <string>

// The Java activity class of every call BridgeClass makes itself.
extern const char* AppActivityClassName;

// What scenes call to reach the app's Java side: ads with the game's pacing rules, the rating
// popup, vibration, remote configuration, the app-open call, and the layer scale that leaves room
// for the banner. Main thread only.
class BridgeClass {
public:
    static void Show_Admob_FullAd();
    static void Show_Reward_Ad();
    static void AppOpenMethod();
    static void Hide_Banner_Ad();
    static void Show_Top_Banner_Ad();
    static void Show_Box_Ad();
    static void Hide_Icon_Ad();
    static void Hide_Box_Ad();
    static void Hide_Banner_Box_Ad();
    static void Show_Overlay_Ad();
    static void Show_Icon_Ad(float x, float y, float w, float h);
    static void MoreGame();
    static void RateGame();
    // The vertical scale of scene layers, within [0.5, 1]: 1 without a banner taller than 20, else
    // what is left of the design height once the banner takes its part, also kept in Check_Height.
    static float scaleMyView();
    // The remote-configuration value for the key; empty when the Java side has none.
    static std::string Show_Level_No(int key);
    static void Vibrate(int ms);
};
