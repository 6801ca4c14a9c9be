/*
 * Decides at start whether a menu feature is open. When it is, the elements meant for the closed
 * state are destroyed and the component removes itself; otherwise the closed look is applied and
 * the keepClosed routine reapplies it every frame.
 */
#include "game/ui/panels/HideFeature.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/progression/PlayerProgress.h"
#include "game/ui/framework/TutorialSettings.h"

bool HideFeature::featureOpen() const {
    // An id that is not in the menu list counts as completed, so it does not hold the feature
    // closed.
    if (!TutorialSettings::IsTutorialCompleted(RequiredTutorialStepToOpenFeature)) return false;
    if (RequiredUserDatavalueToOpenFeature == UserData::IntValues::None) return true;
    // When a slot is named, missing player data keeps the feature closed, as does any value other
    // than 1.
    const UserData* ud = PlayerProgress::currentUserData();
    return ud && ud->getInt(RequiredUserDatavalueToOpenFeature) == 1;
}

void HideFeature::start() {
    if (featureOpen()) {
        // ShowElements appear only while the feature is closed, so they go for good here.
        // HideElements and DimmedUIElements are left as they were authored.
        for (auto& e : ShowElements)
            if (engine::GameObject* go = e.get()) engine::destroy(go);
        engine::destroy(this);
        return;
    }
    for (auto& e : HideElements)
        if (engine::GameObject* go = e.get()) go->setActive(false);
    for (auto& e : DimmedUIElements) {
        engine::GameObject* go = e.get();
        if (!go) continue;
        if (go->getComponent<engine::GridLayoutGroup>()) break;
        if (auto* image = go->getComponent<engine::Image>()) image->setColor(dimmedColor);
    }
    for (auto& e : ShowElements)
        if (engine::GameObject* go = e.get()) go->setActive(true);
    // The state set above would last only until other code touches these objects, so the routine
    // goes on enforcing it.
    startRoutine(keepClosed());
}

engine::Routine HideFeature::keepClosed() {
    // other menu code may switch things on again or rebuild a dimmed list
    while (true) {
        // This wait hands control back on each pass; without it the endless loop would never let
        // the frame finish.
        co_await engine::waitForEndOfFrame();
        for (auto& e : HideElements)
            if (engine::GameObject* go = e.get(); go && go->activeSelf()) go->setActive(false);
        for (auto& e : DimmedUIElements) {
            engine::GameObject* go = e.get();
            if (!go) continue;
            engine::Transform* t = go->transform();
            // The start pass tints the elements themselves, this one their direct children. They
            // are looked up anew each frame, so cells created since the last pass are dimmed too.
            for (int i = 0; i < t->childCount(); ++i)
                if (auto* image = t->getChild(i)->gameObject()->getComponent<engine::Image>()) image->setColor(dimmedColor);
        }
    }
}

ENGINE_REGISTER(HideFeature) {
    t.base<engine::Behaviour>();
    t.field("RequiredTutorialStepToOpenFeature", &HideFeature::RequiredTutorialStepToOpenFeature);
    t.field("RequiredUserDatavalueToOpenFeature", &HideFeature::RequiredUserDatavalueToOpenFeature);
    t.field("HideElements", &HideFeature::HideElements);
    t.field("DimmedUIElements", &HideFeature::DimmedUIElements);
    t.field("ShowElements", &HideFeature::ShowElements);
    t.field("dimmedColor", &HideFeature::dimmedColor);
}
