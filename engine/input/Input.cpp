/*
 * Static access to the InputSystem: the Input getters read its current state directly, and
 * InputFeed appends events to its queue. A pushed event stays invisible to the getters until
 * onFrameStart takes it, while the setters act at once.
 */
#include "engine/input/Input.h"

#include <cassert>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Needs a living engine, because InputSystem::get goes through Engine::instance.
InputSystem& sys() { return InputSystem::get(); }
// Returns null for a button out of range, which the callers turn into false.
const InputSystem::Button* mouseButton(int button) {
    if (button < 0 || button >= InputSystem::kMouseButtons) return nullptr;
    return &sys().mouse[size_t(button)];
}
// Uses find rather than operator[] so that a query adds no entry; a key without any event yet
// reads as not pressed.
const InputSystem::Button* key(KeyCode code) {
    auto& keys = sys().keys;
    auto it = keys.find(int(code));
    return it == keys.end() ? nullptr : &it->second;
}
}  // namespace

int Input::touchCount() { return int(sys().touches.size()); }

Touch Input::getTouch(int index) {
    const auto& t = sys().touches;
    assert(index >= 0 && index < int(t.size()) && "touch index out of range");
    // Without asserts, a bad index yields a default Touch, whose phase is Began.
    if (index < 0 || index >= int(t.size())) return Touch{};
    return t[size_t(index)];
}

// Refers to the live list, which the next frame start changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return sys().touches; }

bool Input::touchSupported() { return sys().touchSupported; }
void Input::setTouchSupported(bool supported) { sys().touchSupported = supported; }
bool Input::multiTouchEnabled() { return sys().multiTouchEnabled; }
void Input::setMultiTouchEnabled(bool enabled) { sys().multiTouchEnabled = enabled; }
bool Input::simulateMouseWithTouches() { return sys().simulateMouseWithTouches; }
void Input::setSimulateMouseWithTouches(bool enabled) { sys().simulateMouseWithTouches = enabled; }

Vector3 Input::mousePosition() { return Vector3(sys().mousePosition); }

bool Input::getMouseButton(int button) {
    auto* b = mouseButton(button);
    return b && b->held;
}
bool Input::getMouseButtonDown(int button) {
    auto* b = mouseButton(button);
    return b && b->down;
}
bool Input::getMouseButtonUp(int button) {
    auto* b = mouseButton(button);
    return b && b->up;
}

bool Input::getKey(KeyCode code) {
    auto* b = key(code);
    return b && b->held;
}
bool Input::getKeyDown(KeyCode code) {
    auto* b = key(code);
    return b && b->down;
}
bool Input::getKeyUp(KeyCode code) {
    auto* b = key(code);
    return b && b->up;
}

bool Input::anyKey() {
    for (auto& b : sys().mouse)
        if (b.held) return true;
    // Entries stay in the map after release, so the flag decides, not the presence of a key.
    for (auto& [code, b] : sys().keys)
        if (b.held) return true;
    return false;
}

bool Input::anyKeyDown() {
    for (auto& b : sys().mouse)
        if (b.down) return true;
    for (auto& [code, b] : sys().keys)
        if (b.down) return true;
    return false;
}

void InputFeed::pushTouch(int fingerId, TouchPhase phase, Vector2 position) {
    sys().push({InputSystem::Event::Kind::Touch, fingerId, phase, false, position});
}
void InputFeed::pushMouse(Vector2 position) {
    // Finger id, phase and down are fillers here; only the position is read for this kind.
    sys().push({InputSystem::Event::Kind::MousePosition, 0, TouchPhase::Began, false, position});
}
void InputFeed::pushMouseButton(int button, bool down) {
    // The button range is checked when the event is taken, not here.
    sys().push({InputSystem::Event::Kind::MouseButton, button, TouchPhase::Began, down, {}});
}
void InputFeed::pushKey(KeyCode code, bool down) {
    sys().push({InputSystem::Event::Kind::Key, int(code), TouchPhase::Began, down, {}});
}
void InputFeed::releaseAll() { sys().releaseAll(); }

}  // namespace engine
