#include "game/ui/framework/GUIPanelActions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/frame/Main.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"

// The menu hub's object survives scene loads and a second copy of it (the menu scene loaded again)
// goes away at once: the first one stays the instance.
void GUIPanelActions::awake() {
    if (!instance) instance = this;
}

void GUIPanelActions::onDestroy() {
    if (instance.get() == this) instance.reset();
}

int GUIPanelActions::ReturnLeague(int score) {
    Main::PlayStateValues defaults;
    const Main::PlayStateValues& v =
        Main::instance && Main::instance->PlayStateValuesInfo ? *Main::instance->PlayStateValuesInfo : defaults;
    if (score > v.LeagueDividerGOLD) return 3;
    if (score > v.LeagueDividerSILVER) return 2;
    if (score > v.LeagueDividerBRONZE) return 1;
    return 0;
}

void GUIPanelActions::InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                                    const engine::GameObject* cellTemplate, engine::Transform* grid) {
    if (!cellTemplate || !grid) return;
    engine::GameObject* cell = engine::instantiate(cellTemplate, engine::Vector3(), engine::Quaternion::identity(), grid);
    if (auto* text = cell->getComponent<engine::Text>()) text->setText(letter);
    if (!cell->transform()->children().empty()) {
        engine::GameObject* copy = cell->transform()->children()[0]->gameObject();
        if (!completedLetter) {
            engine::destroy(copy);
        } else if (auto* text = copy->getComponent<engine::Text>()) {
            text->setText(letter);
        }
    }
    cell->setActive(true);
}

Gval::HIGHSCOREEVENTS GUIPanelActions::FillHighScoresData(engine::ScrollRect*, engine::Transform*,
                                                          const std::string& arg, engine::GameObject*,
                                                          engine::GameObject*, Gval::HIGHSCOREEVENTS,
                                                          engine::GameObject*) {
    return arg == "friends" ? Gval::HIGHSCOREEVENTS::No_Data_HighScoreList_Friends
                            : Gval::HIGHSCOREEVENTS::No_Data_HighScoreList_Global;
}

void GUIPanelActions::highScoresFillResult(Gval::HIGHSCOREEVENTS highScoreEvent, engine::GameObject* ButtonFacebook,
                                           engine::GameObject* Image_Loading_Holder) {
    using E = Gval::HIGHSCOREEVENTS;
    bool facebook = false, loading = false;
    switch (highScoreEvent) {
    case E::None:
        return;
    case E::Not_connected_to_facebook:
        facebook = true;
        break;
    case E::No_Data_HighScoreList_Global:
    case E::No_Data_HighScoreList_Friends:
        loading = true;
        break;
    default:
        break;
    }
    if (ButtonFacebook) ButtonFacebook->setActive(facebook);
    if (Image_Loading_Holder) Image_Loading_Holder->setActive(loading);
}

ENGINE_REGISTER(GUIPanelActions) {
    t.base<engine::Behaviour>();
}

namespace {

template <class T>
void destroyComponent(engine::GameObject* go) {
    if (T* c = go->getComponent<T>()) engine::destroy(c);
}

}  // namespace

void GUIPanelActions::StripScriptsAndComponents_Boss(engine::Transform* inst) {
    if (!inst) return;
    engine::GameObject* boss = inst->gameObject();
    BossController* controller = boss->getComponent<BossController>();
    // the body of the model group, turned towards the showroom's camera
    if (engine::Rigidbody* body = controller ? controller->BossObjectRigidbody.get() : nullptr) {
        engine::GameObject* models = body->gameObject();
        models->transform()->setLocalRotation(engine::Quaternion::Euler(27, 150, -15));
        models->transform()->setLocalScale(engine::Vector3(0.65f, 0.65f, 0.65f));
        for (engine::Behaviour* b : models->getComponents<engine::Behaviour>()) engine::destroy(b);
        destroyComponent<engine::SphereCollider>(models);
        destroyComponent<engine::Rigidbody>(models);
        destroyComponent<engine::AudioSource>(models);
    }
    if (BossBaseBehaviour* fight = boss->getComponent<BossBaseBehaviour>()) {
        fight->StripForMenu();
        for (size_t i = fight->Effects.size(); i-- > 0;)
            if (engine::Transform* effect = fight->Effects[i].get()) engine::destroy(effect->gameObject());
    }
    for (engine::Behaviour* b : boss->getComponents<engine::Behaviour>()) engine::destroy(b);
    destroyComponent<engine::BoxCollider>(boss);
    destroyComponent<engine::Rigidbody>(boss);
    destroyComponent<engine::AudioSource>(boss);
    inst->translate(engine::Vector3(0, 4.8f, -40), engine::Space::Self);
}
