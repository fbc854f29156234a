// The feeding's steps, one block each, in the order the child plays them: the custard is made and
// eaten, the milkshake is made and drunk, and the five dishes of the table are eaten in any order.
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "scenes/kitchen/eggcusted_view.h"
#include "scenes/kitchen/juice_making_view.h"
#include "scenes/kitchen/kitchen_kit.h"
#include "scenes/kitchen/puppy_eating_view.h"
#include "services/effects.h"

using namespace engine;

namespace {

// Where the hand takes a dish: the puppy's mouth.
constexpr Vec2 kMouthHint{269, 513};
// Where the puppy is praised after a dish, and after a kitchen.
constexpr Vec2 kAfterEating{261, 513};
constexpr Vec2 kAfterKitchen{327, 278};

}  // namespace

void PuppyEating_View::Build_Steps() {
    Steps = {Custard_Step(), Eat_Custard_Step(), Milkshake_Step(), Drink_Milkshake_Step(), Food_Step()};
}

// What the bowl and the glass share while still to be made: a tap sends the child to their kitchen,
// which is pushed over this scene. This scene stands still meanwhile; its sequence goes on once the
// kitchen has popped.
Activity_Frame::Step PuppyEating_View::Make_Step(Sprite* dish, Scene* (*kitchen)(),
                                                 void (PuppyEating_View::*resume)()) {
    return {
        .pick_hint =
            [this, dish] {
                Blink_At(Position_In(this, dish) + Vec2{0, 20}, -180, 0.5f);
            },
        .began =
            [this, dish, kitchen, resume] {
                if (!Touched(dish) || dish->getNumberOfRunningActions() > 0 || dish->getTag() != -1) return;
                Hide_Hints();
                Play_Sound("Tap_Button.mp3");
                dish->setTag(1);
                dish->runAction(Sequence::create(
                    DelayTime::create(0.5f), CallFunc::create([kitchen] {
                        Director::getInstance()->pushScene(kitchen(), Transition::fadeTiledTopRight(0.5f));
                    }),
                    DelayTime::create(1.3f), CallFunc::create([this, resume] { (this->*resume)(); })));
            },
    };
}

// What the bowl and the glass share once made: taken to the puppy's mouth.
Activity_Frame::Step PuppyEating_View::Serve_Step(Sprite* dish) {
    return {
        .enter = [this] { Tool_Indication(); },
        .pick_hint = [this, dish] { Hint_Drag(Position_In(this, dish), kMouthHint); },
        .home = dish,
    };
}

// The custard: the empty bowl comes up on the table.

Activity_Frame::Step PuppyEating_View::Custard_Step() {
    Step step = Make_Step(Custard_Bowl, &Eggcusted_View::createScene, &PuppyEating_View::Custard_Resume);
    step.enter = [this] {
        Custard_Bowl->setVisible(true);
        Custard_Bowl->runAction(ScaleTo::create(0.5f, 0.8f));
        After(0.51f, &PuppyEating_View::Tool_Indication);
    };
    return step;
}

void PuppyEating_View::Custard_Resume() {
    Dog_Sound();
    Bowl_Mixture->setScale(1);
    Jump();
    Happy_Action();
    Back_From_Kitchen();
    Tool_Done_Particle(kAfterKitchen);
    After(0.5f, &PuppyEating_View::Tool_Entry_Exit);
}

Activity_Frame::Step PuppyEating_View::Eat_Custard_Step() {
    Step step = Serve_Step(Custard_Bowl);
    step.began = [this] {
        if (!Touched(Custard_Bowl) || Custard_Bowl->getNumberOfRunningActions() > 0 || Custard_Bowl->getTag() != 1)
            return;
        Pick_Up(Custard_Bowl, "EGV_Bowel_Back1.png");
        Held_Bowl_Mixture->setVisible(true);
        Held_Bowl_Front->setVisible(true);
        Active_Tool->setScale(0.8f);
    };
    step.moved = [this] { EggCusted_Eat_Action(); };
    return step;
}

void PuppyEating_View::EggCusted_Eat_Action() {
    if (!At_The_Mouth() || Custard_Bowl->getTag() != 1) return;
    Served(Custard_Bowl, 2);
    Drink_Up({267, 372}, Held_Bowl_Mixture, ScaleTo::create(2, 0), [this] { Bowl_Mixture->setScale(0); });
}

void PuppyEating_View::Drink_Up(Vec2 mouth, Node* held, Action* drain, std::function<void()> emptied) {
    auto* drink = CallFunc::create([this, held, drain = RefPtr<Action>(drain)] {
        Mouth_Action();
        Tool_Sound_Id = Play_Sound("Character_Drink_SFX.mp3", true);
        held->runAction(drain.get());
    });
    auto* drunk = CallFunc::create([this, emptied = std::move(emptied)] {
        AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
        emptied();
        Tool_End();
        Happy_Action();
        Tool_Done_Particle(kAfterEating);
        Dog_Sound();
        After(0.5f, &PuppyEating_View::Tool_Entry_Exit);
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.3f, mouth), drink, DelayTime::create(2), drunk));
}

// The milkshake: the empty bowl goes and the empty glass comes.

Activity_Frame::Step PuppyEating_View::Milkshake_Step() {
    Step step = Make_Step(Milkshake_Glass, &Juice_Making_View::createScene, &PuppyEating_View::Milkshake_Resume);
    step.enter = [this] {
        Custard_Bowl->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), ScaleTo::create(0.5f, 0)));
        // The glass already stands at full size: it only shows.
        Milkshake_Glass->runAction(Sequence::create(DelayTime::create(0.7f), Show::create(), ScaleTo::create(0.5f, 1)));
        After(2.1f, &PuppyEating_View::Tool_Indication);
    };
    return step;
}

void PuppyEating_View::Milkshake_Resume() {
    Jump();
    Happy_Action();
    Dog_Sound();
    Back_From_Kitchen();
    Milkshake_Fill->setPercentage(100);
    Tool_Done_Particle(kAfterKitchen);
    After(0.5f, &PuppyEating_View::Tool_Entry_Exit);
}

Activity_Frame::Step PuppyEating_View::Drink_Milkshake_Step() {
    Step step = Serve_Step(Milkshake_Glass);
    step.began = [this] {
        if (!Touched(Milkshake_Glass) || Milkshake_Glass->getNumberOfRunningActions() > 0 ||
            Milkshake_Glass->getTag() != 1)
            return;
        Pick_Up(Milkshake_Glass, "JMV1_MilkShake_Glass_Back1.png");
        Active_Tool->setAnchorPoint({0.5f, 0.5f});
        Held_Milkshake_Fill->setVisible(true);
        Held_Glass_Front->setVisible(true);
    };
    step.moved = [this] { MilkShake_Eat_Action(); };
    return step;
}

void PuppyEating_View::MilkShake_Eat_Action() {
    if (!At_The_Mouth() || Milkshake_Glass->getTag() != 1) return;
    Served(Milkshake_Glass, 2);
    Drink_Up({258, 428}, Held_Milkshake_Fill, ProgressTo::create(2, 0), [this] { Milkshake_Fill->setPercentage(0); });
}

// The five dishes: the glass goes and the dishes come up one after another; the child feeds them in
// any order, the hand always showing the first still on the table.

Activity_Frame::Step PuppyEating_View::Food_Step() {
    return {
        .enter =
            [this] {
                Milkshake_Glass->runAction(Sequence::create(
                    Show::create(), ScaleTo::create(0.5f, 0), CallFunc::create([this] {
                        for (int i = 0; i < kFoods; ++i) {
                            const float d = 0.1f * static_cast<float>(i + 1);
                            for (Sprite* s : {Food_Dish[i], Food_Item[i]})
                                s->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.5f, 1)));
                        }
                        After(1.1f, &PuppyEating_View::Tool_Indication);
                    })));
            },
        .pick_hint =
            [this] {
                for (Sprite* item : Food_Item) {
                    if (item->getTag() != -1) continue;
                    Hint_Drag(Position_In(this, item), kMouthHint);
                    return;
                }
            },
        .began =
            [this] {
                for (int i = 0; i < kFoods; ++i) {
                    Sprite* item = Food_Item[i];
                    if (!Touched(item) || item->getNumberOfRunningActions() > 0 || item->getTag() != -1) continue;
                    Food_Index = i + 1;
                    Pick_Up(item, Format_Name("PEV_Use_Food_Item_%d.png", Food_Index));
                    return;
                }
            },
        .moved = [this] { Puppy_Eat_Action(); },
        .leave =
            [this] {
                for (int i = 0; i < kFoods; ++i) {
                    const float d = 0.1f * static_cast<float>(i + 1);
                    for (Sprite* s : {Food_Dish[i], Food_Item[i]})
                        s->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.5f, 0)));
                }
            },
    };
}

void PuppyEating_View::Puppy_Eat_Action() {
    Sprite* item = Food_Item[Food_Index - 1];
    if (!At_The_Mouth() || item->getTag() != -1) return;
    Served(item, 1);
    auto* eat = CallFunc::create([this] {
        Tool_Sound_Id = Play_Sound("ETV_Eating.mp3", true);
        Mouth_Action();
    });
    auto* eaten = CallFunc::create([this] {
        Happy_Action();
        AudioEngine::getInstance()->stopEffect(Tool_Sound_Id);
        Tool_Done_Particle(kAfterEating);
        Dog_Sound();
    });
    auto* next = CallFunc::create([this] {
        for (const Sprite* other : Food_Item) {
            if (other->getTag() != 1) {
                After(0.2f, &PuppyEating_View::Tool_Indication);
                return;
            }
        }
        Dog_Sound();
        Jump();
        Happy_Action();
        After(0.5f, &PuppyEating_View::Tool_Entry_Exit);
    });
    Active_Tool->runAction(Sequence::create(MoveTo::create(0.3f, {263, 470}), eat,
                                            Spawn::create(ScaleTo::create(1, 0), MoveBy::create(1, {0, 30})), eaten,
                                            DelayTime::create(0.2f), next));
}

// The table clears, and the level is done.
void PuppyEating_View::Steps_Done() { After(2, &PuppyEating_View::View_Done); }

// What several steps share

void PuppyEating_View::Pick_Up(Sprite* dish, const std::string& image) {
    Click_Common_Action(dish, image, Touch_Point);
    Hide_Held_Dishes();
}

void PuppyEating_View::Served(Sprite* dish, int tag) {
    Reset_Began();
    dish->setTag(tag);
}
