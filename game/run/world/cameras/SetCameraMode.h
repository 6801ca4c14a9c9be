#pragma once
// A camera zone: while its object is active the run camera uses another gameplay setting; on
// leaving, or after cameraResetTime, the camera goes back to its normal setting 0. A zone met
// while the jetpack flies stands aside and changes nothing.

#include "engine/scene/Behaviour.h"

class Camera_GameMode;

class SetCameraMode : public engine::Behaviour {
public:
    int CameraSetting = 2;
    float cameraResetTime = 0;  // seconds; above 0 the setting goes back to 0 after this time

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool removed_ = false;  // the zone removed itself: its later deactivation changes nothing
    void removeSelf();
    static Camera_GameMode* camera();
    static bool jetPackFlies();
};
