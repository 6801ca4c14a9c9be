/*
 * Registers the layout overrides for loading and implements the step that the setters, enabling
 * and disabling share: asking for a rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct LayoutElementFields {
    static void reg(TypeBuilder<LayoutElement>& t) {
        using L = LayoutElement;
        t.base<Behaviour>();
        t.field("ignoreLayout", &L::ignoreLayout_);
        t.field("minWidth", &L::minWidth_);
        t.field("minHeight", &L::minHeight_);
        t.field("preferredWidth", &L::preferredWidth_);
        t.field("preferredHeight", &L::preferredHeight_);
        t.field("flexibleWidth", &L::flexibleWidth_);
        t.field("flexibleHeight", &L::flexibleHeight_);
        t.field("layoutPriority", &L::layoutPriority_);
    }
};
ENGINE_REGISTER(LayoutElement) { LayoutElementFields::reg(t); }

void LayoutElement::setDirty() {
    Transform* t = transform();
    // The cast relies on isRectTransform(); an object with a plain transform, or none, takes no
    // part in layout and is skipped.
    if (t && t->isRectTransform()) LayoutRebuilder::markLayoutForRebuild(static_cast<RectTransform*>(t));
}

} // namespace engine
