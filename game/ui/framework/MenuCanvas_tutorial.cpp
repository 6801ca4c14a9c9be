#include "game/ui/framework/MenuCanvas_tutorial.h"

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MouseDownMethodCall.h"

// the delay runs on unscaled time: a tutorial step may have paused the run
void MenuCanvas_tutorial::update() { canCloseTutorialTime -= engine::Time::unscaledDeltaTime(); }

void MenuCanvas_tutorial::showTutorial(Loc::ID desc, bool /*darkening*/, engine::Transform* target,
                                       bool noGraphicsRayCast, bool ShowTutorialCharacter) {
    if (ShowTutorialCharacter) {
        engine::Animator* guide = racoonAnimator.get();
        if (desc != Loc::ID::loc_none) {
            if (engine::Text* text = Text_desc.get()) text->setText(Loc::getString(desc));
            if (!racoonIsShown && guide) guide->setTrigger("show");
            racoonIsShown = true;
        } else {
            if (racoonIsShown && guide) guide->setTrigger("hide");
            racoonIsShown = false;
            if (engine::Text* text = Text_desc.get()) text->setText("");
        }
    }
    MouseDownMethodCall* press = background.get();
    // an explanation over its target is closed by a tap, once the player has had a moment to read
    if (target && (desc == Loc::ID::Tuto_ExplainJetPack || desc == Loc::ID::Tuto_ExplainBoss_Throw_Enemies)) {
        if (press) press->arg2 = Loc::ID::Tuto_CloseDuringRealGameplay;
        canCloseTutorialTime = 1;
    }
    if (press)
        if (auto* image = press->gameObject()->getComponent<engine::Image>()) image->setRaycastTarget(!noGraphicsRayCast);
}

void MenuCanvas_tutorial::closing() {
    if (racoonIsShown)
        if (engine::Animator* guide = racoonAnimator.get()) guide->setTrigger("hide");
}

ENGINE_REGISTER(MenuCanvas_tutorial) {
    t.base<GUIPanelBase>();
    t.field("Text_desc", &MenuCanvas_tutorial::Text_desc);
    t.field("racoonAnimator", &MenuCanvas_tutorial::racoonAnimator);
    t.field("background", &MenuCanvas_tutorial::background);
    t.field("canCloseTutorialTime", &MenuCanvas_tutorial::canCloseTutorialTime);
}
