// The effects the menu and the run spawn, the run camera's boost sprite and the pictures of the
// task rows: each is shipped, and none draws as the plain white of a missing picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/base/ResLoad.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/support/Harness.h"

namespace {

using FX = ResLoad::EffectPrefabs;

// Every picture a template names through its images and sprite renderers.
void picturesOf(const engine::GameObject& go, std::vector<const engine::Sprite*>& out) {
    if (auto* i = go.getComponent<engine::Image>()) out.push_back(i->sprite().get());
    if (auto* s = go.getComponent<engine::SpriteRenderer>()) out.push_back(s->sprite.get());
    for (const engine::Transform* c : go.transform()->children()) picturesOf(*c->gameObject(), out);
}

TEST(LooseEndsContentTest, TheEffectsGeneratorsOutputIsCommitted) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_effects.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_effects.py and commit its output";
}

const FX kEffects[] = {FX::Record_Score_Effect, FX::Game_Letter_Received, FX::Particle_CoinsGained_Small,
                      FX::Particle_CoinsGained_Medium, FX::Particle_CoinsGained_Large, FX::Particle_CoinsGained_Theme};

// Each effect loads and shows its pictures; the run camera's boost sprite has its picture.
class LooseEndsRunTest : public runtest::RunFixture {};

TEST_F(LooseEndsRunTest, EveryEffectAndTheBoostSpriteShowTheirPictures) {
    startRun(Gval::THEME::CITY);
    for (FX e : kEffects) {
        SCOPED_TRACE(engine::enumName(e));
        ASSERT_TRUE(ResLoad::loadEffectPrefab(e));
        engine::GameObject* fx = ResLoad::instantiateEffectCallDestroy(e, engine::Vector3(), 1);
        ASSERT_TRUE(fx);
        std::vector<const engine::Sprite*> pictures;
        picturesOf(*fx, pictures);
        ASSERT_FALSE(pictures.empty());
        for (const engine::Sprite* p : pictures) EXPECT_TRUE(p);
    }
    Camera_GameMode* cam = run->Camera_GameModeScript.get();
    ASSERT_TRUE(cam && cam->boost_effect);
    EXPECT_TRUE(cam->boost_effect->sprite);
    EXPECT_EQ(cam->boost_effect->sprite, cam->boost_effect_sprite_1);
    h->step();
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
}

// The task rows' pictures come from the picture generator; until it is in the tree they cannot be
// there.
TEST(LooseEndsContentTest, TheTaskRowsPicturesAreShipped) {
    testsupport::Harness h;
    for (Gval::TaskType kind : {Gval::TaskType::REACHDISTANCE, Gval::TaskType::KNOCKOUTHUNTERS, Gval::TaskType::GETSCORE,
                                Gval::TaskType::COLLECTKOINS, Gval::TaskType::THROWHUNTERS,
                                Gval::TaskType::DESTROYOBJECTWITHTHROWNHUNTER, Gval::TaskType::DESTROYOBJECTS,
                                Gval::TaskType::COLLECTPOWERUPS}) {
        const std::string path = "GeneralImages/Mission_" + engine::enumName(kind);
        EXPECT_TRUE(ResLoad::LoadMenuMissionImage(kind)) << path << " is missing";
    }
}

}  // namespace
