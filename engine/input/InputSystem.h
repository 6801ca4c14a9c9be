#pragma once
// The per-frame owner of the input state behind Input and InputFeed (one per engine).

#include <array>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"

namespace engine {

class InputSystem : public EngineSystem {
public:
    static constexpr int kMouseButtons = 7;

    static InputSystem& get();

    int systemOrder() const override { return -1000; }
    void onFrameStart() override;

    struct Button {
        bool held = false, down = false, up = false;
    };
    struct Event {
        enum class Kind { Touch, MousePosition, MouseButton, Key } kind;
        int id = 0;  // finger, button or key code
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        Vector2 position;
    };

    void push(const Event& e) { queue_.push_back(e); }
    void releaseAll();

    std::vector<Touch> touches;
    bool touchSupported = true;
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;
    Vector2 mousePosition;
    std::array<Button, kMouseButtons> mouse{};
    std::map<int, Button> keys;

private:
    // true when the event was taken, false when it has to wait for the next frame
    bool applyTouch(const Event& e, std::set<int>& changedFingers);
    static bool applyButton(Button& b, bool down);
    void simulateMouse(const Touch& t);

    std::deque<Event> queue_;
    std::map<int, double> lastChange_;  // finger -> time of its last change
    int mouseFinger_ = -1;              // the finger that drives mouse button 0
    struct LastTap {
        double time = -1;
        Vector2 position;
        int count = 0;
    } lastTap_;
};

}  // namespace engine
