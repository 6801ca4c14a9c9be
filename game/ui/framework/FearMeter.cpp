/*
 * Setters store a target and either write the fill at once or set lerpFill, which lets update()
 * move the fill a little each frame until it arrives. Both then refresh the boss icon, looked up
 * by theme in the loaded theme assets.
 */
#include "game/ui/framework/FearMeter.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"

// Without an image the target stands in for the fill, so the caller below sees a jump of 0.
float FearMeter::fill() const {
    const engine::Image* image = Image_FearMeter_Filled.get();
    return image ? image->fillAmount() : targetValue;
}

void FearMeter::SetFearMeterImageFillAndColor(float value, Gval::THEME theme) {
    targetValue = value;
    lerpFill = true;
    // Going from 0.2 to 0.8 is a jump of 0.6, so speed is 0.8 and the move takes 0.75 s. A drop
    // gives a negative difference and runs at 0.3.
    speed = value - fill() > 0.3f ? engine::Mathf::Clamp(value, 0.3f, 1.0f) : 0.3f;
    SetThemeBasedBossIcon(theme);
}

void FearMeter::SetImmediatelyFearMeterFillColor(float value, Gval::THEME theme) {
    targetValue = value;
    lerpFill = false;
    if (engine::Image* image = Image_FearMeter_Filled.get()) image->setFillAmount(value);
    SetThemeBasedBossIcon(theme);
}

std::string FearMeter::bossIconPath(Gval::THEME theme) {
    // The assets may not be loaded yet; an empty path then leaves the icon as it is.
    if (theme == Gval::THEME::NONE || !ResLoad::instance || !ResLoad::instance->themeAssetObjects) return {};
    const auto& themes = ResLoad::instance->themeAssetObjects->themeObjectDefinitions;
    if (int(theme) < 0 || size_t(theme) >= themes.size()) return {};
    const auto& objects = themes[size_t(theme)].objectDefinitions;
    // The blocker type's enum value is the index into the theme's object list, so the order of
    // both must match.
    const size_t bossSlot = size_t(Gval::BLOCKERTYPE::Boss_Object);
    if (bossSlot >= objects.size() || objects[bossSlot].globalType == Gval::GLOBALTYPE::None) return {};
    return "GeneralImages/" + engine::enumName(objects[bossSlot].globalType) + "_MayhemMeter";
}

void FearMeter::SetThemeBasedBossIcon(Gval::THEME theme) {
    const std::string path = bossIconPath(theme);
    engine::Image* image = Image_FearMeter_Filled.get();
    if (path.empty() || !image) return;
    auto sprite = engine::Resources::load<engine::Sprite>(path);
    image->setSprite(sprite);
    if (engine::Transform* parent = image->transform()->parent())
        if (auto* empty = parent->gameObject()->getComponent<engine::Image>()) empty->setSprite(sprite);
}

void FearMeter::update() {
    if (!lerpFill) return;
    engine::Image* image = Image_FearMeter_Filled.get();
    if (!image || engine::Mathf::Approximately(image->fillAmount(), targetValue)) {
        lerpFill = false;
        return;
    }
    // MoveTowards stops at the target instead of overshooting, so the check above ends the easing
    // on a later frame.
    image->setFillAmount(engine::Mathf::MoveTowards(image->fillAmount(), targetValue, engine::Time::deltaTime() * speed));
}

void FearMeter::onDisable() {
    // Updates stop while disabled, so the rest of the move is applied here.
    if (engine::Image* image = Image_FearMeter_Filled.get()) image->setFillAmount(targetValue);
    lerpFill = false;
}

ENGINE_REGISTER(FearMeter) {
    t.base<engine::Behaviour>();
    t.field("Image_FearMeter_Filled", &FearMeter::Image_FearMeter_Filled);
}
