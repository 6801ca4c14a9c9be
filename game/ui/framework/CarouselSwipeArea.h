#pragma once
// The swipe area of the garage and the rider carousel: a finger down stops the stage's snapping
// and marks it pressed, a drag slides the carousel by the finger's movement, lifting the finger
// lets it run out and snap.

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class CarouselSwipeArea : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
public:
    engine::Vector2 lastDragPosition;

    void onPointerDown(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
};
