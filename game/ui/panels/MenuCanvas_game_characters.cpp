#include "game/ui/panels/MenuCanvas_game_characters.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/frame/AudioLoading.h"
#include "game/frame/AudioResLoad.h"
#include "game/frame/Main.h"
#include "game/frame/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/GamePlayScalingIndication.h"
#include "game/ui/framework/GridLayout_Letters.h"

void MenuCanvas_game_characters::ShowFearMaxedOut() { fearMaxedOutShown = true; }

void MenuCanvas_game_characters::ShowBossBubble(const std::string& text) {
    bossBubbleText = text;
    bossBubbleTimeLeft = 3;
}

void MenuCanvas_game_characters::UpdateScoreIndicator() {
    LevelController* run = LevelController::instance.get();
    Main* main = Main::instance.get();
    if (!main || !main->GamePlayValues || (run && run->KoinCollectingOnly)) return;
    Main::GamePlayData& r = *main->GamePlayValues;
    // each term is truncated on its own, the koins before and after the multiplier
    const float m = 1 + r.Score_increase;
    auto term = [](float v) { return int(std::trunc(v)); };
    r.score = term(m * float(r.objects_knockedout) * 100) + term(m * float(r.knockouts) * 80) +
              term(m * float(term(r.currency_reward * 4))) + term(m * float(r.distance_travelled)) +
              term(m * float(r.balloon_enemypoints)) + term(m * float(r.bosses_knockedout) * 5000);
}

void MenuCanvas_game_characters::ShowStartBonuses() {
    Main* main = Main::instance.get();
    if (!main || !main->GamePlayValues) return;
    const Main::GamePlayData& r = *main->GamePlayValues;
    auto shown = [](float v) { return v > 0 ? v : 0.0f; };
    startBonusesShown = {shown(r.Koin_increase), shown(r.Score_increase), shown(r.Boost_Time_increase)};
}

void MenuCanvas_game_characters::SetStartBonuses() {
    LevelController* run = LevelController::instance.get();
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!run || !tasks || LevelController::CurrentTheme != Gval::THEME::MINE) return;
    bool hunt = false;
    if (tasks->weeklyPlayerEventTasks)
        for (const auto& t : tasks->weeklyPlayerEventTasks->tasks)
            if (t && (t->taskType == Gval::TaskType::COLLECTMAPPEACES || t->taskType == Gval::TaskType::DEFEATBOSSES))
                hunt = true;
    if (!hunt) return;
    run->KoinCollectingOnly = true;
    run->Collectable_Diamond = ResLoad::loadPrefab("General/Collectable_Diamond");
    run->Flying_resource_gamePlay_Diamond = ResLoad::loadPrefab("Menu/flying_resource_gamePlay_Diamond");
}

void MenuCanvas_game_characters::ShowNewRecordEvent() { newRecordShown = true; }

void MenuCanvas_game_characters::UpdateHealthIndicator(float value, float) { healthBarFill = value / 5; }

void MenuCanvas_game_characters::update() {
    if (bossBubbleTimeLeft <= 0) return;
    bossBubbleTimeLeft -= engine::Time::deltaTime();
    if (bossBubbleTimeLeft <= 0) bossBubbleText.clear();
}

void MenuCanvas_game_characters::ShowAllMissionsCompleted() { toasts.push_back({Toast::Kind::AllMissions, {}, {}}); }

void MenuCanvas_game_characters::ShowMissionComplete(Gval::TaskType type) {
    toasts.push_back({Toast::Kind::Mission, type, {}});
}

void MenuCanvas_game_characters::ShowEventCompleted(std::shared_ptr<engine::Sprite> picture) {
    toasts.push_back({Toast::Kind::Event, Gval::TaskType::NONE, std::move(picture)});
}

void MenuCanvas_game_characters::UpdateKoinIndicatorImmediately() {
    Main* main = Main::instance.get();
    engine::Text* text = Text_koin_count.get();
    if (!main || !main->GamePlayValues || !text) return;
    text->setText(std::to_string(int(std::trunc(main->GamePlayValues->currency_reward))));
}

void MenuCanvas_game_characters::ShowBossDefeatedTreasure() {
    toasts.push_back({Toast::Kind::BossTreasure, Gval::TaskType::NONE,
                      engine::Resources::load<engine::Sprite>("GeneralImages/BossChest_Open")});
    AudioLoading* audio = AudioLoading::instance.get();
    AudioResLoad* clips = AudioResLoad::instance.get();
    if (!audio || !clips) return;
    engine::GameObject* player = Gval::transform_player.get();
    audio->playAudioInSpot(player ? player->transform()->position() : engine::Vector3(),
                           clips->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_challengecompleted), 0.5f);
}

ENGINE_REGISTER(MenuCanvas_game_characters) {
    t.base<GUIPanelBase>();
    t.field("Image_get_ready", &MenuCanvas_game_characters::Image_get_ready);
    t.field("score_game_count", &MenuCanvas_game_characters::score_game_count);
    t.field("Text_koin_count", &MenuCanvas_game_characters::Text_koin_count);
    t.field("Letters", &MenuCanvas_game_characters::Letters);
}
