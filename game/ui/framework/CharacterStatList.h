#pragma once
// The stat list of a vehicle or rider card, opened over a selection list; one at a time: a new
// list removes the one before.

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}
class CharacterData;
class CharacterInfoAsset;

class CharacterStatList : public engine::Behaviour {
public:
    static inline engine::Ref<CharacterStatList> instance;

    engine::Ref<engine::Transform> layout;
    engine::Ref<engine::GameObject> row;  // the row template: two text children
    engine::Ref<engine::Text> skillDescription;

    void awake() override;
    void onDestroy() override;

    // The health row, and the damage row when the damage is not 0, with the next level's gain.
    void populateMenuUI(const std::shared_ptr<CharacterInfoAsset>& info, const std::shared_ptr<CharacterData>& record);
    void addText(const std::string& text, const std::string& increment = "");
    // Removes every row but the first child of the layout.
    void ClearLayout();
    static bool isBaseStat(Gval::STATTYPE stat) { return stat == Gval::STATTYPE::Damage || stat == Gval::STATTYPE::Health; }
};
