/*
 * Answers for a transform by walking from it to the top of the hierarchy, taking in each active,
 * enabled group on the way. Interaction needs the consent of every group reached, while alphas
 * multiply.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

struct CanvasGroupFields {
    static void reg(TypeBuilder<CanvasGroup>& t) {
        t.base<Behaviour>();
        t.field(
            "alpha", [](CanvasGroup& g, const Json& j, ReadContext& ctx) {
                float a = g.alpha_;
                // Starts from the current alpha and ends in setAlpha, so a value from data is
                // clamped as well.
                FieldCodec<float>::read(a, j, ctx);
                g.setAlpha(a);
            },
            [](CanvasGroup& d, const CanvasGroup& s, CloneContext&) { d.alpha_ = s.alpha_; });
        t.field("interactable", &CanvasGroup::interactable_);
        t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
        t.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }
};
ENGINE_REGISTER(CanvasGroup) { CanvasGroupFields::reg(t); }

void CanvasGroup::setAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

bool CanvasGroup::groupsAllowInteraction(const Transform* t) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->getComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            // Only notes the stop, so the remaining groups on this same object still count before
            // the walk ends.
            if (g->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return true;
}

float CanvasGroup::combinedAlpha(const Transform* t) {
    float a = 1.0f;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->getComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // A group at 0.5 under another at 0.5 yields 0.25, unless the lower one ignores its
            // parents, which yields 0.5.
            a *= g->alpha_;
            if (g->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return a;
}

} // namespace engine
