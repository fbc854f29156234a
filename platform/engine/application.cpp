/*
 * Forwards the game's static calls to whichever engine is current, holding no state of its own.
 */
#include "engine/application.h"

#include "engine/asset_catalog.h"
#include "engine/engine.h"

namespace engine {

void Application::openURL(const std::string& url) { Engine::current().openURL(url); }

bool FileUtils::isFileExist(const std::string& name) { return Engine::current().assets().exists(name); }

}  // namespace engine
