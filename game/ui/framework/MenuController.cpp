#include "game/ui/framework/MenuController.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/frame/Main.h"
#include "game/progression/NotificationLog.h"
#include "game/frame/Tools.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/GUIPanels.h"

void MenuController::ShowMenu(bool enable) {
    Main* m = Main::instance.get();
    if (m) m->setTimeScale(this, 1);
    if (!Main::darkenedCamera) Main::darkenedCamera = engine::GameObject::find("Main Camera_darkened");
    if (!enable) {
        menuShown = false;
        return;
    }
    menuShown = true;
    if (!m) return;
    m->setGameState(Gval::GAMESTATE::MainMenu);
    if (m->GamePlayValues && m->GamePlayValues->runDataAvailable) {
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_end_score);
        return;
    }
    // A mine run leaves the world selection on the mine: go back to the theme played before it.
    auto& ps = *m->PlayStateValuesInfo;
    if (m->GetSelectedTheme() == Gval::THEME::MINE && ps.lastThemeUsed != Gval::THEME::NONE &&
        ps.lastThemeUsed != Gval::THEME::MINE)
        m->userData->setInt(UserData::IntValues::Selected_THEME, int(ps.lastThemeUsed));
    if (m->notificationLog) m->notificationLog->checkNotifications();
}

void MenuController::ChangeButtonLayout(Gval::GUIPANEL) {}

void MenuController::UpdateCurrency_UI(int, bool) {}

void MenuController::takeHoldOfLoadingSceneLogo(engine::GameObject* logo) {
    if (!logo) return;
    if (menuEffects) logo->transform()->setParent(menuEffects->transform(), true);
    startRoutine("fadeOutLogo", fadeOutLogo(logo));
}

engine::Routine MenuController::fadeOutLogo(engine::Ref<engine::GameObject> logo) {
    engine::Ref<engine::Image> image(logo ? logo->getComponent<engine::Image>() : nullptr);
    while (image && image->color().a > 0.01f) {
        engine::Color c = image->color();
        c.a = engine::Mathf::MoveTowards(c.a, 0, engine::Time::deltaTime() * 2);
        image->setColor(c);
        co_await engine::nextFrame();
    }
    if (logo) engine::destroy(logo.get());
    if (Main::instance && Main::instance->PlayStateValuesInfo->startUpMissionTargetsRacoonPrevent)
        Main::instance->PlayStateValuesInfo->startUpMissionTargetsRacoonPrevent = false;
}

void MenuController::clearMenuEffects() {
    engine::GameObject* fx = menuEffects.get();
    if (!fx) return;
    for (int i = fx->transform()->childCount() - 1; i >= 0; --i)
        engine::destroy(fx->transform()->getChild(i)->gameObject());
}

engine::GameObject* MenuController::instantiateNotificationItem_GamePlay_Diamonds(const engine::GameObject* item,
                                                                                const engine::GameObject* start,
                                                                                engine::Transform* end) {
    if (!item) return nullptr;
    engine::Transform* layer = menuEffects ? menuEffects->transform() : nullptr;
    // the start object's place on the effects layer's canvas, as the active camera sees it; on
    // a layer without a canvas, its screen point
    engine::Vector3 at;
    const engine::Camera* camera = engine::Camera::main();
    if (start && camera) {
        const engine::Vector3 world = start->transform()->position();
        engine::Canvas* canvas = layer ? layer->gameObject()->getComponentInParent<engine::Canvas>() : nullptr;
        if (canvas) {
            const engine::Vector2 p = Tools::WorldToCanvasPosition(
                canvas, dynamic_cast<const engine::RectTransform*>(canvas->transform()), camera, world);
            at = engine::Vector3(p.x, p.y, 0);
        } else {
            const engine::Vector3 screen = camera->worldToScreenPoint(world);
            at = engine::Vector3(screen.x, screen.y, 0);
        }
    }
    engine::GameObject* icon = engine::instantiate(item, at, engine::Quaternion::identity(), layer);
    auto* flight = icon->getComponent<NotificationItem>();
    if (!flight) flight = icon->addComponent<NotificationItem>();
    flight->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, end, 0.04f);
    return icon;
}

void MenuController::OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL panel) {
    if (OpenThisGUIPanelIfHomeViewIsOpened == Gval::GUIPANEL::None || OpenThisGUIPanelIfHomeViewIsOpened == panel)
        OpenThisGUIPanelIfHomeViewIsOpened = panel;
    else SecondaryOpenThisGUIPanelIfHomeViewIsOpened = panel;
}

ENGINE_REGISTER(MenuController) {
    t.base<engine::Behaviour>();
    t.field("menuEffects", &MenuController::menuEffects);
}

void MenuController::IncreaseRunCount() {
    if (!Main::instance || !Main::instance->userData) return;
    UserData& ud = *Main::instance->userData;
    ud.modifyInt(UserData::IntValues::RunCount, 1);
    // the analytics session reports the same count
    if (Analytics::Analytics_Session) Analytics::Analytics_Session->runCount = ud.getInt(UserData::IntValues::RunCount);
}

// ---- not built yet: the hub's furniture ----
void MenuController::awake() { PersistentSingleton<MenuController>::awake(); }
void MenuController::start() {}
void MenuController::update() {}
void MenuController::newSessionStarted() {}
void MenuController::showOrHideButton(engine::GameObject*, Loc::ID, bool, int) {}
void MenuController::showOrHideButton(Loc::ID, bool, int) {}
void MenuController::showOrHideButtonMenuCanvas(Gval::GUIPANEL, bool, int) {}
void MenuController::ChangeButtonLayoutPressButtons(Gval::GUIPANEL, bool) {}
void MenuController::resetActiveMainButtons(bool) {}
void MenuController::setActiveMainButton(engine::RectTransform*) {}
engine::GameObject* MenuController::InstantiateHighLight(engine::RectTransform*) { return nullptr; }
void MenuController::updatePressButtons(const std::vector<std::shared_ptr<engine::GameObject>>&) {}
void MenuController::showPressButtons(bool) {}
void MenuController::changeBackgroundImage(const std::string&) {}
void MenuController::changeBackgroundImage(const std::string&, bool, bool, engine::Color) {}
void MenuController::tryDestroyConceptImage() {}
std::shared_ptr<engine::Sprite> MenuController::getPlaceHolderConceptImage(const std::string&) { return nullptr; }
bool MenuController::UpdateCurrency_info(int) { return true; }
bool MenuController::UpdateCurrencyMysteryBox_info(int, bool) { return true; }
void MenuController::UpdateCurrencyMysteryBox_UI(int, bool) {}
void MenuController::UpdateCurrency_secondary_UI(int) {}
bool MenuController::UpdateCurrency_info_secondary(int) { return true; }
bool MenuController::EnoughCurrencyForVehicleUpgrade(const std::shared_ptr<CharacterData>&, bool, int& needed) {
    needed = 0;
    return false;
}
bool MenuController::EnoughCurrencyForVehicleUpgrade(const std::shared_ptr<CharacterData>& v, bool reduce) {
    int needed = 0;
    return EnoughCurrencyForVehicleUpgrade(v, reduce, needed);
}
void MenuController::ShowToolTip(const std::string&) {}
void MenuController::ShowToolTip(Loc::ID) {}
void MenuController::ShowToolTip(Loc::ID, const std::string&) {}
engine::GameObject* MenuController::instantiateNotificationItem_Canvas(const std::shared_ptr<engine::GameObject>&,
                                                                     const engine::Transform*, engine::Transform*,
                                                                     std::shared_ptr<engine::Sprite>, float) {
    return nullptr;
}
void MenuController::instantiateNotificationItemFromReadyInstance_Canvas(engine::GameObject*, const engine::Transform*,
                                                                         engine::Transform*, float) {}
std::shared_ptr<engine::GameObject> MenuController::returnKoinBurstBasedOnAmount(int) { return nullptr; }
void MenuController::ShowKoinBurstsFromThemes() {}
engine::Routine MenuController::showKoinBursts() { co_return; }
void MenuController::UI_updateNotificationsList() {}
void MenuController::ShowAndResetSavedViewOpening() {}
void MenuController::sortObjectsCharDataList(std::vector<std::shared_ptr<CharacterData>>&, bool) {}
