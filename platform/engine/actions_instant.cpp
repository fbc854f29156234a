#include "engine/actions_instant.h"

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

void Place::execute() { target_->setPosition(position_); }
void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }

void CallFunc::execute() {
    if (!function_) return;
    // The call-back may stop this very action; keep it alive until it returns.
    RefPtr<Action> keep(this);
    function_();
}

void RemoveSelf::execute() { target_->removeFromParentAndCleanup(true); }

void FlipX::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flip_);
}

}  // namespace engine
