#pragma once
// The game's own helpers: the shared force vectors and scratch target list, button states,
// shader swaps, area damage, spawn nudging and the player's spending checks.

#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/base/Tools.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class CharacterBase;
class ItemAsset;

class ProjectTools {
public:
    static inline std::array<engine::Vector3, 10> bunchForceValues{};
    // Scratch list of causeDamageBasedOnDistance; valid until its next call.
    static inline Tools::TargetList objectList;

    // Makes room in objectList (once is enough; again changes nothing).
    static void init();
    // Fills bunchForceValues: x in [-4, 4], y in [2, 4], z in [-4, 4] for each in turn.
    static void reseedForceValues();

    // The world point of cam where the canvas object sits in its canvas, zOffset in front of it.
    static engine::Vector3 canvasObjectToOtherCamera(const engine::Transform* canvasObject,
                                                     const engine::RectTransform* canvasRect,
                                                     const engine::Camera* cam, float zOffset);

    // Sets the arguments of the button's MouseDownMethodCall: available, the given id and a green
    // image; otherwise the "unavailable" id and a white image. argReason goes along either way.
    // Nothing for a button without one.
    static void setButtonAvailable(engine::Button* button, std::string_view argReason, Loc::ID idIfAvailable,
                                   bool available);
    static void setButtonAvailable(engine::Button* button, std::string_view argReason, bool available);
    static void setButtonAvailable(engine::Button* button, Loc::ID idIfAvailable, bool available);
    // The object's own material gets the named shader and "_Color"; nothing without a renderer.
    static void changeObjectShader(engine::GameObject* obj, std::string_view shaderName, engine::Color color);

    // A unit vector along a random axis, either way.
    static engine::Vector3 returnRandomDir();
    // Aiming with no targets: twice the velocity of myTransform's body.
    static engine::Vector3 autoAimToTarget(engine::Vector3 targetVelocity, std::string_view targetTag,
                                           float autoAimMaxAngle, const engine::Transform* myTransform);
    // Collects the run's active characters nearer than maxDistance to centerObject into
    // objectList; with the Enemy filter each of them, last first, takes the hit.
    static void causeDamageBasedOnDistance(engine::Transform* centerObject, float maxDistance,
                                           Gval::GLOBALTYPE_FLAG includeFlag, float healthChange);
    // A place next to overlappingTarget on the side (back, forward, right or left) that faces the
    // player, both radii away; the origin when either is missing.
    static engine::Vector3 findBetterSpawnPlace_from_Square(const CharacterBase* player,
                                                            const CharacterBase* overlappingTarget);

    // The player has at least amount koins (Currency) / building resources (Currency2); false
    // without a progress record.
    static bool EnoughCurrencyToBuy(int amount);
    static bool EnoughBuildingResourcesToBuy(int amount);
    static bool enoughPointsToUpgradeItem(const ItemAsset* itemAsset);
    // A run or menu is being played: the resource registry exists.
    static bool gamePlayModeEnabled();
};
