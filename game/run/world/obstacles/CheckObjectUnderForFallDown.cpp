/*
 * Counts down a start delay, looks once for what the prop stands on, and from then on runs the
 * supportfollowing step every frame. The search and the step are given the same four fields, with
 * the frame time added for the step.
 */
#include "game/run/world/obstacles/CheckObjectUnderForFallDown.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/props/SupportFollowing.h"

ENGINE_REGISTER(CheckObjectUnderForFallDown) {
    t.base<engine::Behaviour>();
    t.field("CheckObjectUnder", &CheckObjectUnderForFallDown::CheckObjectUnder);
    t.field("CheckUnderObjectDestroyedInterval", &CheckObjectUnderForFallDown::CheckUnderObjectDestroyedInterval);
    t.field("CheckStartObjectUnderNeath", &CheckObjectUnderForFallDown::CheckStartObjectUnderNeath);
    t.field("NewTerrainLevel", &CheckObjectUnderForFallDown::NewTerrainLevel);
}

void CheckObjectUnderForFallDown::awake() { myTransform = transform(); }

void CheckObjectUnderForFallDown::CheckIsObjectOnTopOfAnotherObject() {
    supportfollowing::findSupport(transform(), {CheckObjectUnder, ObjectUnderMe, CheckUnderObjectDestroyedInterval,
                                                NewTerrainLevel});
}

void CheckObjectUnderForFallDown::update() {
    // the chunk's own objects settle first: look for the support on the 20th frame
    if (CheckStartObjectUnderNeath > 0) {
        // From 20, updates 1 to 19 leave here; the next brings the count to 0, searches and goes
        // straight on to its first step. An authored count of 0 or less skips the search.
        if (--CheckStartObjectUnderNeath > 0) return;
        CheckIsObjectOnTopOfAnotherObject();
    }
    supportfollowing::step(transform(), {CheckObjectUnder, ObjectUnderMe, CheckUnderObjectDestroyedInterval,
                                         NewTerrainLevel},
                           engine::Time::deltaTime());
}
