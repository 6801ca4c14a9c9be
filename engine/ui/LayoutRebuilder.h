#pragma once
// Rebuilds automatic layout. A rectangle marked for rebuild is brought up to date at the end of
// the frame, together with the layout groups above it that it belongs to; forceRebuild does it
// at once. A rebuild runs, over the subtree: the layout inputs along x (children first), the
// controllers along x (parents first, self controllers before groups), then the same along y.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void markLayoutForRebuild(RectTransform* rect);
    static void forceRebuildLayoutImmediate(RectTransform* rect);
    // The passes over one subtree (used by the UI system).
    static void rebuild(RectTransform* layoutRoot);
};

} // namespace engine
