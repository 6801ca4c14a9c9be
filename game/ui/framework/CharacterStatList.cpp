/*
 * Builds the stat rows of one character record by cloning a template row into the layout.
 * populateMenuUI clears the old rows, refreshes the inventory's stats, then computes health and
 * damage from the equipped items and hands the finished strings to addText. The newest list is the
 * one kept in instance.
 */
#include "game/ui/framework/CharacterStatList.h"

#include <vector>

#include "engine/core/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"

namespace {

// The stat's flat value of the first equipped item that has it, levels above the item's own.
float flatValue(const CharacterData& record, Gval::STATTYPE stat, int levelsUp) {
    if (!record.inventory) return 0;
    for (const auto& item : record.inventory->equippedItems) {
        if (!item) continue;
        for (const auto& s : item->stats)
            if (s.statType == stat) return s.getFlatValue(item->getLevelIndex() + levelsUp);
    }
    return 0;
}

}  // namespace

void CharacterStatList::awake() {
    if (CharacterStatList* old = instance.get(); old && old != this) engine::destroy(old->gameObject());
    instance = this;
}

void CharacterStatList::onDestroy() {
    // A replaced list may be destroyed after the new one has registered, so only the current list
    // may empty the reference.
    if (instance.get() == this) instance.reset();
}

void CharacterStatList::ClearLayout() {
    engine::Transform* l = layout.get();
    if (!l) return;
    // Works on a copy of the child list, so destroying rows cannot disturb the loop. Index 0 is
    // skipped, which keeps the first child.
    const std::vector<engine::Transform*> rows(l->children());
    for (size_t i = 1; i < rows.size(); ++i) engine::destroy(rows[i]->gameObject());
}

void CharacterStatList::populateMenuUI(const std::shared_ptr<CharacterInfoAsset>& info,
                                       const std::shared_ptr<CharacterData>& record) {
    ClearLayout();
    if (!info || !record) return;
    // Must come before the values are read below.
    if (record->inventory) record->inventory->recalculateStats();
    for (Gval::STATTYPE stat : {Gval::STATTYPE::Health, Gval::STATTYPE::Damage}) {
        float value = flatValue(*record, stat, 0);
        if (record->stats) record->stats->modifyValue(stat, value, CharacterInfoAsset::StatsModify::MODIFYTYPE::Increment);
        const int shown = engine::toInt(value);
        // Only damage is dropped at 0; a health row appears even when no item gives health.
        if (stat == Gval::STATTYPE::Damage && shown == 0) continue;
        // The gain compares item values only, without the record's own modifiers: 120 now and 135
        // a level higher give " (+15)".
        const int increase = engine::toInt(flatValue(*record, stat, 1) - flatValue(*record, stat, 0));
        addText(std::string(stat == Gval::STATTYPE::Health ? "HEALTH:  " : "DAMAGE:  ") + std::to_string(shown),
                " (+" + std::to_string(increase) + ")");
    }
}

void CharacterStatList::addText(const std::string& text, const std::string& increment) {
    if (!row || !layout) return;
    engine::GameObject* r = engine::instantiate(row.get(), layout.get());
    // The clone is switched on explicitly, so the template itself can stay inactive in the layout.
    r->setActive(true);
    engine::Transform* t = r->transform();
    if (t->childCount() > 0)
        if (auto* a = t->getChild(0)->gameObject()->getComponent<engine::Text>()) a->setText(text);
    if (t->childCount() > 1)
        if (auto* b = t->getChild(1)->gameObject()->getComponent<engine::Text>()) b->setText(increment);
}

ENGINE_REGISTER(CharacterStatList) {
    t.base<engine::Behaviour>();
    t.field("layout", &CharacterStatList::layout);
    t.field("row", &CharacterStatList::row);
    t.field("skillDescription", &CharacterStatList::skillDescription);
}
