/*
 * Runs the toast on two countdowns that update lowers each frame: the time left on screen and the
 * delay before the fade images light up. Showing a text sets both and raises hideAnimation; update
 * drops that flag when it fires the hide trigger, so one show gives one trigger. The root found in
 * awake is what gets switched on and off, and its active state is the answer to whether a toast is
 * showing.
 */
#include "game/ui/framework/ProtoDev_Info.h"

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Utf16.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/base/LocalizationUIElement.h"

void ProtoDev_Info::awake() {
    instance = this;
    if (!textElement) textElement = gameObject()->getComponentInChildren<LocalizationUIElement>(true);
    // the root is the object two levels up, or the highest one there is
    engine::Transform* root = transform();
    for (int i = 0; i < 2 && root->parent(); ++i) root = root->parent();
    myGameObjectRootParent = root->gameObject();
    myGameObjectRootParent->setActive(false);
}

void ProtoDev_Info::onDestroy() {
    // Another toast may have taken over instance since, and its reference must survive this one's
    // end.
    if (instance.get() == this) instance.reset();
}

float ProtoDev_Info::displayTimeFor(size_t length, float extraSeconds) {
    // extraSeconds lies inside the clamp, so the result stays between 2 and 11. A text of 40 units
    // without extra gives 3.4 + 1 = 4.4 seconds: update fires the hide trigger after 3.4 and
    // leaves the last second to the animation.
    return engine::Mathf::Clamp(float(length) * 0.085f + extraSeconds, 1.0f, 10.0f) + 1.0f;
}

void ProtoDev_Info::setFadeImages(float alpha) {
    for (auto& image : FadeImages)
        if (image) image->setColor(engine::Color(1, 1, 1, alpha));
}

void ProtoDev_Info::showProtoDev_Info(const std::string& text, float extraSeconds) {
    // The images turn transparent before the root is switched on, so they do not appear lit from
    // the toast before.
    setFadeImages(0);
    infoDisplayTime = displayTimeFor(engine::utf16Length(text), extraSeconds);
    startFadeTime = 0.25f;
    shownText = text;
    if (myGameObjectRootParent) myGameObjectRootParent->setActive(true);
    if (textElement) textElement->setText(text);
    hideAnimation = true;
    if (anim) anim->setTrigger("show");
}

void ProtoDev_Info::update() {
    const float dt = engine::Time::deltaTime();
    infoDisplayTime -= dt;
    startFadeTime -= dt;
    if (hideAnimation && infoDisplayTime <= 1) {
        setFadeImages(0);
        if (anim) anim->setTrigger("hide");
        hideAnimation = false;
    }
    if (infoDisplayTime < 0 && isShowing()) {
        myGameObjectRootParent->setActive(false);
    } else if (startFadeTime < 0 && hideAnimation) {
        // Each frame closes a share of the gap that is left: at 60 frames a second dt * 18 is 0.3.
        for (auto& image : FadeImages)
            if (image) image->setColor(engine::Color::Lerp(image->color(), engine::Color::white(), dt * 18));
    }
}

void ProtoDev_Info::CloseProtoDevInfo() { infoDisplayTime = 0; }

void ProtoDev_Info::CloseImmediately() {
    infoDisplayTime = -1;
    if (myGameObjectRootParent) myGameObjectRootParent->setActive(false);
}

bool ProtoDev_Info::isShowing() const { return myGameObjectRootParent && myGameObjectRootParent->activeSelf(); }

ENGINE_REGISTER(ProtoDev_Info) {
    t.base<engine::Behaviour>();
    t.field("anim", &ProtoDev_Info::anim);
    t.field("FadeImages", &ProtoDev_Info::FadeImages);
    t.field("infoDisplayTime", &ProtoDev_Info::infoDisplayTime);
    t.field("hideAnimation", &ProtoDev_Info::hideAnimation);
    t.field("startFadeTime", &ProtoDev_Info::startFadeTime);
    t.field("textElement", &ProtoDev_Info::textElement);
}
