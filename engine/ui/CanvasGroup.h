#pragma once
// Settings shared by a subtree: alpha, whether its selectables take input and whether its
// graphics take presses. A group that does not block raycasts hides its subtree from them;
// ignoreParentGroups stops the groups above from having a say.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void setInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    bool isRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts_; }

    // Whether the groups above a transform (itself included) let selectables take input.
    static bool groupsAllowInteraction(const class Transform* t);
    // The product of the alphas of the groups above a transform.
    static float combinedAlpha(const class Transform* t);

private:
    friend struct CanvasGroupFields;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
