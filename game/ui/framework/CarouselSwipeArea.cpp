/*
 * Turns finger events into calls on the current stage, keeping only the last finger position
 * between them; with no stage, events just update that position.
 */
#include "game/ui/framework/CarouselSwipeArea.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

void CarouselSwipeArea::onPointerDown(engine::PointerEventData& data) {
    lastDragPosition = data.position;
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) {
        stage->rotateDisplay(0);
        stage->pressedRotationPlatform(true);
    }
}

void CarouselSwipeArea::onDrag(engine::PointerEventData& data) {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get())
        stage->rotateDisplayFingerPosition(data.position, lastDragPosition);
    // Stored after the stage has used the old value, so each drag passes only the newest movement:
    // from 100 to 130, then from 130 on.
    lastDragPosition = data.position;
}

void CarouselSwipeArea::onPointerUp(engine::PointerEventData&) {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->pressedRotationPlatform(false);
}

ENGINE_REGISTER(CarouselSwipeArea) { t.base<engine::Behaviour>(); }
