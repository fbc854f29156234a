// The pouring scene's one step: the pan taken over the big bowl, where it tips and the red mixture
// streams in.
#include "engine/actions.h"
#include "scenes/massage/massage_oil_making1_view1.h"
#include "services/effects.h"

using namespace engine;

void MassageOilMaking1_View1::Build_Steps() {
    Step pour = Pan_Pour_Step({.pan = Pan,
                               .panMixture = Pan_Red_Mixing,
                               .bowlMixture = Big_Bowl_Mixture,
                               .flow = Red_Flow,
                               .opening = {237, 389, 100, 50},
                               .rest = {147, 538},
                               .tipped = {163, 710},
                               .hintFrom = {167, 561},
                               .hintTo = {346, 455},
                               .tap = {338, 452},
                               .praise = {343, 446}});
    pour.enter = [this] {
        Slide_In(Big_Bowl, 0, {-1000, 0});
        After(1.1f, &MassageOilMaking1_View1::Tool_Indication);
    };
    Steps = {pour};
}

// The pan leaves to the left, the bowl settles over where it stood, the big burst, and back.
void MassageOilMaking1_View1::Steps_Done() {
    Pan->runAction(Sequence::create(CallFunc::create([] { Play_Sound("Tool_Exit.mp3"); }), Show::create(),
                                    EaseBackIn::create(MoveBy::create(1, {-1000, 0})),
                                    CallFunc::create([this] { Big_Bowl->setLocalZOrder(1); })));
    After(1.5f, &MassageOilMaking1_View1::View_Done);
}
