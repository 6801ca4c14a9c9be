/*
 * Helpers shared by gameplay and menus: button states, shader swaps, area damage, placement beside
 * an overlapping character and affordability checks. Geometry such as aiming and target search is
 * passed on to Tools, while this layer adds what the running game knows: the player record in Main
 * and the active characters in LevelController. The results of the last area search stay in
 * objectList after the call. A missing object ends a helper quietly, without an error.
 */
#include "game/frame/ProjectTools.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/Main.h"
#include "game/frame/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/run/actors/CharacterBase.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/MouseDownMethodCall.h"

namespace {

// "Name (Type)", or "null".
std::string describe(const engine::Component* c) {
    if (!c) return "null";
    const engine::TypeInfo* type = c->typeInfo();
    return c->name() + " (" + (type ? type->name : std::string("Component")) + ")";
}

// known tells a missing record from a balance of 0, since both return 0; the buy checks below
// refuse when it is false.
int currencyOf(UserData::IntValues slot, bool& known) {
    Main* main = Main::instance.get();
    known = main && main->userData;
    return known ? main->userData->getInt(slot) : 0;
}

}  // namespace

void ProjectTools::init() {
    if (objectList.capacity() < 10) objectList.reserve(10);
}

void ProjectTools::reseedForceValues() {
    for (engine::Vector3& v : bunchForceValues) {
        // Drawn into named values because C++ leaves the evaluation order of constructor arguments
        // open; this fixes the x, y, z order of the random sequence. y is at least 2, so a vector
        // points upwards.
        const float x = engine::Random::range(-4.0f, 4.0f);
        const float y = engine::Random::range(2.0f, 4.0f);
        const float z = engine::Random::range(-4.0f, 4.0f);
        v = engine::Vector3(x, y, z);
    }
}

engine::Vector3 ProjectTools::canvasObjectToOtherCamera(const engine::Transform* canvasObject,
                                                        const engine::RectTransform* canvasRect,
                                                        const engine::Camera* cam, float zOffset) {
    return Tools::canvasObjectToCamera(canvasObject, canvasRect, cam, zOffset);
}

void ProjectTools::setButtonAvailable(engine::Button* button, std::string_view argReason, Loc::ID idIfAvailable,
                                      bool available) {
    if (!button) return;
    MouseDownMethodCall* call = button->getComponent<MouseDownMethodCall>();
    if (!call) return;
    // The button is not disabled: an unavailable one carries event_button_unavailable in place of
    // the caller's id, and the reason goes to arg1 in both states.
    call->arg2 = available ? idIfAvailable : Loc::ID::event_button_unavailable;
    call->arg1 = std::string(argReason);
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic()))
        image->setColor(available ? engine::Color::green() : engine::Color::white());
}

void ProjectTools::setButtonAvailable(engine::Button* button, std::string_view argReason, bool available) {
    setButtonAvailable(button, argReason, Loc::ID::loc_none, available);
}

void ProjectTools::setButtonAvailable(engine::Button* button, Loc::ID idIfAvailable, bool available) {
    setButtonAvailable(button, std::string_view(), idIfAvailable, available);
}

void ProjectTools::changeObjectShader(engine::GameObject* obj, std::string_view shaderName, engine::Color color) {
    engine::Renderer* renderer = obj ? obj->getComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) return;
    material->setShader(engine::Shader::find(shaderName));
    material->setColor("_Color", color);
}

engine::Vector3 ProjectTools::returnRandomDir() { return Tools::returnRandomDir(); }

engine::Vector3 ProjectTools::autoAimToTarget(engine::Vector3 targetVelocity, std::string_view targetTag,
                                              float autoAimMaxAngle, const engine::Transform* myTransform) {
    return Tools::autoAimToTarget(Tools::TargetList(), targetVelocity, targetTag, autoAimMaxAngle, myTransform);
}

void ProjectTools::causeDamageBasedOnDistance(engine::Transform* centerObject, float maxDistance,
                                              Gval::GLOBALTYPE_FLAG includeFlag, float healthChange) {
    // Cleared before the checks, so an early return leaves an empty list and not the targets of an
    // earlier call.
    objectList.clear();
    LevelController* level = LevelController::instance.get();
    if (!level || !centerObject) return;
    Tools::returnTargetsBasedOnDistance(objectList, level->activeCharacters, centerObject, maxDistance, includeFlag);
    // With another flag the call is only a search: the targets stay in objectList and nobody is
    // hurt. The test is for exactly Enemy, so a combination of flags also stops here.
    if (includeFlag != Gval::GLOBALTYPE_FLAG::Enemy) return;
    // A hit may change the lists; walk a copy.
    const Tools::TargetList found = objectList;
    for (std::size_t i = found.size(); i-- > 0;) {
        ObjectGlobalInfo* info = found[i].get();
        engine::Transform* place = info ? info->myTransform.get() : nullptr;
        EnemyController* enemy = place ? place->gameObject()->getComponent<EnemyController>() : nullptr;
        if (!enemy) continue;
        // Points from the centre to the enemy. Distance decides only who is hit: healthChange is
        // passed on unscaled to near and far enemies alike.
        const engine::Vector3 direction = (place->position() - centerObject->position()).normalized();
        enemy->UpdateHealth(healthChange, centerObject->gameObject(), direction, 0.0f);
    }
}

// Puts the player beside the target, on whichever of four fixed world directions is nearest to
// where the player already stands. With radii 0.5 and 0.7 the result lies 1.2 from the target's
// position, so the two circles just touch.
engine::Vector3 ProjectTools::findBetterSpawnPlace_from_Square(const CharacterBase* player,
                                                               const CharacterBase* overlappingTarget) {
    engine::Log::debug("OVERLAPPING findBetterSpawnPlace_from_Square i am: ", describe(player),
                       " overlappingTarget: ", describe(overlappingTarget));
    if (!player || !overlappingTarget) return engine::Vector3::zero();
    static constexpr engine::Vector3 sides[] = {engine::Vector3::back(), engine::Vector3::forward(),
                                                engine::Vector3::right(), engine::Vector3::left()};
    const engine::Vector3 targetPos = overlappingTarget->transform()->position();
    const engine::Vector3 away = player->transform()->position() - targetPos;
    engine::Vector3 best = sides[0];
    float bestAngle = engine::Vector3::Angle(sides[0], away);
    for (std::size_t i = 1; i < std::size(sides); ++i) {
        const float angle = engine::Vector3::Angle(sides[i], away);
        // Strictly smaller, so a tie keeps the earlier side: a player exactly between forward and
        // right goes forward.
        if (angle < bestAngle) {
            bestAngle = angle;
            best = sides[i];
        }
    }
    return targetPos + best * (overlappingTarget->characterRadious + player->characterRadious);
}

// Exactly enough passes: 50 buys at 50. Without a player record the answer is false, even for an
// amount of 0.
bool ProjectTools::EnoughCurrencyToBuy(int amount) {
    bool known = false;
    const int have = currencyOf(UserData::IntValues::Currency, known);
    return known && have >= amount;
}

bool ProjectTools::EnoughBuildingResourcesToBuy(int amount) {
    bool known = false;
    const int have = currencyOf(UserData::IntValues::Currency2, known);
    return known && have >= amount;
}

bool ProjectTools::enoughPointsToUpgradeItem(const ItemAsset* /*itemAsset*/) { return true; }

// Judged only by whether a ResLoad instance exists; Main's gameState is not consulted.
bool ProjectTools::gamePlayModeEnabled() { return static_cast<bool>(ResLoad::instance); }
