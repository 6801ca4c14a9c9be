/*
 * Holds layout sizes set by hand and reports them through the layout interfaces. The setters share
 * one helper that stores a changed value and requests a rebuild, so the getters can simply return
 * fields.
 */
#pragma once
// Overrides the layout sizes of its object (values below 0 are unset), or leaves the object
// out of its parent's layout.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool v) { set(ignoreLayout_, v); }
    float minWidth() const override { return minWidth_; }
    void setMinWidth(float v) { set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void setMinHeight(float v) { set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void setPreferredWidth(float v) { set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void setPreferredHeight(float v) { set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void setFlexibleWidth(float v) { set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void setFlexibleHeight(float v) { set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void setLayoutPriority(int v) { set(layoutPriority_, v); }

    // Turning the component on or off changes which sizes count for the object, so both need a new
    // layout.
    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }
    void setDirty();

private:
    friend struct LayoutElementFields;
    template <class T>
    void set(T& f, T v) {
        // An unchanged value stops here, so assigning the same size repeatedly queues no rebuilds.
        if (f == v) return;
        f = v;
        setDirty();
    }
    bool ignoreLayout_ = false;
    // Negative defaults leave every size unset, so a fresh component overrides nothing until a
    // setter is used.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the ILayoutElement default of 0, which Image keeps, so this component outranks an
    // Image on the same object.
    int layoutPriority_ = 1;
};

} // namespace engine
