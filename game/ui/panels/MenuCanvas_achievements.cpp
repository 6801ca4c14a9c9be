/*
 * Builds two views from one achievements list: rows in the scroll view and totem models on the
 * rotating stage. show() prepares buttons, stage and background, builds the models and then fills
 * the rows through updateUI(). Later updates rebuild only the rows, so the models keep the piece
 * counts they were built with. Centring is deferred: CenterLayoutToTotem() stores a row and a
 * frame count, update() counts down and centreNow() scrolls. closing() clears the stage, because
 * the models hang under the stage's holder and not under this panel.
 */
#include "game/ui/panels/MenuCanvas_achievements.h"

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayerProgress.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/progression/AchievementsAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/SliderDataFiller.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

namespace {

// Returns a pointer into the loaded asset, or null when the asset or its loader is absent; callers
// treat null as nothing to list.
const std::vector<AchievementsAsset::AchievementInfo>* achievements() {
    ResLoad* res = ResLoad::instance.get();
    return res && res->achievementsAsset ? &res->achievementsAsset->AchievementInfos : nullptr;
}

// The pieces found of a totem: the slot named after its kind.
int piecesOf(Gval::GLOBALTYPE totem) {
    // A missing player, missing user data or a kind without a slot of its own all count as zero
    // pieces, which keeps the totem off the stage.
    PlayerProgress* main = PlayerProgress::current();
    if (!main || !PlayerProgress::currentUserData()) return 0;
    const auto slot = UserData::findIntSlot(engine::enumName(totem));
    return slot ? PlayerProgress::currentUserData()->getInt(*slot) : 0;
}

engine::Color selectedThemeColor() {
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    PlayerProgress* main = PlayerProgress::current();
    const int theme = main && PlayerProgress::currentUserData() ? int(main->GetSelectedTheme()) : -1;
    // The theme is -1 without a player, and its number may lie beyond the colour list; both cases
    // fall back to white, which leaves the background untinted.
    if (!g || theme < 0 || size_t(theme) >= g->themeColors.size()) return engine::Color(1, 1, 1, 1);
    return g->themeColors[size_t(theme)];
}

}  // namespace

float MenuCanvas_achievements::centringPosition(int totemIndex, int positions) {
    if (positions <= 0) return 1;
    // Row 2 of 8 positions gives 1 - 2/8 = 0.75. Row 0 gives 1, and the last row, 7, gives 0.125
    // rather than 0, because the division is by the count and not by the count less one.
    return 1.f - float(totemIndex) / float(positions);
}

void MenuCanvas_achievements::init() {
    GUIPanels::closeAllDialogPanels(panelType);
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    // This uses the selected theme's colour; show() sets the same picture again with the
    // configured achievement colour.
    hub->changeBackgroundImage("Achievements_BG", true, false, selectedThemeColor());
    hub->ShowPlayerCameraOverlay();
}

void MenuCanvas_achievements::show() {
    MenuController* hub = MenuController::instance.get();
    if (hub)
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->ChangeModelsInMenu(panelType);
    if (hub) {
        const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
        hub->changeBackgroundImage("Achievements_BG", true, false, g ? g->AchievementBackgroundColor : engine::Color(1, 1, 1, 1));
    }
    InstantiateModels();
    if (hub && hub->Image_map_icon_holder) hub->Image_map_icon_holder->setActive(false);
    updateUI("com_upd_call");
}

void MenuCanvas_achievements::InstantiateModels() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* holder = stage ? stage->Object_Positions_Achievement.get() : nullptr;
    // Without a stage, a holder or the position template no models are built, but show() still
    // goes on to fill the rows.
    if (!holder || !Totem_Positions_Achievement) return;
    engine::GameObject* set = engine::instantiate(Totem_Positions_Achievement.get(), holder->transform(), false);
    set->setActive(true);
    set->transform()->setLocalPosition(engine::Vector3());
    // Kept because centreNow() needs the number of positions in this set.
    positions_ = engine::Ref<engine::GameObject>(set);
    const auto* list = achievements();
    if (!list) return;
    engine::Transform* places = set->transform();
    // Achievements and places are paired by index and the shorter list ends the loop: 10
    // achievements on 8 places build 8 stands, and the last two appear only as rows.
    for (int i = 0; i < int(list->size()) && i < places->childCount(); ++i) {
        const auto& info = (*list)[size_t(i)];
        engine::Transform* place = places->getChild(i);
        // The platform is placed before the checks below, so a totem with no pieces yet, or an
        // entry with no achievement, still gets an empty platform.
        if (Totem_Platform) {
            engine::GameObject* platform = engine::instantiate(Totem_Platform.get(), place, false);
            platform->setActive(true);
            engine::Transform* pt = platform->transform();
            // Lift and scale build on the template's own values: a platform authored at height 2
            // ends up at 13.35, and one scaled 2 at 2.5.
            pt->setLocalPosition(pt->localPosition() + engine::Vector3(0, PlatformLift, 0));
            pt->setLocalScale(pt->localScale() * PlatformScale);
        }
        if (!info.achievement) continue;
        const Gval::GLOBALTYPE totem = info.achievement->targetGType;
        const int pieces = piecesOf(totem);
        if (pieces <= 0) continue;
        auto t = engine::Resources::load<engine::GameObject>("Prefabs/General/" + engine::enumName(totem));
        if (!t) continue;
        engine::GameObject* model = engine::instantiate(t, place, false);
        // The pieces are the children of the model's first child; a model without children stays
        // as its prefab made it.
        engine::Transform* parts = model->transform()->childCount() > 0 ? model->transform()->getChild(0) : nullptr;
        if (!parts) continue;
        // With 3 pieces found of a five-part totem, parts 0 to 2 are shown and 3 and 4 hidden. A
        // count above the number of parts simply shows them all.
        for (int j = 0; j < parts->childCount(); ++j) parts->getChild(j)->gameObject()->setActive(j < pieces);
    }
}

void MenuCanvas_achievements::updateUI(const std::string&) { FillAchievementDatas(); }

void MenuCanvas_achievements::FillAchievementDatas() {
    if (!grid_selection) return;
    // The old rows go before the list and prefab are checked, so a failed load leaves an empty
    // grid, not stale rows.
    Tools::destroyChildren(grid_selection.get());
    const auto* list = achievements();
    auto row = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Slider_Achievements");
    if (!list || !row) return;
    PlayerProgress* main = PlayerProgress::current();
    for (const auto& info : *list) {
        if (!info.achievement) continue;
        engine::GameObject* entry = engine::instantiate(row, grid_selection.get(), false);
        const auto& task = info.achievement;
        const int value = main && PlayerProgress::currentUserData() && task->userDataType != IV::None ? PlayerProgress::currentUserData()->getInt(task->userDataType) : 0;
        // The progress is written into the asset's own achievement object, and must be set before
        // fillData() receives that object.
        task->setCurrentProgress(value);
        if (auto* filler = entry->getComponent<SliderDataFiller>())
            filler->fillData(task, panelType, main ? main->GetTotemAsset(task->targetGType) : nullptr);
    }
}

void MenuCanvas_achievements::CenterLayoutToTotem(Gval::GLOBALTYPE totemType) {
    // The countdown starts even if the totem is not found; the list then centres on the TotemIndex
    // already stored. A second request before the scroll restarts the count.
    SetLayoutToTotemAfterFrames = CentreAfterFrames;
    const auto* list = achievements();
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].achievement && (*list)[i].achievement->targetGType == totemType) {
            TotemIndex = int(i);
            return;
        }
}

void MenuCanvas_achievements::update() {
    // Both -1 and 0 mean idle. A request sets 3, the next updates make it 2, 1 and 0, and the
    // scroll happens once, on reaching 0.
    if (SetLayoutToTotemAfterFrames <= 0) return;
    --SetLayoutToTotemAfterFrames;
    if (SetLayoutToTotemAfterFrames == 0) centreNow();
}

int MenuCanvas_achievements::positionCount() const {
    return positions_ ? positions_->transform()->childCount() : 0;
}

void MenuCanvas_achievements::centreNow() {
    MyVerticalNormalizedPosition = centringPosition(TotemIndex, positionCount());
    // The scroll view is expected two levels above the rows: grid, viewport, view. With a
    // different hierarchy no ScrollRect is found and nothing scrolls.
    engine::Transform* viewport = grid_selection ? grid_selection->parent() : nullptr;
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    auto* scroll = view ? view->gameObject()->getComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) return;
    auto* rect = view->gameObject()->getComponent<engine::RectTransform>();
    // The normalized position is relative to the content's height, so the new rows must be laid
    // out before it is set; the second rebuild applies the result at once.
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    scroll->setVerticalNormalizedPosition(MyVerticalNormalizedPosition);
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
}

void MenuCanvas_achievements::AnimatorTriggerTotemEffect() {
    auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Totem_Landing_Effect);
    if (!effect) return;
    engine::GameObject* e = engine::instantiate(effect, TotemPieceEffectPosition, engine::Quaternion::identity());
    // The effect is not parented to the panel, so it is given its own end, four seconds later.
    engine::destroy(e, 4.0f);
}

engine::Routine MenuCanvas_achievements::TriggerTotemAnimation(engine::Ref<engine::GameObject> model,
                                                               engine::Ref<engine::Animator> animator, std::string trigger) {
    // The panel may change during this wait, so model and animator are held as references and
    // checked again afterwards. The trigger text is taken by value, so the caller's string need
    // not outlive the call.
    co_await engine::waitSeconds(1.5f);
    if (engine::Animator* a = animator.get()) a->setTrigger(trigger);
    engine::GameObject* m = model.get();
    if (!m || m->transform()->childCount() == 0) co_return;
    for (auto* skinned : m->transform()->getChild(0)->gameObject()->getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        skinned->updateWhenOffscreen = true;
}

void MenuCanvas_achievements::closing() {
    MenuController* hub = MenuController::instance.get();
    if (hub) {
        if (hub->Image_background_splitview_shine) hub->Image_background_splitview_shine->gameObject()->setActive(false);
        hub->ChangeButtonLayoutPressButtons(panelType, false);
        // the split view this view showed goes with it: the hub draws it over the next view
        if (hub->Image_background_splitview) hub->Image_background_splitview->gameObject()->setActive(false);
    }
    // Removes everything under the holder: the position set with its platforms and models. Left
    // there, they would stay on the stage and the next show() would build a second set over them.
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get())
        if (stage->Object_Positions_Achievement) Tools::destroyChildren(stage->Object_Positions_Achievement->transform());
}

bool MenuCanvas_achievements::backKeyPressed() {
    // Sends the home button's event instead of closing the panel directly, so both ways out take
    // the same path.
    EventHandler::eventReceived(Loc::ID::button_menu, "");
    return true;
}

void MenuCanvas_achievements::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_achievements) {
    using P = MenuCanvas_achievements;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("Text_TapToContinue", &P::Text_TapToContinue);
    t.field("Totem_Positions_Achievement", &P::Totem_Positions_Achievement);
    t.field("Totem_Platform", &P::Totem_Platform);
    t.field("CenterScrollRectToThisObject", &P::CenterScrollRectToThisObject);
    t.field("TotemPieceEffectPosition", &P::TotemPieceEffectPosition);
    t.field("SetLayoutToTotemAfterFrames", &P::SetLayoutToTotemAfterFrames);
    t.field("TotemIndex", &P::TotemIndex);
    t.field("MyVerticalNormalizedPosition", &P::MyVerticalNormalizedPosition);
    t.method("AnimatorTriggerTotemEffect", &P::AnimatorTriggerTotemEffect);
}
