/*
 * Builds a stretch of road in steps spread over its first frames. Two countdowns in update drive
 * it, one for the ground and one for blockers and enemies. The slots of the two info arrays are
 * resolved to templates, cloned ahead into the prepared lists, then placed and activated on their
 * own frames. Non-moving generic blockers gather under a holder that stays hidden until showBatch,
 * which therefore has to come after InstantiateBlockers. Koins depend on the distance to the
 * vehicle as well as on the countdown, and a letter from SpawnLetter waits inactive until the
 * enemies' frame.
 */
#include "game/run/world/road/ChunkScript.h"

#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/pickups/Collectable_Letter.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren.h"
#include "game/ui/framework/EventHandler.h"

ENGINE_REGISTER_AS(ChunkScript::BlockersInfo, "ChunkScript::BlockersInfo") {
    using B = ChunkScript::BlockersInfo;
    t.field("globalType", &B::globalType);
    t.field("localPosition", &B::localPosition);
    t.field("rot", &B::rot);
    t.field("generalBlockerType", &B::generalBlockerType);
    t.field("extraValues", &B::extraValues);
}

// The countdowns and the Instantiated flags are run-time state and are left out.
// mirrorObjectsValue is registered, and awake only ever sets it to -1, so a chunk loaded with -1
// is mirrored whatever awake draws.
ENGINE_REGISTER(ChunkScript) {
    t.base<engine::Behaviour>();
    t.field("ChunkDifficulty", &ChunkScript::ChunkDifficulty);
    t.field("myTheme", &ChunkScript::myTheme);
    t.field("myTerrainType", &ChunkScript::myTerrainType);
    t.field("myChunkType", &ChunkScript::myChunkType);
    t.field("blockersInfoArray", &ChunkScript::blockersInfoArray);
    t.field("enemiesInfoArray", &ChunkScript::enemiesInfoArray);
    t.field("Amount_Of_Koin_Streaks", &ChunkScript::Amount_Of_Koin_Streaks);
    t.field("koin_frequency_dist", &ChunkScript::koin_frequency_dist);
    t.field("KoinStreaks", &ChunkScript::KoinStreaks);
    t.field("Koin_Streaks", &ChunkScript::Koin_Streaks);
    t.field("Extra_positions", &ChunkScript::Extra_positions);
    t.field("terrain", &ChunkScript::terrain);
    t.field("blocker_static_batch", &ChunkScript::blocker_static_batch);
    t.field("DoNotDestroy", &ChunkScript::DoNotDestroy);
    t.field("chunkLength", &ChunkScript::chunkLength);
    t.field("mirrorObjectsValue", &ChunkScript::mirrorObjectsValue);
}

namespace {

// Without a play state this is false, so chunks go on filling themselves.
bool bossFight() {
    return AppState::playState() &&
           AppState::playState()->GamePlayType == Gval::GAMEPLAYTYPE::BOSS;
}

// The theme's concrete kind of a generic kind, or None.
Gval::GLOBALTYPE themeKind(Gval::THEME theme, Gval::BLOCKERTYPE generic) {
    ResLoad* r = ResLoad::instance.get();
    if (!r || !r->themeAssetObjects) return Gval::GLOBALTYPE::None;
    const auto& themes = r->themeAssetObjects->themeObjectDefinitions;
    // The enum values serve as table indices. The cast turns a negative value into a huge one, so
    // this one comparison rejects both ends of the range.
    if (size_t(theme) >= themes.size()) return Gval::GLOBALTYPE::None;
    const auto& defs = themes[size_t(theme)].objectDefinitions;
    return size_t(generic) < defs.size() ? defs[size_t(generic)].globalType : Gval::GLOBALTYPE::None;
}

// The preloaded template of the kind, else the one under folder + kind name.
std::shared_ptr<engine::GameObject> kindTemplate(Gval::GLOBALTYPE kind, const char* folder) {
    if (kind == Gval::GLOBALTYPE::None) return nullptr;
    LevelController* run = LevelController::instance.get();
    if (PreloadedRuntimeResources* p = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr)
        if (auto t = p->GetPreloadedObject(kind)) return t;
    // Reached when there is no level, no preloaded set, or no object of this kind in it. The enum
    // name is part of the path, so renaming an enum value changes which prefab is looked for.
    return ResLoad::loadPrefab(std::string(folder) + engine::enumName(kind));
}

// The usual template of an enemy slot (not the weekly hunt's).
std::shared_ptr<engine::GameObject> enemyTemplate(Gval::THEME theme, const ChunkScript::BlockersInfo& slot) {
    // The generic kind wins when a slot carries both. It goes through the theme table and the
    // preloaded objects, while an explicit kind is loaded directly by name.
    if (slot.generalBlockerType != Gval::BLOCKERTYPE::None) return kindTemplate(themeKind(theme, slot.generalBlockerType), "Characters/");
    return slot.globalType == Gval::GLOBALTYPE::None ? nullptr : ResLoad::loadPrefab("Characters/" + engine::enumName(slot.globalType));
}

// Without a level the vehicle counts as standing at 0, and the distance checks below still work.
float vehicleZ() {
    LevelController* run = LevelController::instance.get();
    return run ? run->vehicleZ() : 0;
}

} // namespace

void ChunkScript::awake() {
    LevelController* run = LevelController::instance.get();
    // after a boss defeat the content takes the new theme
    if (run && run->DynamicallyChangedTheme != Gval::THEME::NONE) myTheme = run->DynamicallyChangedTheme;
    // Holds the game object, not its Transform.
    myTransform = gameObject();
    // one chunk in two is mirrored about the middle lane, never during a tutorial
    if (!EventHandler::currentTutorialAsset && engine::Random::range(0, 2) == 1) mirrorObjectsValue = -1;
    // The flip is in world space about x = 0, so a marker at x = 3 moves to -3. Only the markers
    // move here; generic slots are flipped when they are placed, in the chunk's local space.
    if (mirrorObjectsValue < 0)
        for (const auto& e : Extra_positions)
            if (engine::GameObject* g = e.get()) {
                engine::Vector3 p = g->transform()->position();
                g->transform()->setPosition(engine::Vector3(-p.x, p.y, p.z));
            }
}

void ChunkScript::update() {
    // the ground on the chunk's third frame
    if (setToSpawnTerrainChunksAfterCertainFrameCount >= 0) {
        // From the initial 3 the tested values are 3, 2 and 1, so the third update lays the
        // ground. The next update lowers the counter from 0 to -1, which closes this branch.
        if (setToSpawnTerrainChunksAfterCertainFrameCount-- == 1) InstantiateChunkTerrain();
    }

    // During a boss fight the object countdown stands still instead of running out, while the
    // ground above and the removal at the end of the method carry on.
    if (!bossFight()) {
        LevelController* run = LevelController::instance.get();
        LevelTemplate* lt = run ? run->levelTemplateScript.get() : nullptr;
        // A chunk that was given no delay has -1 here and builds everything on its first update.
        // This also catches a countdown that began below 7 and so missed the blockers' frame; for
        // a full countdown both flags are already set and nothing is built twice.
        if (setToSpawnObjectsAfterCertainFrameCount < 0) {
            if (!BlockersInstantiated) {
                InstantiateBlockers(lt);
                // no batching frame comes for such a chunk: its blockers are shown and batched now
                showBatch();
            }
            if (!EnemisInstantiated) InstantiateEnemies(lt);
        } else {
            // frame is the value before the decrement: from a start of 10 the updates see 10, 9,
            // 8, 7 and so on, which puts the blockers on the fourth update and the enemies, at 1,
            // on the tenth.
            int frame = setToSpawnObjectsAfterCertainFrameCount--;
            // the clones are made ahead, half a list a frame, on frames that build nothing else
            const size_t blockers = blockersInfoArray.size(), enemies = enemiesInfoArray.size();
            // The integer halves leave no slot out: with 5 blockers this call covers slots 0 and
            // 1, and the next one slots 2 to 4.
            if (frame == 10) prepareBlockers(0, blockers / 2);
            if (frame == 9) prepareBlockers(blockers / 2, blockers);
            if (frame == 7) InstantiateBlockers(lt);
            if (frame == 6) prepareEnemies(0, enemies / 2);
            if (frame == 5) prepareEnemies(enemies / 2, enemies);
            // Has to come after frame 7, as InstantiateBlockers hides the holder at its end and
            // this call shows it again.
            if (frame == 4) showBatch();
            if (frame == 1) {
                InstantiateEnemies(lt);
                // By now the blockers and enemies stand in place, so the letter's check for an
                // object beneath it runs against the finished chunk.
                if (engine::GameObject* letter = LetterInstance.get()) {
                    letter->setActive(true);
                    if (auto* l = letter->getComponent<Collectable_Letter>()) l->CheckIsObjectOnTopOfAnotherObject();
                }
            }
        }
        CheckPlayerCloseInstantion();
    }

    // Only the distance along z counts: a chunk at z = 100 goes once the vehicle has passed 320.
    if (!DoNotDestroy && transform()->position().z - vehicleZ() < -220) engine::destroy(gameObject());
}

// Lets go of clones that were made ahead but whose frame had not come when the chunk was removed.
void ChunkScript::onDestroy() {
    preparedBlockers_.clear();
    preparedEnemies_.clear();
}

std::shared_ptr<engine::GameObject> ChunkScript::blockerTemplate(size_t slot) {
    // looked tells a lookup that found nothing from one not made yet, so a kind without a template
    // is not searched for a second time.
    if (slot < preparedBlockers_.size() && preparedBlockers_[slot].looked) return preparedBlockers_[slot].templ;
    return kindTemplate(themeKind(myTheme, blockersInfoArray[slot].generalBlockerType), "Objects/");
}

void ChunkScript::prepareBlockers(size_t from, size_t to) {
    // Once the flag is set, by the placing itself or by PreventAllSpawnings, there is no use for
    // further clones.
    if (BlockersInstantiated) return;
    // The second call finds the list at this size already, so the entries filled by the first call
    // stay as they are.
    preparedBlockers_.resize(blockersInfoArray.size());
    for (size_t i = from; i < to && i < blockersInfoArray.size(); ++i) {
        // only the generic slots: the others copy live objects of the level template, as they are then
        if (blockersInfoArray[i].generalBlockerType == Gval::BLOCKERTYPE::None) continue;
        Prepared& p = preparedBlockers_[i];
        p.templ = blockerTemplate(i);
        p.looked = true;
        if (p.templ) p.clone = engine::PreparedClone(p.templ);
    }
}

// Explicit slots are prepared here too, unlike among the blockers, because enemyTemplate finds
// them by kind and needs nothing from the level template.
void ChunkScript::prepareEnemies(size_t from, size_t to) {
    if (EnemisInstantiated) return;
    preparedEnemies_.resize(enemiesInfoArray.size());
    for (size_t i = from; i < to && i < enemiesInfoArray.size(); ++i) {
        Prepared& p = preparedEnemies_[i];
        p.templ = enemyTemplate(myTheme, enemiesInfoArray[i]);
        p.looked = true;
        if (p.templ) p.clone = engine::PreparedClone(p.templ);
    }
}

engine::GameObject* ChunkScript::placeOrInstantiate(std::vector<Prepared>& prepared, size_t slot,
                                                    const std::shared_ptr<engine::GameObject>& t) {
    if (slot < prepared.size()) {
        engine::PreparedClone& c = prepared[slot].clone;
        // The clone is used only if it came from this very template, compared by address. The
        // weekly hunt can give an enemy slot another template after its clone was made; that clone
        // is then dropped and a new object is created.
        if (c && c.original() == t.get()) return c.place(transform());
        c.drop();
    }
    return engine::instantiate(t, transform(), false);
}

void ChunkScript::showBatch() {
    engine::GameObject* batch = blocker_static_batch.get();
    // A holder without children stays hidden and is not batched, as in a chunk whose blockers all
    // move or come from explicit slots.
    if (!batch || batch->transform()->childCount() == 0) return;
    // Shown before the batching call, so the blockers under it are no longer hidden by their
    // parent when they are combined.
    batch->setActive(true);
    if (auto* b = batch->getComponent<RuntimeStaticBatchingForChildren>()) b->StaticBatchObjects();
}

void ChunkScript::InstantiateChunkTerrain() {
    if (myTerrainType == Gval::TERRAINTYPE::None) return;
    engine::GameObject* marker = terrain.get();
    if (!marker) return;
    // The marker's first child is stretched only if it carries a BoxCollider. With the default
    // length of 200 its z scale becomes 201, while x and y keep their authored scale.
    if (marker->transform()->childCount() > 0) {
        engine::Transform* box = marker->transform()->getChild(0);
        if (box->gameObject()->getComponent<engine::BoxCollider>()) {
            engine::Vector3 s = box->localScale();
            box->setLocalScale(engine::Vector3(s.x, s.y, chunkLength + 1));
        }
    }
    LevelController* run = LevelController::instance.get();
    if (!run) return;
    // The choice rests on the terrain type alone; myChunkType is not consulted. Only the river
    // terrain asks for gap ground.
    Gval::CHUNKTYPE kind =
        myTerrainType == Gval::TERRAINTYPE::Terrain_Chunk_River_200_01_ ? Gval::CHUNKTYPE::GAP : Gval::CHUNKTYPE::GENERAL;
    // When the pool hands out nothing, groundInstance stays empty. Otherwise the ground takes the
    // marker's world pose, and the chunk keeps a reference to it without making it a child here.
    if (engine::GameObject* ground = run->GetPooledTerrainChunkGround(kind)) {
        ground->transform()->setPositionAndRotation(marker->transform()->position(), marker->transform()->rotation());
        groundInstance = ground;
    }
}

void ChunkScript::InstantiateBlockers(LevelTemplate* levelTemplate) {
    // Set before the loop, so update does not come back for slots that are skipped below for want
    // of a template or a source.
    BlockersInstantiated = true;
    engine::GameObject* batch = blocker_static_batch.get();
    for (size_t i = 0; i < blockersInfoArray.size(); ++i) {
        const BlockersInfo& slot = blockersInfoArray[i];
        if (slot.generalBlockerType != Gval::BLOCKERTYPE::None) {
            auto t = blockerTemplate(i);
            if (!t) continue;
            // a mirrored chunk places generic blockers on the other side, same rotation
            engine::Vector3 p = slot.localPosition;
            p.x *= mirrorObjectsValue;
            engine::GameObject* b = placeOrInstantiate(preparedBlockers_, i, t);
            // The blocker gets its side and the slot's values before it is activated at the end of
            // this branch.
            if (auto* blocker = b->getComponent<Blocker>()) {
                blocker->mirroring = mirrorObjectsValue;
                blocker->extraValues = slot.extraValues;
            }
            b->transform()->setLocalPositionAndRotation(p, slot.rot);
            // the non-moving ones go under the batch holder, keeping their place; a moving one
            // stays under the chunk, as a batch is drawn where it was combined, and takes its
            // speed (z) and direction height (y) from the slot when the slot gives them
            if (batch) {
                if (auto* mover = b->getComponent<MoveRigidBody>()) {
                    // Zero stands for not given, so the prefab's own speed or direction height
                    // stays in that case.
                    if (!engine::Mathf::Approximately(slot.extraValues.z, 0)) mover->speed = slot.extraValues.z;
                    if (!engine::Mathf::Approximately(slot.extraValues.y, 0)) mover->direction.y = slot.extraValues.y;
                } else {
                    b->transform()->setParent(batch->transform(), true);
                }
            }
            b->setActive(true);
        } else if (levelTemplate) {
            // An explicit slot copies an object held by the level template. It is placed as
            // authored, without mirroring, and stays outside the batch holder, so it is visible at
            // once while the generic blockers wait.
            auto it = levelTemplate->allObjectsOnLevelDict.find(slot.globalType);
            engine::GameObject* source = it != levelTemplate->allObjectsOnLevelDict.end() ? it->second.get() : nullptr;
            if (!source) continue;
            engine::GameObject* b = engine::instantiate(source, transform(), false);
            b->transform()->setLocalPositionAndRotation(slot.localPosition, slot.rot);
            b->setActive(true);
        }
    }
    // hidden until the batching frame
    if (batch) batch->setActive(false);
    // Cleared only after the loop, since blockerTemplate and placeOrInstantiate read the list by
    // slot number.
    preparedBlockers_.clear();
}

void ChunkScript::InstantiateEnemies(LevelTemplate*) {
    EnemisInstantiated = true;
    LevelController* run = LevelController::instance.get();
    for (size_t i = 0; i < enemiesInfoArray.size(); ++i) {
        const BlockersInfo& slot = enemiesInfoArray[i];
        bool generic = slot.generalBlockerType != Gval::BLOCKERTYPE::None;
        std::shared_ptr<engine::GameObject> t;
        bool hunted = false;
        if (generic) {
            // once per run a ground-level slot past the hunt's distance takes the weekly-hunt enemy
            TaskHandler* tasks = TaskHandler::instance.get();
            // Only the first weekly task is looked at; a missing handler, list or entry leaves
            // weekly null and the hunt kind None.
            const auto weekly = tasks && tasks->weeklyPlayerEventTasks && !tasks->weeklyPlayerEventTasks->tasks.empty()
                                    ? tasks->weeklyPlayerEventTasks->tasks[0]
                                    : nullptr;
            Gval::GLOBALTYPE hunt = weekly ? weekly->targetGType : Gval::GLOBALTYPE::None;
            // The height is the slot's local one: 0.4 still qualifies as ground level, 0.5 does
            // not.
            if (run && run->SpawnWeeklyHuntEnemy &&
                (hunt == Gval::GLOBALTYPE::Enemy_Explorer || hunt == Gval::GLOBALTYPE::Enemy_Conquistador) &&
                vehicleZ() > run->SpawnWeeklyHuntEnemyDistance && slot.localPosition.y < 0.5f) {
                t = kindTemplate(hunt, "Characters/");
                // The flag lives on the run, so later slots and other chunks find the hunt spent.
                // It is cleared even when no template was found, and this slot then stays empty.
                run->SpawnWeeklyHuntEnemy = false;
                hunted = true;
            }
        }
        // Uses the lookup made ahead when there is one. A chunk built without a countdown has an
        // empty prepared list and looks the template up now.
        if (!hunted) t = i < preparedEnemies_.size() && preparedEnemies_[i].looked ? preparedEnemies_[i].templ : enemyTemplate(myTheme, slot);
        if (!t) continue;
        // Explicit enemies keep their authored side even in a mirrored chunk; the same factor is
        // used for the target further down.
        float mirror = generic ? mirrorObjectsValue : 1;
        engine::Vector3 p = slot.localPosition;
        p.x *= mirror;
        engine::GameObject* e = placeOrInstantiate(preparedEnemies_, i, t);
        e->transform()->setLocalPositionAndRotation(p, slot.rot);
        e->setActive(true);
        // The enemy's first extra transform takes its local position from the slot's extra values,
        // mirrored like the enemy itself: (2, 0, 10) becomes (-2, 0, 10) for a generic slot in a
        // mirrored chunk.
        if (auto* enemy = e->getComponent<EnemyController>())
            if (!enemy->extraTransforms.empty())
                if (engine::GameObject* target = enemy->extraTransforms[0].get())
                    target->transform()->setLocalPosition(
                        engine::Vector3(slot.extraValues.x * mirror, slot.extraValues.y, slot.extraValues.z));
    }
    preparedEnemies_.clear();
}

void ChunkScript::CheckPlayerCloseInstantion() {
    if (koinStreakInstantiated) return;
    // With a length of 200 the koins become due once the chunk's origin is less than 300 units
    // ahead of the vehicle.
    if (transform()->position().z - vehicleZ() >= 1.5f * chunkLength) return;
    LevelController* run = LevelController::instance.get();
    // the last seconds before the boss stay free of koins
    if (run && run->SpawnBossTime > 0 && run->SpawnBossTime < run->StopSpawningCertainObjectsBeforeBossSpawnsTime * 0.5f) {
        koinStreakInstantiated = true;
        return;
    }
    // This only puts the koins off, as the flag stays unset. The counter was already lowered in
    // this update, so from a start of 10 the koins can begin on the eighth update, one after the
    // batching.
    if (setToSpawnObjectsAfterCertainFrameCount > 2 || bossFight()) return;
    // done even when the jetpack kept the koins away: a chunk reached in flight stays empty
    InstantiateKoinsToKoinStreak_BasedOnType();
    koinStreakInstantiated = true;
}

// The flags stop the preparing of clones and the direct building in update, and the large counter
// holds the koins back, as they wait for 2 or less. The ground has its own counter and is still
// laid.
void ChunkScript::PreventAllSpawnings() {
    EnemisInstantiated = true;
    BlockersInstantiated = true;
    setToSpawnObjectsAfterCertainFrameCount = 20000;
}

int ChunkScript::GetExtraSpawnPositionRandomIndex() {
    int n = int(Extra_positions.size());
    if (n == 0) return -1;
    int i = engine::Random::range(0, n);
    // A repeated draw moves on to the next index and wraps at the end: with 3 positions and 2 used
    // last, drawing 2 again gives 0. With a single position the result is 0 each time.
    if (i == UsedExtraTransformPositionIndex) i = (i + 1) % n;
    UsedExtraTransformPositionIndex = i;
    return i;
}

void ChunkScript::placeSpecialItem(engine::GameObject* item) {
    // Becomes a child with its world pose kept, so if the chosen marker is gone the item remains
    // where the caller created it, at the chunk's position.
    item->transform()->setParent(transform(), true);
    // Extra_positions must not be empty here, because the index would be -1 and the cast would
    // make it huge. Both callers check this before they create the item.
    int i = GetExtraSpawnPositionRandomIndex();
    if (engine::GameObject* at = Extra_positions[size_t(i)].get())
        item->transform()->setPosition(at->transform()->position() + engine::Vector3(0, 1, 0));
}

void ChunkScript::SpawnLetter() {
    LevelController* run = LevelController::instance.get();
    TaskHandler* tasks = TaskHandler::instance.get();
    if (Extra_positions.empty() || !run || !tasks || !run->Collectable_Letter_Object) return;
    int task = run->Daily_COLLECTLETTERS_active_index;
    if (task < 0 || !tasks->dailyPlayerEventTasks || size_t(task) >= tasks->dailyPlayerEventTasks->tasks.size() ||
        !tasks->dailyPlayerEventTasks->tasks[size_t(task)])
        return;
    int progress = tasks->dailyPlayerEventTasks->tasks[size_t(task)]->progress;
    // progress doubles as the index of the next letter: at 2 the third letter of the word is
    // shown, and once it equals the word's length there is nothing left to collect.
    if (progress < 0 || progress >= int(tasks->DailyWord.size())) return;
    engine::GameObject* letter =
        engine::instantiate(run->Collectable_Letter_Object, transform()->position(), engine::Quaternion::Euler(0, 180, 0));
    placeSpecialItem(letter);
    // The letter is written on the second child; a prefab without that child or without a Text on
    // it keeps its authored look.
    if (letter->transform()->childCount() > 1)
        if (auto* text = letter->transform()->getChild(1)->gameObject()->getComponent<engine::Text>())
            text->setText(std::string(1, tasks->DailyWord[size_t(progress)]));
    LetterInstance = letter;
    // Stays hidden until update activates it through LetterInstance on the enemies' frame of the
    // countdown.
    letter->setActive(false);
    run->boostValue -= 10;
}

// Needs no task and no delay: unlike the letter, the diamond is neither hidden here nor remembered
// by the chunk.
void ChunkScript::SpawnDiamond() {
    LevelController* run = LevelController::instance.get();
    if (Extra_positions.empty() || !run || !run->Collectable_Diamond) return;
    placeSpecialItem(engine::instantiate(run->Collectable_Diamond, transform()->position(), engine::Quaternion::Euler(0, 180, 0)));
}
