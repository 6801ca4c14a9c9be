#pragma once
// The run camera, on the run controller's camera holder; its first child is the gameplay camera.
// It trails the follow body by the active placement preset (blending the two jetpack presets by
// height while the vehicle flies), keeps the backdrop on the horizon, sets the theme's fog and
// lights, pulses the boost sprite and fades the engine sound.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Gval.h"

namespace engine {
class AudioSource;
class GameObject;
class Light;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class Camera_GameMode : public engine::Behaviour {
public:
    // One authored placement of the camera behind and above the vehicle.
    struct CameraGameplaySettings {
        float readDistance = 19;                    // distance behind the follow body
        float cameraLookHeight_closeground = 16.4f;  // height above the vehicle
        engine::Vector3 axelExtraRotations_closeground;  // tilt angles in degrees
    };
    // Presets every run uses: normal, and the two the jetpack blends by height.
    static constexpr int kNormal = 0, kJetPackHigh = 3, kJetPackLow = 4;

    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::GameObject> Panorama;  // the backdrop; its first child is the horizon strip
    engine::Ref<engine::AudioSource> AudioSourceMovingVehicle;
    float CameraXAxelyVelocity = 0;
    std::vector<CameraGameplaySettings> cameraSettings;
    engine::Ref<engine::SpriteRenderer> boost_effect;
    std::shared_ptr<engine::Sprite> boost_effect_sprite_1;
    engine::Ref<engine::GameObject> Camera_follow_object;
    engine::Ref<engine::MeshRenderer> horizont_front;
    engine::Ref<engine::GameObject> DirectionalLight_ragdolls;  // shown on a crash
    engine::Ref<engine::Light> DirectionalLightMost, DirectionalLightTerrain, DirectionalLightPlayer;
    GeneralConfigsAsset::ThemeObjectAndAmbientLightingColors LightingColors;
    Gval::THEME changedTheme = Gval::THEME::NONE;
    int currentCameraGameplaySetting = 0;
    bool HighJump = false;
    float LockedPlayerYHeight = -1;  // the vehicle's height frozen during a jump; -1 when not
    float currentYHeight = 0, currentXSide = 0, currentRearPositionOffset = 17;
    engine::Vector3 currentTargetRotation;
    engine::Vector3 BoostEffectOriginalLocalScale = engine::Vector3(1, 1, 1);
    engine::Ref<engine::Transform> boost_effect_Transform, PanoramaHorizontTransform;
    float changeBoostEffectInterval = 0.15f;
    bool boostEffectSprite1Enabled = true;
    Gval::THEME lastTheme = Gval::THEME::NONE;
    // Whether the player holds a finger on the screen; the camera lifts a little while not.
    bool pressingScreen = false;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;

    void setCameraSetting(int cameraSetting) { currentCameraGameplaySetting = cameraSetting; }
    // Shows or hides the boost sprite.
    void BoostEffect(bool enable);
    // Clamps x to the run's side limits; true when it was changed.
    bool checkOutOfBounds(float& x) const;
    // Flat ambient light in the theme's ambient colour, and the three run lights in theirs.
    void SetLighting();
    void ThemeChanged(Gval::THEME theme);
    // The camera's placement for this physics step.
    void MoveCamera_closeground();

private:
    const CameraGameplaySettings& preset(int index) const;
    void placeBackdrop();
};
