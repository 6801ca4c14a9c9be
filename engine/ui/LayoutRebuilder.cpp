/*
 * Finds the topmost object affected by a layout change and runs the layout passes below it.
 * Marking climbs through the parent groups and hands the root to UISystem, while a rebuild
 * measures from the leaves up and then places from the root down, once per axis.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
bool hasEnabled(const Transform* t, bool groupsOnly) {
    // A missing or plain parent counts as having no group, which is what ends the climb in
    // markLayoutForRebuild.
    if (!t || !t->isRectTransform()) return false;
    for (auto& c : t->gameObject()->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (groupsOnly ? dynamic_cast<ILayoutGroup*>(c.get()) != nullptr : dynamic_cast<ILayoutController*>(c.get()) != nullptr)
            return true;
    }
    return false;
}

// Children first.
void calculateInputs(Transform* t, int axis) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // A group sums its children's sizes, so theirs must be current before its own are calculated.
    for (Transform* c : t->children())
        if (c->isRectTransform()) calculateInputs(c, axis);
    for (auto& c : t->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        if (axis == 0) e->calculateLayoutInputHorizontal();
        else e->calculateLayoutInputVertical();
    }
}

// Parents first; on one object, self controllers before groups.
void setLayouts(Transform* t, int axis) {
    if (!t->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> selfs, others;
    for (auto& c : t->gameObject()->components()) {
        auto* ctl = dynamic_cast<ILayoutController*>(c.get());
        if (!ctl || !c->isActiveAndEnabled()) continue;
        if (dynamic_cast<ILayoutSelfController*>(ctl)) selfs.push_back(ctl);
        else others.push_back(ctl);
    }
    // A self controller may resize this object, and the groups need that final size to share out
    // the space.
    for (auto* list : {&selfs, &others})
        for (ILayoutController* ctl : *list) {
            if (axis == 0) ctl->setLayoutHorizontal();
            else ctl->setLayoutVertical();
        }
    auto kids = t->children();
    for (Transform* c : kids)
        if (c->isRectTransform()) setLayouts(c, axis);
}
} // namespace

void LayoutRebuilder::markLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject() || rect->gameObject()->isTemplateObject()) return;
    UISystem* ui = UISystem::get();
    // Setting rectangles during a rebuild can itself report changes; ignoring those keeps a
    // rebuild from queuing another.
    if (!ui || ui->rebuilding()) return;
    // A parent group's size may depend on this rectangle, so the climb goes on while the direct
    // parent has an enabled group. An element in a row inside a column marks the column.
    RectTransform* root = rect;
    while (hasEnabled(root->parent(), true)) root = static_cast<RectTransform*>(root->parent());
    // With no group above and no controller of its own, nothing would set any rectangle here.
    if (root == rect && !hasEnabled(rect, false)) return;
    ui->markForRebuild(root);
}

// Starts at the given rectangle without climbing to parent groups, and runs at once instead of
// being queued.
void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    rebuild(rect);
}

void LayoutRebuilder::rebuild(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    // The horizontal axis is finished before the vertical one is measured, because a height can
    // depend on the width just set, as with wrapped text.
    calculateInputs(root, 0);
    setLayouts(root, 0);
    calculateInputs(root, 1);
    setLayouts(root, 1);
}

} // namespace engine
