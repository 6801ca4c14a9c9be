/*
 * Looks up the selected object and the event cameras on demand through the records' references. An
 * empty reference gives null.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* system) : eventSystem(system) {}

GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = eventSystem.get();
    return es ? es->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    GraphicRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

// Uses the hit stored at the press, so later moves do not change the camera.
Camera* PointerEventData::pressEventCamera() const {
    GraphicRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

} // namespace engine
