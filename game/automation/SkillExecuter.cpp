/*
 * Turns a request to run a skill group into a routine on one shared executer component. The static
 * entry points get that component from runner() and start a coroutine that walks the group's
 * steps. Each step gets its own activation, which carries the source, level and position in and
 * the ended and stop flags back. A test run takes the same path with an object found or made by
 * name as its source.
 */
#include "game/automation/SkillExecuter.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/automation/BaseSkill.h"
#include "game/automation/ItemAsset.h"
#include "game/automation/SkillActivation.h"
#include "game/automation/SkillGroup.h"
#include "game/run/actors/ObjectGlobalInfo.h"

using AutomationSkillActivation::SkillActivation;

ENGINE_REGISTER_AS(AutomationSkillExecuter::SkillExecuter, "AutomationSkillExecuter::SkillExecuter") {
    t.base<engine::Behaviour>();
}

namespace AutomationSkillExecuter {

namespace {

// The activation of step `index`, at the source's current position. Null, with an error line,
// when the source is gone: there is nothing left to run the step from.
std::shared_ptr<SkillActivation> makeActivation(const engine::Ref<ObjectGlobalInfo>& source,
                                                const std::shared_ptr<AutomationItemAsset::ItemAsset>& itemAsset,
                                                const std::shared_ptr<SkillGroup>& skillGroup, int index, int level) {
    // Looked up anew for each step, because the source may be destroyed while the run waits for a
    // blocking step.
    ObjectGlobalInfo* src = source.get();
    if (!src) {
        engine::Log::error("skill group: the source of step ", index, " is gone; the run stops");
        return nullptr;
    }
    auto activation = std::make_shared<SkillActivation>(src, itemAsset, skillGroup, index);
    // Read per step, so a source that moves during the run gives later steps its new position.
    // Both positions start equal.
    const engine::Vector3 position = src->transform()->position();
    activation->ActivationPosition = position;
    activation->TargetPosition = position;
    activation->Level = level;
    return activation;
}

// A missing step (a path where nothing lies) would make the run report less than it was asked to
// do: the run stops with an error line instead.
bool stepPresent(const std::shared_ptr<BaseSkill>& skill, size_t index) {
    // The index counts from 0, so the third step is reported as step 2.
    if (skill) return true;
    engine::Log::error("skill group: step ", int(index), " is missing; the run stops");
    return false;
}

} // namespace

// An executer already marked for destruction is passed over even though the reference still yields
// it, so no new run is tied to an object about to go.
SkillExecuter* SkillExecuter::runner() {
    SkillExecuter* r = runner_.get();
    if (r && !r->destroyPending()) return r;
    engine::GameObject* go = engine::GameObject::create("Skill Executer");
    // Keeps the object across scene loads, and the running routines with it.
    engine::dontDestroyOnLoad(go);
    r = go->addComponent<SkillExecuter>();
    runner_ = r;
    return r;
}

engine::RoutineHandle SkillExecuter::PerformSkillGroupTestRun(std::shared_ptr<SkillGroup> skillGroup,
                                                              std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset,
                                                              int level) {
    SkillExecuter* r = runner();
    engine::Routine routine = r->ExecuteSkillGroupTest(std::move(skillGroup), std::move(itemAsset), level);
    return r->startRoutine(std::move(routine));
}

engine::RoutineHandle SkillExecuter::ActivateItemAssetSkills(ObjectGlobalInfo* source, std::shared_ptr<SkillGroup> skillGroup,
                                                             std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset,
                                                             int level) {
    SkillExecuter* r = runner();
    // The source travels as a Ref, not a raw pointer, since the routine outlives this call and
    // must be able to notice that the source is gone.
    engine::Routine routine = r->ExecuteSkillGroup(engine::Ref<ObjectGlobalInfo>(source), std::move(skillGroup),
                                                   std::move(itemAsset), level);
    return r->startRoutine(std::move(routine));
}

engine::Routine SkillExecuter::ExecuteSkillGroup(engine::Ref<ObjectGlobalInfo> source, std::shared_ptr<SkillGroup> skillGroup,
                                                 std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset, int level,
                                                 bool testRun) {
    // A test run ignores stop requests and waits at the end for its non-blocking steps.
    std::vector<std::shared_ptr<SkillActivation>> running;
    // A null group runs no steps and ends quietly. The size is read again on each pass, since the
    // list may change while a step is awaited.
    for (size_t i = 0; skillGroup && i < skillGroup->Skills.size(); ++i) {
        // A copy of the pointer, so the step stays alive while it is awaited even if the group
        // drops it.
        std::shared_ptr<BaseSkill> skill = skillGroup->Skills[i];
        if (!stepPresent(skill, i)) co_return;
        std::shared_ptr<SkillActivation> activation = makeActivation(source, itemAsset, skillGroup, int(i), level);
        if (!activation) co_return;
        if (skill->BlockExecution()) {
            engine::RoutineHandle step = skill->PerformSkill(activation, *this);
            // Waits for the step's wrapper, which has by then called SkillExecutionEnded.
            co_await step;
        } else {
            skill->PerformSkill(activation, *this);
            if (testRun) running.push_back(activation);
        }
        // For a non-blocking step the flag is read right after the start; a request it makes later
        // does not stop this loop.
        if (!testRun && activation->StopExecution) co_return;
    }

    // Outside test runs the list is empty and this is skipped. A non-blocking step's wrapper sets
    // ExecutionEnded without waiting for the DoExecution routine, so that routine may outlast this
    // loop. The frame wait follows the erase, so one more frame passes after the last entry is
    // removed.
    while (!running.empty()) {
        std::erase_if(running, [](const std::shared_ptr<SkillActivation>& a) { return a->ExecutionEnded; });
        co_await engine::nextFrame();
    }
}

engine::Routine SkillExecuter::ExecuteSkillGroupTest(std::shared_ptr<SkillGroup> skillGroup,
                                                     std::shared_ptr<AutomationItemAsset::ItemAsset> itemAsset, int level) {
    // Found by name, so repeated test runs share one object. It is not marked to survive scene
    // loads as the executer's is; if it is destroyed mid-run, the next step finds no source and
    // the run stops.
    engine::GameObject* testObject = engine::GameObject::find(testObjectName);
    if (!testObject) testObject = engine::GameObject::create(testObjectName);
    // (the engine has no hide flags to clear)
    ObjectGlobalInfo* info = testObject->getComponent<ObjectGlobalInfo>();
    if (!info) info = testObject->addComponent<ObjectGlobalInfo>();
    // The final true selects the test behaviour of ExecuteSkillGroup.
    engine::Routine steps = ExecuteSkillGroup(engine::Ref<ObjectGlobalInfo>(info), std::move(skillGroup),
                                              std::move(itemAsset), level, true);
    co_await steps;
}

} // namespace AutomationSkillExecuter
