/*
 * Holds the single application object in a process-wide owner and hands out separate handles that
 * forward lifecycle calls to it, so deleting a handle leaves the application alive.
 */
#include "app/platform_entry.h"

#include "app/game_application.h"
#include "engine/log.h"

namespace {

std::unique_ptr<Game_Application>& owner() {
    static std::unique_ptr<Game_Application> app;
    return app;
}

class Launch_Handle : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        // The owner is asked on each call, not when the handle is made, so a handle created before
        // the entry works once the entry has run.
        if (!App_Instance()) {
            engine::log("main: launched before the platform entry created the application");
            return false;
        }
        return App_Instance()->applicationDidFinishLaunching();
    }
    void applicationDidEnterBackground() override {
        if (App_Instance()) App_Instance()->applicationDidEnterBackground();
    }
    void applicationWillEnterForeground() override {
        if (App_Instance()) App_Instance()->applicationWillEnterForeground();
    }
};

}  // namespace

void Platform_Entry(void*) {
    engine::log("main: native library started, creating the application");
    owner() = std::make_unique<Game_Application>();
}

Game_Application* App_Instance() { return owner().get(); }

std::unique_ptr<engine::Application> App_Launch_Handle() { return std::make_unique<Launch_Handle>(); }
