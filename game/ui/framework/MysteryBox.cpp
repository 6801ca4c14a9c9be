/*
 * Keeps a yard box's shadow flat on the floor and carries out the opening of the box. Opening
 * spawns the pieces and the effect for the box's rarity, removes the box, asks the gacha panel to
 * show the rewards and then reports achievement progress. Each of these parts is skipped on its
 * own when its asset, panel or progress object is absent.
 */
#include "game/ui/framework/MysteryBox.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/ProjectTools.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"

void MysteryBox::awake() { myTransform = transform(); }

// Runs after the frame's updates, so the shadow follows the final position. Only the turn about
// the vertical axis is copied; a tilted box still casts a level shadow.
void MysteryBox::lateUpdate() {
    engine::GameObject* s = shadow.get();
    if (!s) return;
    const engine::Vector3 p = transform()->position();
    s->transform()->setPosition(engine::Vector3(p.x, shadowHeight, p.z));
    s->transform()->setRotation(engine::Quaternion::Euler(0, transform()->rotation().eulerAngles().y, 0));
}

void MysteryBox::ExplodeBoxAndGiveReward() {
    if (gameObject()->destroyPending()) return;  // a second tap in the same frame opens nothing
    // The enumerator's name is part of both asset paths, so renaming a rarity means renaming its
    // prefabs.
    const std::string rarity(engine::enumName(mysteryBoxType));
    engine::Transform* box = transform();
    const engine::Vector3 at = box->position();
    const engine::Vector3 from = box->parent() ? box->parent()->position() : at;
    if (auto pieces = engine::Resources::load<engine::GameObject>("Prefabs/Ragdolls/" + rarity + "_Ragdoll")) {
        engine::GameObject* burst = engine::instantiate(pieces.get(), from, box->rotation(), nullptr);
        for (engine::Rigidbody* piece : burst->getComponentsInChildren<engine::Rigidbody>()) {
            // The push grows with the distance from the box: a piece 0.5 to its right gets a force
            // of (125, 200, 0).
            const engine::Vector3 d = piece->transform()->position() - at;
            piece->addForce(d * piecesPush + engine::Vector3(0, 1, 0) * piecesLift);
            piece->addTorque(ProjectTools::returnRandomDir() * piecesSpin + d * piecesSpin);
        }
        engine::destroy(burst, 2);
    }
    if (auto effect = engine::Resources::load<engine::GameObject>("Prefabs/Effects/" + rarity)) {
        engine::GameObject* e = engine::instantiate(effect.get(), at, effect->transform()->rotation(), nullptr);
        engine::destroy(e, 5);
    }
    // The box is only marked for destruction here, so its members can still be read below.
    engine::destroy(gameObject());
    if (GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_gatcha))
        if (auto* panel = dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_gatcha))) {
            panel->showRewards(mysteryBoxType);
            if (Gatcha_Object* claw = Gatcha_Object::onStage()) claw->resetRacoon();
        }
    if (PlayerProgress* progress = PlayerProgress::current()) {
        // The conversion to double avoids integer division: 10 opened boxes give 20 percent, 50
        // give 100.
        const int opened = progress->countOpenedMysteryBox();
        if (TaskHandler* tasks = TaskHandler::instance.get())
            tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_openprizes,
                                                                      double(opened) / 50.0 * 100.0);
    }
}

ENGINE_REGISTER(MysteryBox) {
    t.base<engine::Behaviour>();
    t.field("shadow", &MysteryBox::shadow);
    t.field("mysteryBoxType", &MysteryBox::mysteryBoxType);
    t.field("shadowHeight", &MysteryBox::shadowHeight);
}
