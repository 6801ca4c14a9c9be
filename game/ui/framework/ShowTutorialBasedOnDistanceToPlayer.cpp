/*
 * A one-time hint: when the player comes near, update pauses the run, opens the tutorial panel and
 * sets the optional user-data slot. From then on fired_ stays true and the object bounces until
 * time runs again, when the component destroys itself. The same component can be authored on an
 * object or added to one by the boss code through a hook installed here.
 */
#include "game/ui/framework/ShowTutorialBasedOnDistanceToPlayer.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/progression/PlayerProgress.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/TutorialSettings.h"

ENGINE_REGISTER(ShowTutorialBasedOnDistanceToPlayer) {
    using S = ShowTutorialBasedOnDistanceToPlayer;
    t.base<engine::Behaviour>();
    t.field("TutorialId", &S::TutorialId);
    // no slot (null or absent): the hint sets nothing when it opens
    t.field(
        "UserDataValue",
        std::function<void(S&, const engine::Json&, engine::ReadContext&)>(
            [](S& s, const engine::Json& j, engine::ReadContext& ctx) {
                // Null is handled before the codec, which reads an actual slot; an empty optional
                // is what tells update to store nothing.
                if (j.is_null()) {
                    s.UserDataValue.reset();
                    return;
                }
                UserData::IntValues slot{};
                engine::FieldCodec<UserData::IntValues>::read(slot, j, ctx);
                s.UserDataValue = slot;
            }),
        std::function<void(S&, const S&, engine::CloneContext&)>(
            [](S& d, const S& s, engine::CloneContext&) { d.UserDataValue = s.UserDataValue; }));
    t.field("DistanceToPlayer", &S::DistanceToPlayer);
    t.field("BounceObjectUpAndDown", &S::BounceObjectUpAndDown);
}

namespace {

// A boss's hanging hunters explain the throw through this hint.
[[maybe_unused]] const bool bossHintInstalled = [] {
    // The hook is set during static initialization, so the boss code can add a hint through a
    // function it owns.
    BossBaseBehaviour::attachTutorialHint = [](engine::GameObject* object, const BossBaseBehaviour::TutorialHint& settings) {
        auto* hint = object->addComponent<ShowTutorialBasedOnDistanceToPlayer>();
        hint->UserDataValue = settings.UserDataValue;
        hint->DistanceToPlayer = settings.DistanceToPlayer;
        hint->TutorialId = settings.TutorialId;
    };
    return true;
}();

// Sets the world height and keeps x and z.
void setHeight(engine::Transform* t, float y) {
    engine::Vector3 p = t->position();
    p.y = y;
    t->setPosition(p);
}

}  // namespace

void ShowTutorialBasedOnDistanceToPlayer::update() {
    if (!fired_) {
        engine::GameObject* player = Gval::transform_player.get();
        if (!player) return;
        // Only the distance along z counts, on either side. With DistanceToPlayer 25 and the
        // object at z 130, a player at 100 is too far and one at 106 triggers the hint.
        if (!(std::fabs(player->transform()->position().z - transform()->position().z) < DistanceToPlayer)) return;
        // Set before the panel opens, so the opening part runs only once.
        fired_ = true;
        // the run stops and the guide explains, pointing at the player's vehicle
        EventHandler::TutorialTimeScaleChange(TutorialSettings::TimeScaleSlowDown::PAUSED);
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_tutorial);
        if (auto* panel = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial)))
            panel->showTutorial(TutorialId, false, player->transform(), false, true);
        // The slot is set even if the tutorial panel could not be found.
        if (UserDataValue)
            if (UserData* ud = PlayerProgress::currentUserData()) ud->setInt(*UserDataValue, 1);
        // The bounce starts whatever value was authored, since the flag now also marks that the
        // hint is still open.
        BounceObjectUpAndDown = true;
        return;
    }
    if (!BounceObjectUpAndDown) return;
    // play goes on: the object settles on the road and the hint is done
    if (engine::Time::timeScale() > 0) {
        setHeight(transform(), 0);
        // With the flag cleared, lateUpdate leaves the last child alone even if it still runs
        // before the component is gone.
        BounceObjectUpAndDown = false;
        engine::destroy(this);
        return;
    }
    // Unscaled time keeps the bounce moving while the run is paused: 0 to 12 units in 1.2 seconds,
    // then down again.
    setHeight(transform(), engine::Mathf::PingPong(engine::Time::unscaledTime() * 10, 12));
}

void ShowTutorialBasedOnDistanceToPlayer::lateUpdate() {
    if (!fired_ || !BounceObjectUpAndDown) return;
    // the last child (the highlight under a hunter) stays on the ground while its object bounces
    engine::Transform* t = transform();
    // Done after update, because moving the object carries its children along; the child's world
    // height has to be put back each frame.
    if (t->childCount() > 0) setHeight(t->getChild(t->childCount() - 1), 0.1f);
}
