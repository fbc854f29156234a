package org.gamehost.cpp;

import bridgetest.Recorder;

/** The app's activity as the game sees it: only its static methods, recording each call. */
public class AppActivity {
    public static void AppOpenMethod() {
        Recorder.call("AppOpenMethod");
    }

    public static void Review_Popup() {
        Recorder.call("Review_Popup");
    }

    public static String Show_Level_call(int key) {
        Recorder.call("Show_Level_call", key);
        return Recorder.answer("Show_Level_call");
    }

    public static void vibrate(int ms) {
        Recorder.call("vibrate", ms);
    }

    public static void firebaseEvent(String name) {
        Recorder.call("firebaseEvent", name);
    }
}
