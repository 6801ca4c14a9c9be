#pragma once
// The gacha panel (panel 9): the yard of mystery boxes on the menu stage, the hub's draw buttons,
// the countdown to the day's new yard, and the yard's set-up: the saved yard is spawned, or a new
// one laid out (after a new day, on demand, or when no box is left) and turned to a new yaw.

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}
class RigidbodyPositionSaver;

class MenuCanvas_gatcha : public GUIPanelBase {
public:
    engine::Ref<engine::Text> Text_TapToContinue, Text_Gacha_Reset_Time;
    engine::Ref<engine::GameObject> KoinsInstanceObject, ItemInstanceObject, effectInstanceGlow;
    bool ForceFirstDrawVehicle = false;
    bool ForceFirstDrawItemsOrParts = false;

    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;
    void update() override;

    void SetUpYard();
    void RandomGatchaBoxes();
    void resetYard();
    void onValueDoneDelegateReceived() {}

    // The countdown's colour with s seconds left in the day: white from an hour on, then fading
    // towards red.
    static engine::Color resetTimeColor(int secondsLeft);
    // The yaw kept in the save, in thousandths of a degree (1 for a yaw of 0; 0 means no yard).
    static int storedYaw(float yawDegrees);

protected:
    void closing() override;
};
