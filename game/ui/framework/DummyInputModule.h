#pragma once
// The input module of the game's event system: the touch handler sends its pointer events
// through it.

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

class DummyInputModule : public engine::Behaviour {
public:
    // Sends pointer exit to what the pointer left and pointer enter to what it is now over (null:
    // it left everything), and makes newEnter the record's entered element.
    static void pHandlePointerExitAndEnter(engine::PointerEventData& data, engine::GameObject* newEnter);
};
