#include "game/ui/framework/GUIPanelBase.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EnumNames.h"
#include "engine/loop/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MouseDownMethodCall.h"

namespace {

// How long a "hide" may play before the panel is closed anyway: a clip that never reaches its end
// (no closing event, no finishing state behaviour) would leave the panel alive for good.
constexpr float kHideMargin = 1.0f;

float hideClipLength(const engine::Animator* anim) {
    float longest = 0;
    if (anim && anim->controller())
        for (const auto& layer : anim->controller()->layers)
            for (const auto& state : layer.states)
                if (state.name == "hide" && state.speed > 0) longest = std::max(longest, state.length / state.speed);
    return longest > 0 ? longest : 1.0f;
}

}  // namespace

void GUIPanelBase::placeAtStartPos() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->setLocalPosition(startPos);
    else transform()->setPosition(startPos);
}

void GUIPanelBase::setRaycasterEnabled(bool enabled) {
    if (auto* raycaster = gameObject()->getComponentInChildren<engine::GraphicRaycaster>(true)) raycaster->setEnabled(enabled);
}

void GUIPanelBase::createPanel() {
    myTransform = transform();
    anim = gameObject()->getComponent<engine::Animator>();
    placeAtStartPos();
    init();
    if (MouseDownMethodCall* button = closeButton.get()) button->arg1 = std::to_string(int(panelType));
}

void GUIPanelBase::close() {
    if (isClosing) return;
    isClosing = true;
    // the closer behind the panel goes with it, so presses reach the panel below again; it leaves
    // the holder at once, so the panel below counts as the top-most one when input is handed back
    if (engine::GameObject* closer = panelCloser.get()) {
        closer->transform()->setParent(nullptr, false);
        engine::destroy(closer);
    }
    panelCloser.reset();
    if (!rayCastAlwaysEnabled) setRaycasterEnabled(false);
    transform()->setParent(nullptr, true);
    closing();
    engine::Animator* animator = anim.get();
    if (!animator) {
        engine::destroy(gameObject());
        return;
    }
    animator->setTrigger("hide");
    startRoutine("hideTimeLimit", hideTimeLimit(hideClipLength(animator) + kHideMargin));
}

engine::Routine GUIPanelBase::hideTimeLimit(float seconds) {
    co_await engine::waitRealtime(seconds);
    AnimatorEventCall();
}

void GUIPanelBase::AnimatorEventCall() {
    if (finished_) return;
    finished_ = true;
    animatorEventFinished();
    anim.reset();
    transform()->setParent(nullptr, true);
    engine::destroy(gameObject());
}

void GUIPanelBase::onDestroy() {
    if (engine::GameObject* closer = panelCloser.get()) engine::destroy(closer);
    if (GUIPanels::instance) destroyed();
}

ENGINE_REGISTER(GUIPanelBase) {
    t.base<engine::Behaviour>();
    t.field("panelType", &GUIPanelBase::panelType);
    t.field("dialogPanel", &GUIPanelBase::dialogPanel);
    t.field("startPos", &GUIPanelBase::startPos);
    t.field("addPanelCloser", &GUIPanelBase::addPanelCloser);
    t.field("rayCastAlwaysEnabled", &GUIPanelBase::rayCastAlwaysEnabled);
    t.field("closeButton", &GUIPanelBase::closeButton);
    t.method("AnimatorEventCall", &GUIPanelBase::AnimatorEventCall);
}
