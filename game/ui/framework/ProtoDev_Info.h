#pragma once
// The info toast: a short text shown over the menu for a time that grows with its length, then
// hidden through its animation.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}

class ProtoDev_Info : public engine::Behaviour {
public:
    static inline engine::Ref<ProtoDev_Info> instance;

    engine::Ref<engine::Animator> anim;
    std::vector<engine::Ref<engine::Image>> FadeImages;
    float infoDisplayTime = 4;
    engine::Ref<engine::GameObject> myGameObjectRootParent;  // two levels above; hidden between toasts
    bool hideAnimation = true;
    float startFadeTime = 0.25f;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // Shows the text for clamp(length x 0.085 + extra, 1, 10) + 1 seconds; nothing for no text.
    void showProtoDev_Info(const std::string& text, float extraSeconds = 0);
    // The toast hides through its animation.
    void CloseProtoDevInfo();
    // The toast hides at once.
    void CloseImmediately();
    // The text shown last.
    std::string shownText;
};
