/*
 * Turns touch reports into press, move and release stages for the slots of a small table. Each
 * stage runs the UI pointer step for the point under the finger, then goes either to the slot's
 * click handler or to InputActions, with a 3D ray naming the scene object at press and release.
 * The pointer record and the flag for a press that began on UI stay with the slot between stages,
 * so a release can be matched with its press. Mouse polling and simulated taps use the same slots
 * under the mouse's finger id.
 */
#include "game/run/actors/InputHandler.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "game/base/AppState.h"
#include "game/base/Tools.h"
#include "game/run/actors/InputActions.h"
#include "game/ui/framework/DummyEventSystem.h"
#include "game/ui/framework/DummyInputModule.h"
#include "game/ui/framework/MouseDownMethodCall.h"

using engine::TouchPhase;
using engine::Vector3;
using TouchInfo = ObjectDragList::TouchInfo;

namespace {

constexpr float kQuickRepeatPress = 0.3f;  // presses on one element closer than this count up
// A press has to travel further than this in total before it becomes a drag, so a slightly shaky
// tap still counts as a click; exactly 10 pixels is not enough.
constexpr float kDragStartPixels = 10;

// Stands for "no point hit". A NaN number equals nothing, itself included, so a miss has to be
// tested with isnan and not with ==.
Vector3 nanPoint() {
    const float n = std::numeric_limits<float>::quiet_NaN();
    return Vector3(n, n, n);
}

// Climbs from go through its parents, so a label inside a button counts as part of that button. A
// null go gives false.
bool isAncestorOrSelf(engine::GameObject* ancestor, engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

void InputHandler::awake() {
    instance = this;
    const int enemy = engine::LayerMask::nameToLayer("Enemy");
    // A layer name that is not found gives a negative index, which must not be shifted; the mask
    // is then empty. Layer 8 would give 1 << 8 = 256.
    enemyLayer = enemy < 0 ? 0 : 1 << enemy;
}

void InputHandler::onDestroy() {
    // Another component may have taken over the instance in its own awake(), and that one must
    // stay registered.
    if (instance.get() == this) instance.reset();
}

void InputHandler::update() { checkInput_touch(); }

void InputHandler::lateUpdate() {
    // Both values describe one frame. Once a command has set inputUsedForFrame, new presses are
    // refused until this point.
    inputUsedForFrame = false;
    touchCount = 0;
}

// Unscaled time keeps press and repeat intervals the same length when game time is slowed or
// paused.
float InputHandler::GetTime() { return engine::Time::unscaledTime(); }

engine::Camera* InputHandler::activeCameraComponent() {
    engine::GameObject* go = AppState::activeCamera.get();
    return go ? go->getComponent<engine::Camera>() : nullptr;
}

Vector3 InputHandler::getCanvasPosition(Vector3 p) {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // On a screen 1000 wide, x = 750 gives 0.25, while x = 1200 would give 0.7 and is held at 0.5.
    return Vector3(std::clamp(p.x / w - 0.5f, -0.5f, 0.5f), std::clamp(p.y / h - 0.5f, -0.5f, 0.5f), 0);
}

// ---- the per-frame poll ----

void InputHandler::checkInput_touch() {
    // With no active camera the poll does nothing at all: touches are not counted and the slots
    // keep their state.
    if (!AppState::activeCamera) return;
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    touchCount += int(touches.size());
    if (touches.empty()) {
        // The platform lost every finger: end what is left in the table. A UI press of a lost
        // touch ends as cancelled, so no element stays pressed.
        dragList.numTouches = 0;
        // The UI press and the click handler both get their end before the slot is wiped.
        // InputActions is not called, so a lost touch gives no gesture from here.
        for (TouchInfo& t : dragList.dragList) {
            if (t.isFree()) continue;
            cancelPointer(t);
            t.callClickHandler(TouchPhase::Ended);
            t.reset();
        }
        return;
    }
    timeLastInput = engine::Time::time();
    // A handler may change the platform's list (a scene load); walk a copy.
    const std::vector<engine::Touch> frame = touches;
    for (const engine::Touch& t : frame)
        HandleTouch(t.phase, Vector3(t.position.x, t.position.y, 0), t.fingerId, GetTime());
}

void InputHandler::checkInput_editor() {
    // Runs the mouse through the same three stages as a finger, using one fixed id, so at most one
    // slot is taken by it.
    if (!AppState::activeCamera) return;
    const Vector3 pos = engine::Input::mousePosition();
    const int id = ObjectDragList::fingerIdMouse;
    if (engine::Input::getMouseButtonDown(0)) {
        ++touchCount;
        timeLastInput = engine::Time::time();
        // A press is taken only if no command ran this frame and the mouse id holds no slot yet,
        // so a press in progress is not overwritten.
        if (!inputUsedForFrame && !dragList.findWithId(id)) {
            if (TouchInfo* t = dragList.setNewTouch(nullptr, id, pos, currentClickPosWorld, GetTime())) {
                t->currentPhase = TouchPhase::Began;
                editorMouseDown_ = true;
                HandleBegan(t);
            }
        }
    } else if (engine::Input::getMouseButton(0)) {
        if (TouchInfo* t = dragList.findWithId(id)) {
            t->currentPhase = pos == t->lastPos ? TouchPhase::Stationary : TouchPhase::Moved;
            t->currentPos = pos;
            t->timeCurrent = GetTime();
            HandleMoved(t);
        }
    } else if (engine::Input::getMouseButtonUp(0) || editorMouseDown_) {
        editorMouseDown_ = false;
        timeLastInput = engine::Time::time();
        if (TouchInfo* t = dragList.findWithId(id)) {
            t->currentPhase = TouchPhase::Ended;
            t->currentPos = pos;
            t->timeCurrent = GetTime();
            HandleRelease(t);
        }
        dragList.removeTouch(id);
    }
}

// ---- routing ----

void InputHandler::HandleTouch(TouchPhase phase, Vector3 position, int fingerId, float time) {
    // Positions are compared with lastPos below, so only x and y may differ.
    position.z = 0;
    switch (phase) {
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
        TouchInfo* t = dragList.findWithId(fingerId);
        // A finger without a slot was refused when it landed, and its later reports are dropped
        // here.
        if (!t) return;
        // A reported move that changed nothing counts as stationary; a report of Stationary is
        // kept as it is.
        t->currentPhase = position == t->lastPos ? TouchPhase::Stationary : phase;
        t->CustomFlags |= InputActions::FlagHandledThisFrame;
        t->currentPos = position;
        t->timeCurrent = time;
        HandleMoved(t);
        return;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (TouchInfo* t = dragList.findWithId(fingerId)) {
            t->currentPhase = phase;
            t->CustomFlags |= InputActions::FlagHandledThisFrame;
            t->currentPos = position;
            t->timeCurrent = time;
            HandleRelease(t);
        }
        // The slot is freed only after HandleRelease has finished with it, and the touch pointer
        // must not be used past this line.
        dragList.removeTouch(fingerId);
        return;
    case TouchPhase::Began: {
        // A finger that lands in the frame a command ran belongs to that press: it gets no slot
        // and so is ignored for its whole life.
        if (inputUsedForFrame) return;
        // Fired for its side effect: it sets currentClickPosWorld, which the new slot takes on the
        // next line. The object hit is looked up again in HandleBegan, and only if no UI element
        // is under the finger.
        fireRay(position, rayDist, layerMask);
        TouchInfo* t = dragList.setNewTouch(nullptr, fingerId, position, currentClickPosWorld, time);
        if (!t) return;  // the table is full: this finger is ignored until it lifts
        t->currentPhase = TouchPhase::Began;
        t->CustomFlags |= InputActions::FlagHandledThisFrame;
        HandleBegan(t);
        return;
    }
    }
}

void InputHandler::sendToInterpreter(TouchInfo* touch, TouchPhase phase) {
    InputActions* actions = InputActions::instance.get();
    if (!actions) return;
    // Every state other than Game, not just the main menu, takes the menu path.
    if (AppState::gameState == Gval::GAMESTATE::Game)
        actions->determineInGameAction(touch, phase);
    else
        actions->determineInMenuAction(touch, phase);
}

void InputHandler::HandleBegan(TouchInfo* touch) {
    IsPressingScreen = true;
    engine::Camera* cam = activeCameraComponent();
    if (!AppState::activeCamera) return;
    // Kept for the life of the touch: HandleMoved reads it to keep a press that began on UI away
    // from the interpreter, even after the finger has slid off the element.
    touch->pressingGraphicsComponentBegan = CheckForGraphicsClick(cam, touch);
    if (!touch->pressingGraphicsComponentBegan) {
        touch->target = fireRay(touch->currentPos, rayDist, layerMask);
        sendToInterpreter(touch, TouchPhase::Began);
    } else {
        touch->callClickHandler(touch->currentPhase);
    }
    // Gives the first move report its starting point for measuring the step.
    touch->lastPos = touch->currentPos;
    touch->lastWorldPos = touch->currentWorldPos;
}

void InputHandler::HandleMoved(TouchInfo* touch) {
    IsPressingScreen = true;
    // The totals grow before the touch is routed, so a swipe that reaches its threshold with this
    // report can fire on this same report.
    if (InputActions* actions = InputActions::instance.get()) actions->IncreaseSwipeThresholds(touch);
    if (!AppState::activeCamera) return;
    CheckForGraphicsClick(activeCameraComponent(), touch);
    // A touch that began on UI goes to its click handler alone. For any other touch the click
    // handler is asked first, and the interpreter gets the report only if that returns false.
    if (touch->pressingGraphicsComponentBegan) {
        touch->callClickHandler(touch->currentPhase);
    } else if (!touch->callClickHandler(touch->currentPhase)) {
        sendToInterpreter(touch, touch->currentPhase);
    }
    // Moved on only after the handlers have run, because the step of this report is the difference
    // between the current and the last position.
    touch->lastPos = touch->currentPos;
    touch->lastWorldPos = touch->currentWorldPos;
    touch->timeLast = touch->timeCurrent;
}

void InputHandler::HandleRelease(TouchInfo* touch) {
    engine::Camera* cam = activeCameraComponent();
    // Nothing is released without a camera component, but the callers still free the slot
    // afterwards.
    if (!cam) return;
    IsPressingScreen = false;
    if (InputActions* actions = InputActions::instance.get()) actions->IncreaseSwipeThresholds(touch);
    touch->pressingGraphicsComponentEnd = CheckForGraphicsClick(cam, touch);
    if (!touch->pressingGraphicsComponentEnd) touch->targetUp = fireRay(touch->currentPos, rayDist, layerMask);
    touch->currentWorldPos = currentClickPosWorld;
    // What lies under the finger at release decides here, not what lay under it at the press: over
    // a UI element the interpreter is not called, and elsewhere it is called if the click handler
    // returns false.
    if (touch->pressingGraphicsComponentEnd) {
        touch->callClickHandler(touch->currentPhase);
    } else if (!touch->callClickHandler(TouchPhase::Ended)) {
        sendToInterpreter(touch, touch->currentPhase);
    }
    touch->clickHandler = nullptr;
    touch->lastPos = touch->currentPos;
    touch->lastWorldPos = touch->currentWorldPos;
    touch->timeLast = touch->timeCurrent;
}

// ---- the UI pointer step ----

bool InputHandler::CheckForGraphicsClick(engine::Camera* cam, TouchInfo* touch) {
    // Raycasts the UI at the touch and raises the pointer events that fit touch->currentPhase, so
    // callers must set the phase first. The result says only that an element was under the point,
    // not that anything on it took the press.
    lastGraphicsElement_.reset();
    DummyEventSystem* es = AppState::DummyEventSystemInstance.get();
    // Pointer events are raised only while the game's own event system is the current one;
    // otherwise every touch counts as being off the UI.
    if (!cam || !es || engine::EventSystem::current() != es) return false;
    // Event handlers run below and can destroy objects, so the event system and the element are
    // held as references and tested again between calls.
    engine::Ref<DummyEventSystem> keep = es;

    Tools::GraphicsRaycast(cam, touch->currentPos);
    // The raycast fills a shared list. Working on a copy keeps these hits intact if a handler
    // starts another raycast.
    const std::vector<engine::RaycastResult> hits = Tools::GraphicsRaycast_list;
    Tools::GraphicsRaycast_list.clear();
    engine::Ref<engine::GameObject> elementRef = hits.empty() ? nullptr : hits.front().gameObject.get();
    lastGraphicsElement_ = elementRef;
    // Created once per slot and then reused, since the release needs the pressed object, the drag
    // target and the click flag that the press stored here.
    if (!touch->pointerEventData) touch->pointerEventData = std::make_unique<engine::PointerEventData>(es);
    engine::PointerEventData& rec = *touch->pointerEventData;
    rec.pointerId = touch->touchId;
    rec.pointerCurrentRaycast = hits.empty() ? engine::RaycastResult() : hits.front();
    const engine::Vector2 pos(touch->currentPos.x, touch->currentPos.y);

    switch (touch->currentPhase) {
    case TouchPhase::Began: {
        // Every new press arms the swipe again after ResetSwipeThresholdValues or an earlier
        // release, whether or not an element was hit.
        SwipeMoveOngoing = true;
        rec.pointerPressRaycast = rec.pointerCurrentRaycast;
        if (elementRef) {
            rec.eligibleForClick = true;
            rec.position = pos;
            rec.pressPosition = pos;
            rec.delta = engine::Vector2();
            rec.dragging = false;
            rec.button = engine::PointerButton::Left;
            // Pressing anything that does not belong to the selected object clears the selection.
            if (engine::ExecuteEvents::getEventHandler<engine::ISelectHandler>(elementRef.get()) !=
                es->currentSelectedGameObject())
                es->setSelectedGameObject(nullptr, rec);
            if (keep && elementRef && rec.pointerEnter.get() != elementRef.get()) {
                DummyInputModule::pHandlePointerExitAndEnter(rec, elementRef.get());
                rec.pointerEnter = elementRef;
            }
            engine::Ref<engine::GameObject> pressed;
            if (keep && elementRef) {
                // The press goes to the nearest object up the hierarchy that handles pointer-down.
                // If there is none, the nearest click handler is remembered as pressed, so
                // elements that only handle clicks still work.
                pressed = engine::ExecuteEvents::executeHierarchy(elementRef.get(), rec,
                                                                  engine::ExecuteEvents::pointerDownHandler);
                if (pressed) {
                    touch->target = pressed->transform();
                } else if (elementRef) {
                    pressed = engine::ExecuteEvents::getEventHandler<engine::IPointerClickHandler>(elementRef.get());
                }
            }
            rec.pointerPress = pressed;
            rec.clickTime = GetTime();
            // The drag target is fixed at the press, but dragging starts only once the finger has
            // moved far enough.
            rec.pointerDrag = engine::ExecuteEvents::getEventHandler<engine::IDragHandler>(elementRef.get());
            if (engine::GameObject* drag = rec.pointerDrag.get())
                engine::ExecuteEvents::execute(drag, rec, engine::ExecuteEvents::initializePotentialDragHandler);
            rec.rawPointerPress = elementRef;
        }
        engine::GameObject* e = elementRef.get();
        if (e && e == dragList.LastSelectedGameObject.get()) {
            if (touch->timeCurrent - dragList.TimeLastSelectGameObject < kQuickRepeatPress) {
                ++dragList.ClickCountLastSelectedGameObject;
                rec.clickCount = dragList.ClickCountLastSelectedGameObject;
            } else {
                dragList.ClickCountLastSelectedGameObject = 0;
            }
        } else {
            rec.clickCount = 1;
            dragList.ClickCountLastSelectedGameObject = 0;
        }
        // Stored even when null, so a press on empty space between two presses on the same element
        // breaks the quick-repeat chain.
        dragList.LastSelectedGameObject = elementRef;
        dragList.TimeLastSelectGameObject = touch->timeCurrent;
        break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
        rec.position = pos;
        const engine::Vector2 last = touch->movedPixelsLast();
        rec.delta = last;
        DummyInputModule::pHandlePointerExitAndEnter(rec, elementRef.get());
        if (engine::GameObject* drag = rec.pointerDrag.get()) {
            if (!rec.dragging && touch->movedPixelsTotal() > kDragStartPixels) {
                engine::ExecuteEvents::execute(drag, rec, engine::ExecuteEvents::beginDragHandler);
                rec.dragging = true;
                // When the drag belongs to another object, such as a scroll list around a pressed
                // button, the button gets its pointer-up now and can no longer be clicked by this
                // touch.
                if (rec.pointerPress.get() != rec.pointerDrag.get()) {
                    engine::ExecuteEvents::execute(rec.pointerPress.get(), rec, engine::ExecuteEvents::pointerUpHandler);
                    rec.eligibleForClick = false;
                    rec.pointerPress = nullptr;
                    rec.rawPointerPress = nullptr;
                }
            }
            // The target is tested again because the begin-drag handler may have removed it. The
            // first drag event follows begin-drag in the same report.
            if (rec.dragging && rec.pointerDrag)
                engine::ExecuteEvents::execute(rec.pointerDrag.get(), rec, engine::ExecuteEvents::dragHandler);
        }
        break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
        SwipeMoveOngoing = false;
        rec.position = pos;
        engine::Ref<engine::GameObject> pressed = rec.pointerPress;
        if (pressed) {
            touch->targetUp = pressed->transform();
            engine::ExecuteEvents::execute(pressed.get(), rec, engine::ExecuteEvents::pointerUpHandler);
        }
        // A click needs press and release to lead to the same handler: releasing on a label inside
        // the pressed button clicks it, while sliding to a neighbouring button does not. If no
        // click results, a drag in progress is offered as a drop to the element under the finger.
        engine::GameObject* clickHandler =
            engine::ExecuteEvents::getEventHandler<engine::IPointerClickHandler>(elementRef.get());
        if (pressed && clickHandler == pressed.get() && rec.eligibleForClick) {
            engine::ExecuteEvents::execute(pressed.get(), rec, engine::ExecuteEvents::pointerClickHandler);
        } else if (rec.dragging && elementRef) {
            engine::ExecuteEvents::executeHierarchy(elementRef.get(), rec, engine::ExecuteEvents::dropHandler);
        }
        rec.lastPress = pressed;
        endPointerRecord(rec);
        break;
    }
    }
    return !hits.empty();
}

void InputHandler::endPointerRecord(engine::PointerEventData& rec) {
    rec.eligibleForClick = false;
    rec.pointerPress = nullptr;
    rec.rawPointerPress = nullptr;
    // The end-drag handler must run while pointerDrag and dragging are still set, so they are
    // cleared after it.
    if (rec.pointerDrag && rec.dragging)
        engine::ExecuteEvents::execute(rec.pointerDrag.get(), rec, engine::ExecuteEvents::endDragHandler);
    rec.dragging = false;
    rec.pointerDrag = nullptr;
    // A null target makes the pointer leave everything it had entered.
    DummyInputModule::pHandlePointerExitAndEnter(rec, nullptr);
    rec.reset();
}

void InputHandler::cancelPointer(TouchInfo& touch) {
    // A slot without a record never went through the UI step, so there is nothing to end.
    if (!touch.pointerEventData) return;
    engine::PointerEventData& rec = *touch.pointerEventData;
    if (engine::GameObject* pressed = rec.pointerPress.get())
        engine::ExecuteEvents::execute(pressed, rec, engine::ExecuteEvents::pointerUpHandler);
    endPointerRecord(rec);
}

void InputHandler::ResetSwipeThresholdValues(TouchInfo*) {
    // The totals are shared, so this throws away the movement of both fingers, not just of one
    // touch.
    SwipeMoveOngoing = false;
    ThreshHoldPullUpFingerToJumpValue = 0;
    ThreshHoldSwipeLeftValue = 0;
    ThreshHoldSwipeRightValue = 0;
    ThreshHoldSwipeDownValue = 0;
}

void InputHandler::clearGesture() {
    for (TouchInfo& t : dragList.dragList) t.usedOnGesture = false;
}

// ---- 3D rays ----

engine::Transform* InputHandler::fireRay(Vector3 screenPos, float distance, int mask) {
    // Gives the object hit and leaves the hit point in currentClickPosWorld. Without a camera that
    // point keeps its old value, while a miss sets it to NaN.
    engine::Camera* cam = activeCameraComponent();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(cam->screenPointToRay(screenPos), hit, distance, mask)) {
        currentClickPosWorld = hit.point;
        return hit.transform.get();
    }
    currentClickPosWorld = nanPoint();
    return nullptr;
}

engine::Transform* InputHandler::fireRay(TouchInfo* touch) {
    engine::Transform* t = fireRay(touch->currentPos, rayDist, layerMask);
    // The shared point is overwritten by the next ray, so the touch takes its own copy at once.
    touch->currentWorldPos = currentClickPosWorld;
    return t;
}

// ---- taps without a finger ----

int InputHandler::TryClickScreenPosition(Vector3 screenPos) {
    const int id = ObjectDragList::fingerIdMouse;
    // Press and release run within this one call through the normal stages, so the tap can land on
    // UI or on the 3D scene. It needs a free slot and fails while both are taken.
    TouchInfo* t = dragList.setNewTouch(nullptr, id, screenPos, Vector3(), GetTime());
    if (!t) return TapNoSlot;
    t->currentPhase = TouchPhase::Began;
    HandleBegan(t);
    t->currentPhase = TouchPhase::Ended;
    HandleRelease(t);
    dragList.removeTouch(id);
    return TapClicked;
}

int InputHandler::TryClickInputListener(Vector3 screenPos, Loc::ID commandId, const std::string& arg) {
    const int id = ObjectDragList::fingerIdMouse;
    TouchInfo* t = dragList.setNewTouch(nullptr, id, screenPos, Vector3(), GetTime());
    if (!t) return TapNoSlot;
    // Every exit after the slot is taken must go through this, or the mouse slot would stay
    // occupied.
    auto finish = [this](int code) {
        dragList.removeTouch(ObjectDragList::fingerIdMouse);
        return code;
    };
    engine::Camera* cam = activeCameraComponent();
    t->currentPhase = TouchPhase::Began;
    // Only the UI step is run, not HandleBegan, so this tap never reaches the interpreter or the
    // 3D scene. The element's pointer-down handler has already run by the time the command is
    // compared below.
    t->pressingGraphicsComponentBegan = CheckForGraphicsClick(cam, t);
    if (!t->pressingGraphicsComponentBegan) return finish(TapNoElement);
    engine::Ref<engine::GameObject> pressed = t->pointerEventData ? t->pointerEventData->pointerPress : nullptr;
    if (!pressed) {
        cancelPointer(*t);
        return finish(TapNothingTookPress);
    }
    // Held as a reference so that the release can be checked against this same component, even if
    // the handlers change the object in between.
    engine::Ref<MouseDownMethodCall> button = pressed->getComponent<MouseDownMethodCall>();
    if (!button || button->arg2 != commandId || button->arg1 != arg) {
        // Not the button asked for: its press ends as cancelled, so it does not stay held.
        cancelPointer(*t);
        return finish(TapNotThatButton);
    }
    t->currentPhase = TouchPhase::Ended;
    t->pressingGraphicsComponentEnd = CheckForGraphicsClick(cam, t);
    engine::GameObject* released = lastGraphicsElement_.get();
    // The release events have already been raised here, so the codes from this point on report
    // what was found and undo nothing.
    if (!t->pressingGraphicsComponentEnd) return finish(TapNoElementAtRelease);
    // An object that its own handlers destroyed is reported the same way as a release on another
    // element.
    if (!pressed || !isAncestorOrSelf(pressed.get(), released)) return finish(TapReleasedElsewhere);
    MouseDownMethodCall* now = pressed->getComponent<MouseDownMethodCall>();
    if (now != button.get() || now->arg2 != commandId || now->arg1 != arg) return finish(TapOtherButtonAtRelease);
    return finish(TapClicked);
}

ENGINE_REGISTER(InputHandler) {
    t.base<engine::Behaviour>();
    t.field("layerMask", &InputHandler::layerMask);
    t.field("targetingReflectionMask", &InputHandler::targetingReflectionMask);
    t.field("targetingReflectionMask_spherecastall", &InputHandler::targetingReflectionMask_spherecastall);
    t.field("terrainLayerMask", &InputHandler::terrainLayerMask);
}
