#pragma once
// General helpers: scene objects and hierarchies, canvas and camera conversions, random
// directions and picks, target lists, physics casts and effects, bit flags, clock readings,
// duration and number texts and small text operations.
//
// Tools is also a component: when one is created it fills the terrain layer masks.
//
// Positions and lengths of texts count UTF-16 code units, as everywhere else in the game.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RaycastResult.h"
#include "game/base/Gval.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class GridLayoutGroup;
class Mesh;
class RectTransform;
class ScrollRect;
class Sprite;
struct Collision;
}  // namespace engine

class ObjectGlobalInfo;

class Tools : public engine::Behaviour {
public:
    // A list of targets: the identities of live actors and objects.
    using TargetList = std::vector<engine::Ref<ObjectGlobalInfo>>;

    // ---- class state ----
    // Bit of the layer "Terrain", and bits of "Terrain" and "Water"; set by the latest Tools
    // component created, 0 before.
    static inline int layermaskTerrain = 0;
    static inline int layermaskTerrainWater = 0;
    // The hits of the latest GraphicsRaycast, front first.
    static inline std::vector<engine::RaycastResult> GraphicsRaycast_list;
    static inline std::array<engine::Vector3, 10> bunchForceValues{};

    void awake() override;
    // Fills bunchForceValues: x in [-4, 4], y in [2, 4], z in [-4, 4] for each in turn.
    static void reseedForceValues();

    // ---- scene objects ----
    // Detaches and destroys (at the end of the frame) every child of parent, last child first;
    // nothing for a null parent.
    static void destroyChildren(engine::Transform* parent);
    // The same for the children from the last down to index `amount`: the first `amount` stay.
    static void destroyChildrenExceptAmountFromStart(engine::Transform* parent, int amount);
    // As destroyChildren, destroying each child at once.
    static void destroyChildrenImmediate(engine::Transform* parent);
    // Every child inactive, last child first; nothing for null.
    static void deactivateChildren(engine::GameObject* obj);
    static void deactivateChildren(engine::Transform* parent);
    // Depth first, a child's descendants before the child, parent itself last: the first object
    // tagged `tag`, or null.
    static engine::GameObject* findChildWithTag(engine::Transform* parent, std::string_view tag);
    // The first T on the parent of child, then its parent and so on; child itself is not tested.
    template <class T>
    static T* FindComponentInParentHierarchy(const engine::Transform* child) {
        for (engine::Transform* p = child ? child->parent() : nullptr; p; p = p->parent())
            if (T* c = p->gameObject()->getComponent<T>()) return c;
        return nullptr;
    }
    // "/Root/Parent/Object"; "null" for null.
    static std::string getFullPath(const engine::GameObject* obj);
    // Switches the collider of every listed object that has one; how many it set. A null list,
    // an empty list and missing entries count nothing.
    static int setCollidersEnabled(const std::vector<engine::Ref<engine::GameObject>>* arr, bool enabled);
    // Destroys every behaviour, collider and rigid body of obj (at the end of the frame); null.
    static engine::GameObject* StripDownPrefab(engine::GameObject* obj);
    // Destroys obj at the end of the frame.
    static void Destroy(engine::Object* obj);
    // Moves the object of every active renderer under t (t included) to the named layer; a name
    // that names no layer changes nothing.
    static void changeAllObjectLayernamesBasedOnRenderComponent(engine::Transform* t, std::string_view layer);
    // True for a null list and for a list whose every entry is gone.
    static bool allInstancesDestroyed(const std::vector<engine::Ref<engine::GameObject>>* list);

    // ---- canvas and camera conversions ----
    // The world position as seen by camera, as an x, y world point on the canvas.
    static engine::Vector2 WorldToCanvasPosition(const engine::Canvas* canvas, const engine::RectTransform* canvasRect,
                                                 const engine::Camera* camera, engine::Vector3 position);
    // The world point of targetCam at the viewport point where the canvas object sits in its
    // canvas, zOffset in front of the camera.
    static engine::Vector3 canvasObjectToCamera(const engine::Transform* sourceCanvasObject,
                                                const engine::RectTransform* sourceCanvasRect,
                                                const engine::Camera* targetCam, float zOffset);
    // The canvas's viewport point (0..1 across the rect) of a world point; z is kept local.
    static engine::Vector3 CanvasWorldPosToViewportPoint(engine::Vector3 worldPos,
                                                         const engine::RectTransform* sourceCanvasRect);
    static engine::Vector2 ViewportPosToCanvasAnchoredPos(const engine::RectTransform* canvas,
                                                          engine::Vector2 viewportPos);
    // The view's width and height at a distance from a perspective camera (fow in degrees).
    static engine::Vector2 cameraViewportSize(float fow, float aspect, float zOFfset);
    // The same measured through the camera's own conversions.
    static engine::Vector2 cameraViewportSize_slow(const engine::Camera* c, float zOFfset);
    // Ground footprints of a camera looking along +z, pitched down by camRotX degrees; the result
    // is the footprint's centre on the ground.
    static engine::Vector3 cameraViewportSizeAtGroundLevelOrtho(engine::Vector3 camPos, float groundY, float orthoSize,
                                                                float camAspect, float camRotX, float& height,
                                                                float& width);
    static engine::Vector3 cameraViewportSizeAtGroundLevel(engine::Vector3 camPos, float groundY, float camFoW,
                                                           float camAspect, float camRotX, float& height,
                                                           float& widthFar, float& widthNear);
    static engine::Vector2 spriteViewportSize(engine::Vector2 size, engine::Vector3 lossyScale,
                                              engine::Vector2 viewportSize);

    // ---- canvas UI ----
    // Ray-casts a left-button pointer at (inputPos.x, inputPos.y) over every UI raycaster of the
    // current event system and leaves the hits in GraphicsRaycast_list. Without an event system
    // it does nothing (the list keeps what it held). cam is not used.
    static void GraphicsRaycast(const engine::Camera* cam, engine::Vector3 inputPos);
    // An instance of the template at prefabPath under parent, placed at one of the nine anchor
    // spots (0 upper left, row by row, to 8 lower right) with its size kept inside the parent;
    // null when the template is missing.
    static engine::GameObject* addNotificationObject(std::string_view prefabPath, engine::RectTransform* parent,
                                                     int anchor = 8, std::shared_ptr<engine::Sprite> sprite = nullptr,
                                                     engine::Vector3 size = engine::Vector3::one());
    // Sizes a grid for itemCount cells in one row and scrolls the view to its start.
    static void setScrollRectSizeHorizontal(engine::RectTransform* gridGroupRect, engine::ScrollRect* scrollRectRect,
                                            int itemCount);
    // Sizes a grid for itemCount cells in one column and scrolls the view to its top.
    static void setScrollRectSizeVertical(engine::RectTransform* gridGroupRect, engine::ScrollRect* scrollRectRect,
                                          int itemCount);
    // Room for maxCount + 1 cells, scrolled to posIndex / maxCount (0 when maxCount is not positive).
    static void setScrollRectPositionAndSize(engine::RectTransform* itemsHolder, engine::ScrollRect* scrollRect,
                                             int posIndex, int maxCount);
    // Shuffles the grid's children by moving each, in index order, to the end or the front.
    static void RandomizeGridLayoutOrder(engine::GridLayoutGroup* layout);

    // ---- random values (the shared generator) ----
    // A unit vector along a random axis, either way.
    static engine::Vector3 returnRandomDir();
    // x and z each in 0.1 .. 1.0 by tenths, y 0; the whole vector negated half of the time.
    static engine::Vector3 returnRandomZXDir();
    // Each component in [-d, d] of its own deviation.
    static engine::Vector3 returnRandomFloatinPointBasedDirection(engine::Vector3 deviationVector);
    static bool randBool();
    // A weighted pick: the index i with probability p[i] / sum; the last index when the walk
    // runs out (all zero); -1 for no entries.
    static int doRandomSelect(std::span<const float> probabilities);
    static int doRandomSelect(std::span<const float> probabilities, std::mt19937& mTRandom);

    // ---- targets ----
    // A kind filter of Nothing lets every entry pass; any other needs all its bits in the flags
    // of the entry's kind. Gone entries are skipped everywhere.
    //
    // The nearest entry to t that is not t itself and passes the filter, or null; on equal
    // distances the later entry. index is its place, or -1.
    static engine::GameObject* returnNearestTarget(const TargetList& enemiesList, const engine::Transform* t,
                                                   Gval::GLOBALTYPE_FLAG includeFlag);
    static engine::GameObject* returnNearestTarget(const TargetList& enemiesList, const engine::Transform* t,
                                                   Gval::GLOBALTYPE_FLAG includeFlag, int& index);
    // The same from a position, without the self test.
    static engine::GameObject* returnNearestTarget(const TargetList& enemiesList, engine::Vector3 pos,
                                                   Gval::GLOBALTYPE_FLAG includeFlag, int& index);
    // Appends, last entry first, every entry other than centerObject that passes the filter and
    // is nearer than maxDistance to it.
    static void returnTargetsBasedOnDistance(TargetList& targets, const TargetList& enemiesList,
                                             const engine::Transform* centerObject, float maxDistance,
                                             Gval::GLOBALTYPE_FLAG includeFlag);
    // The object of a random entry (null for an empty list). t and includeFlag are not used.
    static engine::GameObject* returnRandomTarget(const TargetList& enemiesList, const engine::Transform* t,
                                                  Gval::GLOBALTYPE_FLAG includeFlag);
    // Up to safetyCounter random draws; each new index whose kind is an enemy is appended to
    // targetIndexes, until maxToReturn were added. How many were added. includeFlag is not used.
    static int returnRandomEnemyTargets(const TargetList& objectList, std::vector<int>& targetIndexes,
                                        Gval::GLOBALTYPE_FLAG includeFlag, int maxToReturn, int safetyCounter);
    // Appends every entry that lies, on the ground plane, within half of coneAngle degrees of
    // dir from startPos and nearer than maxDist.
    static void getEnemiesInCone(const TargetList& enemiesList, engine::Vector3 startPos, engine::Vector3 dir,
                                 float coneAngle, float maxDist, TargetList& listEnemies);
    // A shot velocity bent toward the entry nearest in angle to the body's velocity (within
    // autoAimMaxAngle and 30 units); twice the body's velocity when there is none.
    // targetVelocity and targetTag are not used.
    static engine::Vector3 autoAimToTarget(const TargetList& enemiesList, engine::Vector3 targetVelocity,
                                           std::string_view targetTag, float autoAimMaxAngle,
                                           const engine::Transform* myTransform);
    // Where to aim a shot of shotSpeed to meet a target moving at constant velocity.
    static engine::Vector3 FirstOrderIntercept(engine::Vector3 shooterPosition, engine::Vector3 shooterVelocity,
                                               float shotSpeed, engine::Vector3 targetPosition,
                                               engine::Vector3 targetVelocity);
    // The first time (not negative) a shot of shotSpeed meets the target; 0 when it cannot.
    static float FirstOrderInterceptTime(float shotSpeed, engine::Vector3 targetRelativePosition,
                                         engine::Vector3 targetRelativeVelocity);
    static engine::Vector3 getDirection(const engine::Transform* source, const engine::Transform* target);
    static engine::Vector3 getDirection(engine::Vector3 source, engine::Vector3 target);
    // Casts a sphere of radius 0.93 from the target's x and z at height yAxisHeight along
    // direction; true when it meets a collider that is not part of the target.
    static bool IsTargetBlocked_SphereCast(const engine::Transform* target, engine::Vector3 direction,
                                           float yAxisHeight, int layerMask);

    // ---- physics and effects ----
    // A ray straight down from pos; on a hit pos becomes the hit point.
    static bool raycastDown(engine::Vector3& pos, float rayLen, int layerMask);
    static bool raycastDownTerrain(engine::Vector3& pos, float rayLen);
    static bool raycastDownTerrainWater(engine::Vector3& pos, float rayLen);
    // The relative speed times the other body's mass exceeds damageLimit (false without a body).
    static bool returnColDmgBasedOnSpeedAndMass(const engine::Collision& collision, float damageLimit);
    // An instance of the effect template at pos with the template's rotation, optionally limited
    // to maxParticles and following followParent; it is destroyed 3 s later. Null without a
    // template.
    static engine::GameObject* PlayEffectAsset(engine::Vector3 pos, const std::shared_ptr<engine::GameObject>& go);
    static engine::GameObject* PlayEffectAsset(engine::Vector3 pos, const std::shared_ptr<engine::GameObject>& go,
                                               engine::Transform* followParent);
    static engine::GameObject* PlayEffectAsset(engine::Vector3 pos, const std::shared_ptr<engine::GameObject>& go,
                                               engine::Transform* followParent, int maxParticles);
    // Pushes the spine's body along impactDirection and, at random, one of its first two children
    // sideways.
    static void randomRagdollForce(engine::Transform* spine, const engine::Transform* t,
                                   engine::Vector3 impactDirection);

    // ---- measures ----
    // The length of the first clip of the animator's controller named clipName; 0 when none.
    static float GetAnimationClipLength(const engine::Animator* animator, std::string_view clipName);
    // The world extent along x (z) of the mesh placed by meshTransform; 0 for no vertices.
    static float GetWorldSpaceSizeX(const engine::Mesh* mesh, const engine::Transform* meshTransform);
    static float GetWorldSpaceSizeZ(const engine::Mesh* mesh, const engine::Transform* meshTransform);
    // (smallest, largest) world x (z) of the same; (0, 0) for no vertices.
    static engine::Vector2 GetWorldBoundsX(const engine::Mesh* mesh, const engine::Transform* meshTransform);
    static engine::Vector2 GetWorldBoundsZ(const engine::Mesh* mesh, const engine::Transform* meshTransform);
    // An editor-view circle; there is no editor view here, so it draws nothing.
    static void debugDrawCircle(engine::Vector3 center, float radius, float duration);
    // Each channel equal within a millionth of the larger magnitude, or within eight times the
    // smallest positive subnormal float near zero.
    static bool AreColorsEqual(const engine::Color& a, const engine::Color& b);

    // ---- bit flags (32-bit ints) ----
    // Every bit of flag is set in val.
    static constexpr bool flagCheck(int val, int flag) { return (val & flag) == flag; }
    // val and flag share a bit.
    static constexpr bool flagContains(int val, int flag) { return (val & flag) != 0; }
    static constexpr int flagSet(int val, int flag) { return val | flag; }
    static constexpr int flagClear(int val, int flag) { return val & ~flag; }
    static constexpr int intToFlag(int val) { return static_cast<int>(1u << (val & 31)); }
    static constexpr int IndexToNegativeInt(int index) { return ~index; }

    // ---- clock: a tick is 100 ns, counted from 0001-01-01 00:00:00 ----
    // The tick count of 1970-01-01 00:00:00.
    static constexpr std::int64_t TicksEpoch = 621355968000000000LL;

    // The current UTC time in ticks. Safe on any thread.
    static std::int64_t getTicks();
    // Milliseconds from ticks to now, truncated toward zero; 2147483647 when 2^31 ms or more have
    // passed; negative for a tick count in the future. Safe on any thread.
    static int timeSince(std::int64_t ticks);
    // Whole seconds since 1970 in UTC.
    static int getSecondsSinceEpoch();
    // The same read from the local wall clock (off from the UTC form by the time-zone offset).
    static int getSecondsSinceEpochNow();
    // The local calendar date of today at 00:00:00, as seconds since 1970.
    static int getSecondsSinceEpochFromOnlyFullDays();
    static std::chrono::sys_seconds SecondsSinceEpochToDateTime(int secondsSinceEpoch);
    // The local time now as "HH:mm:ss.fff".
    static std::string timeString();
    // The duration has passed, or the clock went back past timeStart.
    static bool TimerPassed(float timeStart, float timeCurrent, float duration);

    // ---- duration texts (whole seconds) ----
    // "hh:mm:ss", with "d." in front from one day on and "-" when negative: 3725 is "01:02:05".
    static std::string returnTimeInHoursMinutesSecondsFormat_SeparatedByColons(int seconds);
    // Minutes (whole days not counted, at most 999), "m ", two-digit seconds, "s": 125 is "2m 05s".
    static std::string returnTimeInMinutesSecondsFormat(int seconds);
    // Whole hours "h " and minutes "m", or the seconds alone with "s": 3660 is "1h 1m", 42 is "42s".
    static std::string returnTimeInHoursMinutesSecondsFormat(int seconds);
    static std::string returnTimeInHoursMinutesSecondsFormat(int seconds, bool extraSpaceToSeconds);
    // From one day on the days "d " and the hours "h"; under a day the form above.
    static std::string returnTimeInDaysHoursMinutesSecondsFormat(int seconds);

    // ---- texts ----
    // Groups of three digits with a blank in front of each from the end: "12345" is "12 345 ".
    // Shorter than 3, or already holding a blank: unchanged.
    static std::string addNumberSpacing(std::string_view number);
    // "#RRGGBB" from channels 0..1; alpha is not used.
    static std::string returnColorHexValue(const engine::Color& textColor);
    // "<color=#RRGGBB>s</color>".
    static std::string changeStringColor(std::string_view s, const engine::Color& textColor);
    static std::string changeStringColor(std::string_view s, const engine::Color32& textColor);
    // Replaces the numbered placeholders {0}, {1,-5} ... by the arguments ("{{" and "}}" stand for
    // braces). A malformed text or a missing argument logs an error and gives the text unchanged.
    static std::string stringFormat(std::string_view text, std::span<const std::string> args);
    // The position just inside the first one-character placeholder ("{x}"), or -1.
    static int getArgumentIndexFromString(std::string_view s);
    // Only digits, "," and "." kept; then every "," becomes ".": "1,99 €" is "1.99".
    static std::string parsePrice(std::string_view stringToParse);
    // Keeps letters, numbers, punctuation and currency signs of a typed name; drops everything
    // else (blanks, symbols, marks, control characters, characters outside the basic plane).
    static std::string sanitizeTextMeshProInputText(std::string_view text);
    // "1.2.3" as 1002003. False when a part was not a number or was clamped to 0..999.
    static bool generateApplicationVersionInt(std::string_view appVer, int& ovi);
    // A byte count in units of 1024 with `decimals` digits: 1536 with 1 is "1.5KB".
    static std::string bytesToHumanReadable(std::int64_t bytes, std::uint8_t decimals);
    // The separators below are "/" and "\" standing at position 2 or later.
    // The text after the last separator; the whole path when there is none.
    static std::string ParseFileName(std::string_view path);
    // The path up to and including the last separator; empty when there is none.
    static std::string ParseFolderFromFilePath(std::string_view path);
    // From the last "." at position 2 or later, the point included; empty when there is none.
    static std::string ParseFileExtension(std::string_view filename);
    // A JSON object as a map; nothing when the text cannot be read, with the reason in error.
    static std::optional<std::map<std::string, nlohmann::json>> DeserializeDictionary(std::string_view json,
                                                                                      std::string& error);
    // The application's files folder.
    static std::string getPersistentDataPath();
};
