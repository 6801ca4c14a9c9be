#pragma once
// One day cell of the login calendar: the reward's picture (child 0) and amount (child 1).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/progression/LoginRewardAsset.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}

class Holder_LoginInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Image_icon;
    engine::Ref<engine::Text> Text_Amount, Text_Day;
    engine::Ref<engine::GameObject> CrossedOverOrCompletedIcon;
    Gval::GLOBALTYPE GlobalType = Gval::GLOBALTYPE::None;
    int GainAmount = 0;
    engine::Ref<engine::Transform> MyTransform;

    void awake() override;
    // The amount shows empty when it is 0 or less.
    void SetData(const LoginRewardAsset::LoginReward& reward);
    // The day cell's picture of a reward kind.
    static std::string dailyLoginBonusImagePath(Gval::GLOBALTYPE type);
};
