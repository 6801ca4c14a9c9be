#include "game/ui/panels/MenuCanvas_gatcha.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/AppState.h"
#include "game/frame/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/frame/ResLoad.h"
#include "game/frame/Tools.h"
#include "game/run/actors/CharacterData.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"

namespace {

using IV = UserData::IntValues;
constexpr auto kVehicleBoxYardLocation = IV(145);  // the yard's step through VehicleBoxYardLocation

UserData* userData() { return AppState::userData(); }

bool vehicleLocked(Gval::GLOBALTYPE type) {
    if (!Main::instance) return false;
    for (const auto& v : Main::instance->currentVehicles)
        if (v && v->globalType == type) return !v->isUnlocked();
    return false;
}

}  // namespace

engine::Color MenuCanvas_gatcha::resetTimeColor(int secondsLeft) {
    if (secondsLeft >= 3600) return engine::Color::white();
    const float e = (255.0f - 135.0f * (1.0f - float(secondsLeft) / 3600.0f)) / 255.0f;
    return engine::Color(1, e, e, 1);
}

int MenuCanvas_gatcha::storedYaw(float yawDegrees) {
    float yaw = yawDegrees;
    if (std::fabs(yaw) > 360) yaw = std::fmod(yaw, 360.0f);
    const int stored = int(yaw * 1000);
    return stored == 0 ? 1 : stored;
}

void MenuCanvas_gatcha::init() { updateUI("com_upd_call"); }

void MenuCanvas_gatcha::show() {
    UserData* ud = userData();
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (stage) stage->ChangeModelsInMenu(panelType);
    if (MenuController* hub = MenuController::instance.get()) hub->changeBackgroundImage("Gacha_BG");
    if (stage && stage->Vehicle_Position_Gatcha) Tools::destroyChildren(stage->Vehicle_Position_Gatcha->transform());
    if (ud) {
        const bool noTokens = ud->getInt(IV::Currency_Mystery_Box) <= 0;
        const bool seenAll = TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainGacha) &&
                             TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewItem) &&
                             TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewPart);
        if (noTokens || seenAll) {
            if (ud->getInt(IV::TutorialSkipped) == 1 && vehicleLocked(Gval::GLOBALTYPE::Vehicle_JunkBathtub))
                ForceFirstDrawVehicle = true;
            if (ud->getInt(IV::TutorialSkipped) != 1 && ud->getInt(IV::Days_Played) >= 2)
                TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainSpecialVehicleBox, true);
        } else if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainGacha)) {
            ForceFirstDrawVehicle = true;
            TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_ExplainGacha);
        }
    }
    SetUpYard();
}

void MenuCanvas_gatcha::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    engine::Transform* last = GUIPanels::getLastPanel();
    if (last && last != transform()) return;
    hub->ChangeButtonLayoutPressButtons(panelType, true);
    hub->resetActiveMainButtons(true);
    UserData* ud = userData();
    const bool tokens = ud && ud->getInt(IV::Currency_Mystery_Box) > 0;
    if (engine::GameObject* b = hub->Press_Button_Gatcha_by_Koins.get()) {
        engine::Transform* t = b->transform();
        if (t->childCount() > 0)
            if (auto* img = t->getChild(0)->gameObject()->getComponent<engine::Image>()) {
                engine::Color c = img->color();
                c.a = tokens ? 1.0f : 0.5f;
                img->setColor(c);
            }
        if (t->childCount() > 1)
            if (auto* text = t->getChild(1)->gameObject()->getComponent<engine::Text>())
                text->setText(Loc::getString(tokens ? Loc::ID::button_open_gatch_box : Loc::ID::text_noprizes));
    }
    if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_GoToVehicles, true)) return;
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_GoToCharacters, true);
}

void MenuCanvas_gatcha::update() {
    if (!Text_Gacha_Reset_Time) return;
    const int s = Analytics::DailyEventRemainingTime();
    Text_Gacha_Reset_Time->setText(Tools::returnTimeInHoursMinutesSecondsFormat_SeparatedByColons(s));
    Text_Gacha_Reset_Time->setColor(resetTimeColor(s));
}

void MenuCanvas_gatcha::closing() {
    if (effectInstanceGlow) engine::destroy(effectInstanceGlow.get());
    effectInstanceGlow.reset();
    ItemInstanceObject.reset();
    MenuController* hub = MenuController::instance.get();
    if (hub) hub->ChangeButtonLayoutPressButtons(panelType, false);
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->clearPreviousGatcha();
    if (hub && hub->Image_background) hub->Image_background->setColor(engine::Color::white());
}

void MenuCanvas_gatcha::SetUpYard() {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->clearPreviousGatcha();
    RandomGatchaBoxes();
}

void MenuCanvas_gatcha::RandomGatchaBoxes() {
    RigidbodyPositionSaver* root = RigidbodyPositionSaver::onStage();
    UserData* ud = userData();
    if (!root || !ud) return;
    const bool empty = root->SpawnMysteryBoxes();
    if (ud->getInt(IV::Reset_Gacha_Yard) == 1) {
        ud->setInt(IV::Reset_Gacha_Yard, 0);
    } else if (!empty) {
        return;
    }
    resetYard();
    root->SpawnMysteryBoxes();
}

void MenuCanvas_gatcha::resetYard() {
    RigidbodyPositionSaver* root = RigidbodyPositionSaver::onStage();
    UserData* ud = userData();
    MenuController* hub = MenuController::instance.get();
    Main* m = Main::instance.get();
    if (!root || !ud || !hub || !m) return;
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->clearPreviousGatcha();
    root->clearGatchaYard();
    engine::Transform* t = root->transform();
    t->setRotation(t->rotation() * engine::Quaternion::Euler(0, float(engine::Random::range(30, 300)), 0));
    const GeneralConfigsAsset* configs =
        ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    const int locations = configs ? int(configs->VehicleBoxYardLocation.size()) : 0;
    int location = ud->getInt(kVehicleBoxYardLocation) + 1;
    if (location >= locations || location < 0) location = 0;
    if (ForceFirstDrawVehicle) location = 0;
    ud->setInt(kVehicleBoxYardLocation, location);
    ud->setInt(IV::MysteryBoxYardRotation, 0);
    const Gval::MYSTERYBOXTYPES rarity =
        locations > 0 ? configs->VehicleBoxYardLocation[std::size_t(location)] : Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON;
    hub->loadMysteryBoxesOnGatcha(m->setNewtGachaYardUsed(), rarity);
    ud->setInt(IV::MysteryBoxYardRotation, storedYaw(t->rotation().eulerAngles().y));
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (stage && stage->Gatcha_Positions) {
        if (auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Effect_Gacha_Refresh)) {
            engine::GameObject* e = engine::instantiate(effect.get(), stage->Gatcha_Positions->transform(), false);
            e->transform()->setRotation(stage->transform()->rotation());
            engine::destroy(e, 5);
        }
    }
}

ENGINE_REGISTER(MenuCanvas_gatcha) {
    t.base<GUIPanelBase>();
    t.field("Text_TapToContinue", &MenuCanvas_gatcha::Text_TapToContinue);
    t.field("Text_Gacha_Reset_Time", &MenuCanvas_gatcha::Text_Gacha_Reset_Time);
    t.field("KoinsInstanceObject", &MenuCanvas_gatcha::KoinsInstanceObject);
}
