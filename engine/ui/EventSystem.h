#pragma once
// The UI's event hub: the current selection, the ray cast over every enabled graphic raycaster
// and the pointer records of the fingers and buttons the input module tracks. The first
// enabled event system is the current one. Input modules (the game's own, PointerInputHelper)
// send the events; the event system itself reads no input.

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    // Pixels a pointer must move, from its press, before a drag begins (more than this).
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void setPixelDragThreshold(int px) { pixelDragThreshold_ = px < 0 ? 0 : px; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    // Sends deselect to the old selection and select to the new one.
    void setSelectedGameObject(GameObject* go);
    void setSelectedGameObject(GameObject* go, BaseEventData& data);
    bool alreadySelecting() const { return selecting_; }

    // Every hit under data.position over all enabled raycasters, front first: overlay canvases
    // over camera canvases, then higher sort order, then later in the hierarchy, then nearer.
    void raycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    // Whether the pointer (any tracked pointer when none is given) is over a UI object.
    bool isPointerOverGameObject() const;
    bool isPointerOverGameObject(int pointerId) const;

    // The record of one pointer, made on first use when create is set.
    PointerEventData* pointerData(int pointerId, bool create);
    void removePointerData(int pointerId);

    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    friend struct EventSystemFields;
    int pixelDragThreshold_ = 10;
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

} // namespace engine
