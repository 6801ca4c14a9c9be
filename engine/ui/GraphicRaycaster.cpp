/*
 * Turns a pointer position into a front-first list of hits on one canvas. raycast() first walks
 * the whole root canvas to number the graphics and collect those belonging to this canvas, then
 * filters them by rectangle and by Graphic::raycast, sorts them by depth and works out a distance
 * for each. Enabling and disabling add the raycaster to the UI system and take it out again.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

struct GraphicRaycasterFields {
    static void reg(TypeBuilder<GraphicRaycaster>& t) {
        t.base<Behaviour>();
        t.field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_);
        t.field("blockingObjects", &GraphicRaycaster::blockingObjects_);
    }
};
ENGINE_REGISTER(GraphicRaycaster) { GraphicRaycasterFields::reg(t); }

Canvas* GraphicRaycaster::canvas() const {
    for (Canvas* c : gameObject()->getComponents<Canvas>())
        if (c->enabled()) return c;
    return nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c ? c->effectiveSortingOrder() : 0;
}

void GraphicRaycaster::onEnable() {
    // The UI system may be absent, in which case nothing is registered.
    if (UISystem* ui = UISystem::get()) ui->add(this);
}
void GraphicRaycaster::onDisable() {
    if (UISystem* ui = UISystem::get()) ui->remove(this);
}

void GraphicRaycaster::raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    if (!isActiveAndEnabled()) return;
    Canvas* cv = canvas();
    if (!cv) return;
    Camera* cam = cv->eventCamera();
    Vector2 point = data.position;
    // With a camera, points outside its pixel rectangle cannot hit; without one the point is used
    // as it is.
    if (cam && !cam->pixelRect().contains(point)) return;

    // Graphics of this canvas in draw order, numbered within the root canvas.
    struct Candidate {
        Graphic* graphic;
        int depth;
    };
    std::vector<Candidate> drawn;
    int depth = 0;
    // The walk carries the nearest enabled canvas down the tree (what Graphic::canvas() finds
    // by walking up), so each graphic costs one visit.
    Canvas* root = cv->rootCanvas();
    if (!root->gameObject()->activeInHierarchy()) return;
    // nearest is passed by value, so a nested canvas changes it for its own subtree and not for
    // siblings.
    std::function<void(Transform*, Canvas*)> walk = [&](Transform* t, Canvas* nearest) {
        GameObject* go = t->gameObject();
        // Testing activeSelf is enough here: the root was checked against its whole hierarchy, and
        // the walk stops at every inactive object below it.
        if (!go->activeSelf()) return;
        for (auto& comp : go->components())
            if (comp->hasKindTag(Canvas::kKindTag) && static_cast<Canvas*>(comp.get())->enabled()) {
                nearest = static_cast<Canvas*>(comp.get());
                break;
            }
        for (auto& comp : go->components()) {
            if (!comp->hasKindTag(Graphic::kKindTag)) continue;
            auto* g = static_cast<Graphic*>(comp.get());
            if (!g->isActiveAndEnabled()) continue;
            if (nearest == cv) drawn.push_back({g, depth});
            // Graphics of other canvases under the root advance the number too, which keeps it
            // equal to Graphic::depth().
            ++depth;
        }
        for (Transform* k : t->children()) walk(k, nearest);
    };
    walk(root->transform(), root);

    std::vector<Candidate> hits;
    for (const Candidate& c : drawn) {
        Graphic* g = c.graphic;
        // The cheap flag comes first and the climb through masks and groups last, so the climb
        // runs just for graphics whose rectangle holds the point.
        if (!g->raycastTarget()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::rectangleContainsScreenPoint(rt, point, cam)) continue;
        if (!g->raycast(point, cam)) continue;
        hits.push_back(c);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });

    Vector3 viewForward = cam ? cam->transform()->forward() : Vector3::forward();
    Ray ray = cam ? cam->screenPointToRay(Vector3(point.x, point.y, 0))
                  : Ray(Vector3(point.x, point.y, 0), Vector3::forward());
    int index = 0;
    for (const Candidate& c : hits) {
        Transform* gt = c.graphic->transform();
        Vector3 graphicForward = gt->forward();
        // A dot product of zero or less means the graphic faces sideways or away from the view.
        if (ignoreReversedGraphics_ && Vector3::Dot(viewForward, graphicForward) <= 0) continue;
        float distance = 0;
        Vector3 world(point.x, point.y, gt->position().z);
        if (cam) {
            // Intersects the ray with the graphic's plane. A ray from z -10 along +z meets a plane
            // at z 5 facing +z at distance 15. A zero denominator means the ray runs parallel to
            // the plane, and a negative distance puts the plane behind the origin.
            float denom = Vector3::Dot(graphicForward, ray.direction);
            if (denom == 0) continue;
            distance = Vector3::Dot(graphicForward, gt->position() - ray.origin) / denom;
            if (distance < 0) continue;
            world = ray.getPoint(distance);
        }
        RaycastResult r;
        r.gameObject = c.graphic->gameObject();
        r.module = const_cast<GraphicRaycaster*>(this);
        r.distance = distance;
        // Numbers the hits appended by this call from 0; skipped candidates use no number, and
        // results may already hold entries from elsewhere.
        r.index = index++;
        r.depth = c.depth;
        r.sortingOrder = cv->effectiveSortingOrder();
        r.screenPosition = point;
        r.worldPosition = world;
        results.push_back(r);
    }
}

} // namespace engine
