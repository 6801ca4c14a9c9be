#pragma once
// The info toast: a short text shown over the menu for a time that grows with its length, then
// hidden through its animation. Its root (two levels above the toast) is hidden between toasts.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}
class LocalizationUIElement;

class ProtoDev_Info : public engine::Behaviour {
public:
    static inline engine::Ref<ProtoDev_Info> instance;

    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::Image>> FadeImages;
    float infoDisplayTime = 4;  // seconds left for the toast shown now
    engine::Ref<engine::GameObject> myGameObjectRootParent;  // two levels above; hidden between toasts
    bool hideAnimation = true;  // the "hide" animation is still to come
    float startFadeTime = 0.25f;  // seconds before the fade images start to light up
    engine::Ref<LocalizationUIElement> textElement;  // where the text goes: the first one below the toast

    void awake() override;
    void update() override;
    void onDestroy() override;

    // Shows the text for clamp(length x 0.085 + extra, 1, 10) + 1 seconds, the length counted in
    // UTF-16 units. An empty text is a text too: the toast shows it (blank) for 2 seconds, the
    // same as any other, so a caller's empty message still takes the toast's place.
    void showProtoDev_Info(const std::string& text, float extraSeconds = 0);
    // The toast hides through its animation.
    void CloseProtoDevInfo();
    // The toast hides at once.
    void CloseImmediately();
    // The toast's root is shown.
    bool isShowing() const;
    // How long a text of that many UTF-16 units stays on screen.
    static float displayTimeFor(size_t length, float extraSeconds);
    // The text shown last.
    std::string shownText;

private:
    void setFadeImages(float alpha);
};
