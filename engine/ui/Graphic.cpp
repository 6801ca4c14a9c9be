/*
 * Answers where a graphic stands in the canvas tree and whether a screen point may hit it.
 * canvas() and raycast() climb the parents from the graphic, while depth() takes the canvas found
 * that way and walks down from its root canvas. Enabling, disabling and explicit calls mark the
 * layout above for a rebuild.
 */
#include "engine/ui/Graphic.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct GraphicFields {
    static void reg(TypeBuilder<Graphic>& t) {
        t.base<Behaviour>();
        t.field("color", &Graphic::color_);
        t.field("raycastTarget", &Graphic::raycastTarget_);
        t.field("material", &Graphic::material_);
    }
};
ENGINE_REGISTER(Graphic) { GraphicFields::reg(t); }

// The tag lets GraphicRaycaster recognise a graphic without a dynamic_cast and then cast it
// statically.
Graphic::Graphic() { addKindTag(kKindTag); }
Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->getComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

int Graphic::depth() const {
    if (!isActiveAndEnabled()) return -1;
    Canvas* c = canvas();
    if (!c) return -1;
    int index = 0, found = -1;
    // Counts active graphics in pre-order, parent before children, until it meets this one.
    // Graphics under nested canvases count as well. A root graphic A with child B and grandchild C
    // gives 0, 1 and 2; an inactive object drops its whole subtree.
    std::function<bool(Transform*)> walk = [&](Transform* t) {
        if (!t->gameObject()->activeInHierarchy()) return false;
        for (auto& comp : t->gameObject()->components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            if (g == this) {
                found = index;
                return true;
            }
            ++index;
        }
        for (Transform* k : t->children())
            if (walk(k)) return true;
        return false;
    };
    walk(c->rootCanvas()->transform());
    return found;
}

bool Graphic::raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t;) {
        bool continueUp = true;
        for (auto& comp : t->gameObject()->components()) {
            // A canvas with its own sorting ends the climb, but the other components on the same
            // object are still checked.
            if (auto* cv = dynamic_cast<Canvas*>(comp.get()); cv && cv->enabled() && cv->overrideSorting()) continueUp = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(comp.get());
            if (!filter) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(comp.get())) {
                // Once a lower group has asked to ignore its parents, further groups are skipped
                // while other filters still count. The flag is set before the test below, so the
                // asking group itself still applies.
                if (!group->isActiveAndEnabled() || ignoreParentGroups) continue;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->isRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        t = continueUp ? t->parent() : nullptr;
    }
    return true;
}

void Graphic::setLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::markLayoutForRebuild(rt);
}

void Graphic::onEnable() { setLayoutDirty(); }
void Graphic::onDisable() { setLayoutDirty(); }

} // namespace engine
