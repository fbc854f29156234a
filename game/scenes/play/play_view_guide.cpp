// What the playground tells a player: the hint says where the puppy goes, and the guide says when
// nothing the child does would count (the intro, the world moving, a ride, the way home).
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "scenes/play/play_view.h"

using namespace engine;

bool Play_View::Guide_Settling() const {
    if (Director::getInstance()->isTransitionRunning() || !Engine::current().events().isEnabled()) return true;
    if (Intro_Flag->getTag() != 2 || Busy() || World_Scroll->isScrolling()) return true;
    return !Character_Button->isVisible() || Character_Button->getNumberOfRunningActions() > 0;
}
