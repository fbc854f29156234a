#pragma once

#include <string>

namespace engine {

// The game's application object: the platform calls these at launch and when the app goes to the
// background or comes back.
class Application {
public:
    virtual ~Application() = default;
    // Returns false when the game could not start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Opens a web address in the user's browser; the engine only records it.
    static void openURL(const std::string& url);
};

// The file-existence query: whether an asset of that name ships with the game.
struct FileUtils {
    static bool isFileExist(const std::string& name);
};

}  // namespace engine
