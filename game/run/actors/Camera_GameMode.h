#pragma once
// The run camera, on the run controller's camera holder; its first child is the gameplay camera.
// For now it drives the invisible follow object forward at the vehicle's speed once the run has
// started, and the holder and the vehicle keep its z. Framing, shakes and crash views come with
// the camera's own code.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/GeneralConfigsAsset.h"

namespace engine {
class GameObject;
}

class Camera_GameMode : public engine::Behaviour {
public:
    GeneralConfigsAsset::ThemeObjectAndAmbientLightingColors LightingColors;
    engine::Ref<engine::GameObject> Panorama;                  // hidden on a crash
    engine::Ref<engine::GameObject> DirectionalLight_ragdolls; // shown on a crash
    engine::Ref<engine::GameObject> Camera_follow_object;      // its z is the run's forward position
    int currentCameraGameplaySetting = 0;

    // The holder's offset from the follow object.
    engine::Vector3 followOffset = engine::Vector3(0, 0, 0);

    void start() override;
    void update() override;

    // Flat ambient light in the theme's ambient colour.
    void SetLighting();
    void setCameraSetting(int cameraSetting) { currentCameraGameplaySetting = cameraSetting; }
};
