/*
 * Moves the reward image's colour part of the remaining way each frame, so both fades start fast
 * and slow down near the end. setDarkeningBackgroundCanvas only picks the direction and stores the
 * callback; update does the blending. originalColor, read in awake, is both the start of a
 * darkening and the end of a brightening.
 */
#include "game/ui/framework/Canvas_Background_Darkening.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

void Canvas_Background_Darkening::awake() {
    if (engine::Image* image = Image_background_rewards.get()) originalColor = image->color();
}

void Canvas_Background_Darkening::setDarkeningBackgroundCanvas(bool enabled, CameraDarkening::BACKGROUNDIMAGEVERSION version,
                                                               CameraDarkening::CameraDarkeningDelegate callback, bool shine) {
    engine::Image* image = Image_background_rewards.get();
    if (enabled) {
        if (image) {
            // A darkening starts from the original colour even when a brightening was still under
            // way.
            image->setColor(originalColor);
            // The enumerator's own name is the resource name, so renaming one changes which sprite
            // is loaded.
            image->setSprite(engine::Resources::load<engine::Sprite>("BG/" + engine::enumName(version)));
        }
        if (shine && Image_background_shine) Image_background_shine->gameObject()->setActive(true);
        targetColor = TransparencyColor;
        darkeningEnabled = true;
        darkeningDisabled = false;
    } else {
        if (Image_background_shine) Image_background_shine->gameObject()->setActive(false);
        targetColor = originalColor;
        darkeningEnabled = false;
        darkeningDisabled = true;
    }
    cameraDarkeningDel = std::move(callback);
}

void Canvas_Background_Darkening::update() {
    engine::Image* image = Image_background_rewards.get();
    if (!image) return;
    const float dt = engine::Time::deltaTime();
    if (darkeningEnabled) {
        if (std::fabs(image->color().a - TransparencyColor.a) > 0.01f)
            image->setColor(engine::Color::Lerp(image->color(), TransparencyColor, dt * 3));
    } else if (darkeningDisabled) {
        // At 0.02 s a frame this covers 0.2 of the remaining way, so alpha only nears its goal and
        // a margin of 0.01 counts as arrival.
        image->setColor(engine::Color::Lerp(image->color(), originalColor, dt * 10));
        if (std::fabs(image->color().a - originalColor.a) <= 0.01f) {
            darkeningDisabled = false;
            if (cameraDarkeningDel) {
                // The flag is already cleared, so a callback that starts a new fade is not undone
                // here; the copy stays alive if that fade replaces cameraDarkeningDel.
                auto done = cameraDarkeningDel;
                done();
            }
        }
    }
}

void Canvas_Background_Darkening::onDisable() {
    if (engine::Image* image = Image_background_rewards.get()) image->setColor(originalColor);
}

ENGINE_REGISTER(Canvas_Background_Darkening) {
    t.base<engine::Behaviour>();
    t.field("Image_background_rewards", &Canvas_Background_Darkening::Image_background_rewards);
    t.field("Image_background_shine", &Canvas_Background_Darkening::Image_background_shine);
    t.field("TransparencyColor", &Canvas_Background_Darkening::TransparencyColor);
}
