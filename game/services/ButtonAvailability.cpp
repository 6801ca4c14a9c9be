/*
 * Keeps an ad button's look and command in step with whether a video is ready. Enabling the
 * component registers its transform with the ad handler, and disabling or destroying it takes the
 * transform out again. CallAndSetButtonAvailability applies the state, using the shown no-ad text
 * as the sign that the button is already greyed.
 */
#include "game/services/ButtonAvailability.h"

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/MouseDownMethodCall.h"

namespace {
constexpr const char* kNoAdText = "Prefabs/Menu/Text_No_Ad_Available";

ADHandler* adHandler() { return ADHandler::current(); }

void setOpacity(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}
}  // namespace

void ButtonAvailability::onEnable() {
    if (ADHandler* ads = adHandler()) ads->setAdButtonVisible(transform(), true);
}

void ButtonAvailability::onDisable() {
    if (ADHandler* ads = adHandler()) ads->setAdButtonVisible(transform(), false);
}

void ButtonAvailability::onDestroy() {
    if (ADHandler* ads = adHandler()) ads->setAdButtonVisible(transform(), false);
}

void ButtonAvailability::CallAndSetButtonAvailability(bool adsAvailable) {
    MouseDownMethodCall* command = mouseDownMethodCallScript.get();
    if (adsAvailable) {
        if (no_available_text) {
            // The reference is cleared along with the object, since an empty one lets the next
            // unavailable call grey the button again.
            engine::destroy(no_available_text.get());
            no_available_text.reset();
        }
        if (command) command->setEnabled(true);
        setOpacity(fadeImage.get(), 1);
        for (const auto& o : DisableObjectsWhenNotAvailable)
            if (o) o->setActive(true);
    } else if (!no_available_text) {
        // Reached only while no text is shown, so repeated unavailable calls do not stack up
        // texts. If the prefab or its holder is missing, the button is still greyed, just without
        // text.
        if (auto tmpl = engine::Resources::load<engine::GameObject>(kNoAdText); tmpl && noAvailableIconHolder)
            no_available_text = engine::instantiate(tmpl, noAvailableIconHolder.get(), false);
        setOpacity(fadeImage.get(), 0.5f);
        if (command) command->setEnabled(false);
        for (const auto& o : DisableObjectsWhenNotAvailable)
            if (o) o->setActive(false);
    }
    const FeatureOnOff* f = Settings::instance ? Settings::instance->features.get() : nullptr;
    // Comes after both branches so that it overrides the switch-off: with free development items
    // the command works even while the button looks greyed.
    if (f && f->development_phase_free_items && command) command->setEnabled(true);
}

ENGINE_REGISTER(ButtonAvailability) {
    t.base<engine::Behaviour>();
    t.field("mouseDownMethodCallScript", &ButtonAvailability::mouseDownMethodCallScript);
    t.field("noAvailableIconHolder", &ButtonAvailability::noAvailableIconHolder);
    t.field("fadeImage", &ButtonAvailability::fadeImage);
    t.field("DisableObjectsWhenNotAvailable", &ButtonAvailability::DisableObjectsWhenNotAvailable);
}
