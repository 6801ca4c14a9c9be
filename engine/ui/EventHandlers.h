/*
 * Gives each UI event its own interface with a single pure virtual method, so a component inherits
 * just the events it wants. ExecuteEvents finds the handlers on an object with dynamic_cast and
 * calls them through a pointer to that method. Pointer, drag and scroll events carry
 * PointerEventData, while selection and submit carry BaseEventData.
 */
#pragma once
// The events a UI component can take: implement the interface beside the component's base
// class. The event system calls them on enabled components of active objects only.

namespace engine {

// Forward declarations are enough, as the data is only passed by reference; a handler that reads
// it includes PointerEventData.h.
class BaseEventData;
class PointerEventData;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& data) = 0;
};
// Sent by EventSystem::setSelectedGameObject once the new selection is stored. Changing the
// selection from inside the handler is refused with an error.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelect(BaseEventData& data) = 0;
};
// Sent before the selection changes, so the old object is still the current one during the call.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect(BaseEventData& data) = 0;
};
// Carries no pointer button or position; Button treats it like a left click.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void onSubmit(BaseEventData& data) = 0;
};

} // namespace engine
