#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/KeyOrder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

btVector3 toBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
Vector3 fromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion toBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion fromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
Vector3 absv(Vector3 v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// A pair starts touching when a manifold point goes below distance 0 and keeps touching while
// one stays below kStaying, so that a body resting on another does not flicker in and out.
constexpr btScalar kTouching = 0;
constexpr btScalar kStaying = 0.01f;
// Rays and sweeps without a length stop here.
constexpr float kMaxQueryDistance = 100000.0f;

// What a Bullet object stands for (its user index).
enum ObjectKind { kStaticCollider = 1, kBody = 2, kBodyTrigger = 3 };

bool sameTransform(const btTransform& a, const btTransform& b) {
    const float eps = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) < 1e-6f;
}

bool sameScale(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

// Bit for bit: a pose written again unchanged is no change, anything else is.
bool sameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0; }
bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::memcmp(&a[r][c], &b[r][c], sizeof(btScalar)) != 0) return false;
    return true;
}
bool sameBits(const Quaternion& a, const Quaternion& b) {
    const float x[4] = {a.x, a.y, a.z, a.w}, y[4] = {b.x, b.y, b.z, b.w};
    return std::memcmp(x, y, sizeof(x)) == 0;
}

uint64_t pairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

} // namespace

struct BodyRec;

// What the gathering of a step's contacts reads of a record comes first, together: a step reads
// it for every pair it touches.
struct ColliderRec {
    Collider* col = nullptr;  // valid while registered (colliders leave in onDisable)
    Ref<Collider> ref;        // the same, as the contacts hold it
    BodyRec* body = nullptr;  // owner, null for a static collider
    int id = 0;
    int child = -1;           // index in the owner's compound shape (solid members)
    // whether a behaviour hears this collider's contacts, worked out again when components change
    uint64_t listensVersion = 0;
    bool listens = false;
    bool trigger = false;
    bool dirty = true;        // shape or owner must be rebuilt
    bool inWorld = false;
    int layer = 0;
    // its object and transform, as a collision with it names them
    Ref<GameObject> goRef;
    Ref<Transform> transformRef;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionObject> object;  // static colliders and the triggers of bodies
    Matrix4x4 seen;           // transform matrix at the last sync
    int parentId = 0;
    Vector3 scale{1, 1, 1};   // scale the shape was built with
    btTransform rel = btTransform::getIdentity();  // pose in the owner's frame (members)
    float volume = 0;
    Transform* transform = nullptr;  // the collider's own, cached
    GameObject* gameObject = nullptr;
    Transform* parent = nullptr;     // parent at the last sync
    // the behaviours that hear it (on its object, on its body's object), and for which objects
    uint64_t hearVersion = 0;
    GameObject* hearGo[2] = {nullptr, nullptr};
    std::vector<Ref<Behaviour>> hearers[2];
};

struct BodyRec {
    Rigidbody* rb = nullptr;  // valid while registered
    Ref<Rigidbody> ref;       // the same, as the contacts hold it
    Transform* transform = nullptr;  // its object's, cached
    Ref<Transform> transformRef;     // the same, as a collision with it names it
    // its one solid member when it has one, which its Bullet body is; set when it is built
    ColliderRec* single = nullptr;
    int id = 0;
    bool inWorld = false;
    bool dirty = true;
    bool sharesTransform = false;  // another body is (or was) on its object
    int layer = 0;
    btVector3 preVelocity{0, 0, 0};
    btVector3 com{0, 0, 0};  // centre of mass in the body's frame
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> solids;
    std::vector<ColliderRec*> triggers;
    Matrix4x4 seen;
    float dampedDt = -1;
    // Bullet's basis when the step last wrote the transform's rotation, and the rotation that
    // became (for a transform without a parent): while both are as they were, writing the same
    // rotation again would leave it as it is
    bool rotationWritten = false;
    btMatrix3x3 writtenBasis;
    Quaternion writtenRotation;
    // a move that keeps the rotation: the basis it started from and the rotation it kept
    bool keptCached = false;
    btMatrix3x3 keptFrom;
    btTransform kept;
};

struct PairInfo {
    uint64_t key = 0;
    int ids[2] = {0, 0};  // lower id first
    Ref<Collider> col[2];
    Ref<Rigidbody> body[2];
    bool trigger = false;
    Vector3 velocity[2];
    // its touching points as seen from side 0: a stretch of the contact list of the gathering
    // that found it, which stays until the gathering after next
    const ContactPoint* contacts = nullptr;
    uint32_t firstContact = 0;
    uint32_t contactCount = 0;
    // whether a behaviour heard each side when the pair was gathered, at that components'
    // version; while the components stay as they were then, a side nobody heard is passed over
    bool heard[2] = {true, true};
    uint64_t heardVersion = 0;
    bool entered = false;  // its enter has been delivered (or it carried over from the last step)
    bool gone = false;     // ended early: one side left the world while the step's events ran
};

enum class Phase { Enter, Stay, Exit };

struct PairEvent {
    Phase phase;
    PairInfo* info;
};

// A trigger a continuous mover went through between two poses, met at `fraction` of its move.
struct PassedPair {
    float fraction = 0;
    uint64_t key = 0;
    PairInfo info;
};

class WorldFilter;
class WorldDispatcher;

struct PhysicsWorld::Impl {
    PhysicsWorld* owner = nullptr;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<WorldDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<WorldFilter> filter;

    std::map<int, std::unique_ptr<ColliderRec>> colliders;
    std::map<int, std::unique_ptr<BodyRec>> bodies;
    // the same records in id order, for the per-step passes
    std::vector<ColliderRec*> colliderOrder;
    std::vector<BodyRec*> bodyOrder;
    bool orderDirty = true;
    void refreshOrder() {
        if (!orderDirty) return;
        orderDirty = false;
        colliderOrder.clear();
        bodyOrder.clear();
        for (auto& [id, c] : colliders) colliderOrder.push_back(c.get());
        for (auto& [id, b] : bodies) bodyOrder.push_back(b.get());
    }
    const std::vector<ColliderRec*>& colliderList() {
        refreshOrder();
        return colliderOrder;
    }
    const std::vector<BodyRec*>& bodyList() {
        refreshOrder();
        return bodyOrder;
    }
    std::set<uint64_t> ignoredPairs;
    PhysicsSettings matrix;
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    bool refilterAll = false;
    bool anyDirty = false;
    // The touching pairs of the last step in key order; only pairs that a behaviour hears.
    std::vector<PairInfo> previous;
    // This step's pairs as they are gathered; afterwards the last step's, kept for their space.
    std::vector<PairInfo> gathered;
    // the touching points of `gathered` and of `previous`, swapped with them
    std::vector<ContactPoint> gatheredContacts, previousContacts;
    // while a step's events run: the pairs that ended on that step
    std::vector<PairInfo>* exiting = nullptr;
    std::vector<PassedPair> passed;
    std::vector<PairEvent> events;
    // for sorting the gathered pairs: their keys and places, and the pairs in key order
    std::vector<std::pair<uint64_t, uint32_t>> order, orderSpare;
    std::vector<PairInfo> sorted;
    bool delivering = false;
    uint64_t stepNumber = 0;
    // version: the components' version, read once for a whole gathering (no handler runs meanwhile)
    bool listens(ColliderRec& c, uint64_t version) {
        return c.listensVersion == version ? c.listens : relisten(c, version);
    }
    bool relisten(ColliderRec& c, uint64_t version);
    PairInfo* findPrevious(uint64_t key);
    PairInfo& newPair(uint64_t key, ColliderRec* lo, ColliderRec* hi, uint64_t version);
    void addContact(PairInfo& p, const btManifoldPoint& pt, bool swap, ColliderRec* lo, ColliderRec* hi);
    ColliderRec* singleCollider(const btCollisionObject* o) const;

    Impl();
    ~Impl();

    ColliderRec* rec(const Collider* c) { return c->worldRec_; }
    static ColliderRec* recordOf(const Collider* c) { return c->worldRec_; }
    BodyRec* rec(const Rigidbody* rb) { return rb->worldRec_; }
    const BodyRec* rec(const Rigidbody* rb) const { return rb->worldRec_; }

    // ---- objects ----
    BodyRec* findOwner(Collider* c);
    void buildShape(ColliderRec& c);
    void frameOf(const ColliderRec& c, btTransform& frame, Vector3& scale) const;
    btTransform bodyPose(const BodyRec& b) const;
    void removeColliderObject(ColliderRec& c);
    void addColliderObject(ColliderRec& c);
    void removeBodyFromWorld(BodyRec& b);
    void detachMember(ColliderRec& c);
    void rebuildCollider(ColliderRec& c);
    void rebuildBody(BodyRec& b);
    void configureBody(BodyRec& b);
    void placeTriggers(BodyRec& b);
    void placeTriggersAhead(BodyRec& b, float dt);
    void sweepTriggers(BodyRec& b, const btTransform& from, const btTransform& to);
    void refreshSeen(BodyRec& b);
    void resolveDirty();
    void scan();
    void scanAll();
    void scanBody(BodyRec& b);
    void scanCollider(ColliderRec& c);
    // the watched transforms that moved since the last scan, and their records
    std::vector<Transform*> moved;
    // transforms listed by the step's own writes that the next scan still looks at, and the
    // bodies written
    std::vector<Ref<Transform>> carried;
    std::vector<BodyRec*> written;
    std::vector<BodyRec*> scanBodies;
    std::vector<ColliderRec*> scanColliders;
    // the shapes of the queries, made again in place for each query
    std::optional<btBoxShape> sweepBox, overlapBox;
    std::optional<btSphereShape> querySphere;
    bool fullScan = true;  // records came or went: the next scan walks them all
    uint64_t scannedLayers = 0;
    void markSubtreeDirty(GameObject* go);

    // ---- pairs ----
    ColliderRec* colliderFor(const btCollisionObject* o, int childIndex) const;
    bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    bool ignored(int a, int b) const { return ignoredPairs.count(pairKey(a, b)) != 0; }
    int groupOf(int layer) const { return int(1u << uint32_t(layer & 31)); }
    int maskOf(int layer) const { return int(matrix.row(layer)); }

    // ---- steps ----
    void applyMoves();
    static void prefetchBody(const std::vector<BodyRec*>& list, size_t i, bool transforms);
    void writeBack();
    void collectPairs();
    void prefetchGathering(btPersistentManifold* const* manifolds, int i, int n);
    void deliver();
    void prefetchDelivery(size_t i) const;
    void endPairsOf(int colliderId);

    bool acceptForQuery(const ColliderRec* c, int layerMask, QueryTriggerInteraction triggers) const;
};

// Our pair rules: explicit layer bits both ways, at least one body, never two parts of one body,
// and the per-pair ignores.
class WorldFilter : public btOverlapFilterCallback {
public:
    explicit WorldFilter(PhysicsWorld::Impl* w) : w_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a || !b) return true;
        return w_->pairAllowed(a, b);
    }

private:
    PhysicsWorld::Impl* w_;
};

// Runs the narrow phase for every pair the filter let through, sleeping or not, so that
// kinematic and static partners keep up-to-date contacts.
class WorldDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    }
};

PhysicsWorld::Impl::Impl() {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<WorldDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    filter = std::make_unique<WorldFilter>(this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(toBt(gravity));
    world->setForceUpdateAllAabbs(false);
    matrix = PhysicsSettings::load();
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [id, c] : colliders) {
        removeColliderObject(*c);
        c->col->worldRec_ = nullptr;
    }
    for (auto& [id, b] : bodies) {
        removeBodyFromWorld(*b);
        b->rb->worldRec_ = nullptr;
    }
    world.reset();
}

// ---------------------------------------------------------------- objects

BodyRec* PhysicsWorld::Impl::findOwner(Collider* c) {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        for (auto& comp : t->gameObject()->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (!rb) continue;
            if (BodyRec* b = rec(rb)) return b;
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::frameOf(const ColliderRec& c, btTransform& frame, Vector3& scale) const {
    ColliderShape desc;
    c.col->describeShape(desc);
    Transform* t = c.col->transform();
    scale = absv(t->lossyScale());
    frame.setOrigin(toBt(t->transformPoint(desc.center)));
    frame.setRotation(toBt(t->rotation()));
}

btTransform PhysicsWorld::Impl::bodyPose(const BodyRec& b) const {
    Transform* t = b.transform;
    return btTransform(toBt(t->rotation()), toBt(t->position()));
}


void PhysicsWorld::Impl::buildShape(ColliderRec& c) {
    c.shape.reset();
    c.mesh.reset();
    c.volume = 0;
    ColliderShape d;
    c.col->describeShape(d);
    Vector3 s = c.scale;
    switch (d.kind) {
    case ColliderShape::Kind::None: return;
    case ColliderShape::Kind::Box: {
        Vector3 h = absv(Vector3::Scale(d.size, s)) * 0.5f;
        h = Vector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f));
        auto box = std::make_unique<btBoxShape>(toBt(h));
        box->setMargin(std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.5f));
        box->setImplicitShapeDimensions(toBt(h) - btVector3(1, 1, 1) * box->getMargin());
        c.volume = 8 * h.x * h.y * h.z;
        c.shape = std::move(box);
        return;
    }
    case ColliderShape::Kind::Sphere: {
        float r = std::max(std::fabs(d.radius) * std::max(s.x, std::max(s.y, s.z)), 1e-4f);
        c.volume = 4.18879f * r * r * r;
        c.shape = std::make_unique<btSphereShape>(r);
        return;
    }
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(d.direction, 0, 2);
        float axial = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
        float radial = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        float r = std::max(std::fabs(d.radius) * radial, 1e-4f);
        float h = std::fabs(d.height) * axial;
        float cyl = std::max(0.0f, h - 2 * r);
        c.volume = 3.14159265f * r * r * cyl + 4.18879f * r * r * r;
        if (axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
        else if (axis == 2) c.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
        else c.shape = std::make_unique<btCapsuleShape>(r, cyl);
        return;
    }
    case ColliderShape::Kind::ConvexMesh: {
        if (!d.vertices || d.vertices->empty()) return;
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : *d.vertices) hull->addPoint(toBt(Vector3::Scale(v, s)), false);
        hull->recalcLocalAabb();
        btVector3 lo, hi;
        hull->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = hi - lo;
        c.volume = e.x() * e.y() * e.z();
        c.shape = std::move(hull);
        return;
    }
    case ColliderShape::Kind::TriangleMesh: {
        if (!d.vertices || !d.triangles || d.triangles->size() < 3) return;
        auto mesh = std::make_unique<btTriangleMesh>();
        const auto& v = *d.vertices;
        const auto& t = *d.triangles;
        int count = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            int a = t[i], b = t[i + 1], e = t[i + 2];
            int n = int(v.size());
            if (a < 0 || b < 0 || e < 0 || a >= n || b >= n || e >= n) continue;
            mesh->addTriangle(toBt(Vector3::Scale(v[size_t(a)], s)), toBt(Vector3::Scale(v[size_t(b)], s)),
                              toBt(Vector3::Scale(v[size_t(e)], s)), false);
            ++count;
        }
        if (count == 0) return;
        c.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        c.mesh = std::move(mesh);
        return;
    }
    }
}

void PhysicsWorld::Impl::removeColliderObject(ColliderRec& c) {
    if (c.object && c.inWorld) world->removeCollisionObject(c.object.get());
    c.inWorld = false;
}

void PhysicsWorld::Impl::addColliderObject(ColliderRec& c) {
    if (!c.object || c.inWorld) return;
    int layer = c.col->gameObject()->layer();
    c.layer = layer;
    world->addCollisionObject(c.object.get(), groupOf(layer), maskOf(layer));
    c.inWorld = true;
}

void PhysicsWorld::Impl::removeBodyFromWorld(BodyRec& b) {
    for (ColliderRec* t : b.triggers) removeColliderObject(*t);
    if (b.body && b.inWorld) world->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::Impl::detachMember(ColliderRec& c) {
    if (!c.body) return;
    BodyRec& b = *c.body;
    removeBodyFromWorld(b);
    auto drop = [&](std::vector<ColliderRec*>& v) { v.erase(std::remove(v.begin(), v.end(), &c), v.end()); };
    drop(b.solids);
    drop(b.triggers);
    b.single = nullptr;
    b.dirty = true;
    anyDirty = true;
    c.body = nullptr;
    c.child = -1;
}

// Puts a dirty collider back: resolves its owner, rebuilds its shape and its Bullet object.
void PhysicsWorld::Impl::rebuildCollider(ColliderRec& c) {
    c.dirty = false;
    removeColliderObject(c);
    detachMember(c);
    c.object.reset();
    BodyRec* b = findOwner(c.col);
    c.trigger = c.col->isTrigger();
    Transform* t = c.col->transform();
    t->watchPose();
    c.seen = t->localToWorldMatrix();
    c.parentId = t->parent() ? t->parent()->instanceId() : 0;
    c.transform = t;
    c.gameObject = c.col->gameObject();
    c.goRef = c.gameObject;
    c.transformRef = t;
    c.parent = t->parent();
    c.listensVersion = 0;
    btTransform frame;
    frameOf(c, frame, c.scale);
    buildShape(c);
    if (b) {
        // the owner comes out of the world until it is rebuilt with this member
        removeBodyFromWorld(*b);
        c.body = b;
        b->single = nullptr;
        c.rel = bodyPose(*b).inverse() * frame;
        if (c.trigger) b->triggers.push_back(&c);
        else b->solids.push_back(&c);
        b->dirty = true;
        if (!c.trigger || !c.shape) return;
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape.get());
        c.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
        c.object->setActivationState(DISABLE_DEACTIVATION);
        c.object->setUserIndex(kBodyTrigger);
        c.object->setUserPointer(&c);
        // added with its body
        return;
    }
    if (!c.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setWorldTransform(frame);
    c.object->setActivationState(ISLAND_SLEEPING);
    c.object->setUserIndex(kStaticCollider);
    c.object->setUserPointer(&c);
    addColliderObject(c);
}

void PhysicsWorld::Impl::configureBody(BodyRec& b) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    bool kinematic = rb->isKinematic();
    int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (kinematic) {
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        float mass = std::max(rb->mass(), 1e-7f);
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (b.compound->getNumChildShapes() > 0) body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    }
    RigidbodyConstraints k = rb->constraints();
    auto f = [&](RigidbodyConstraints bit) { return hasFlag(k, bit) ? 0.0f : 1.0f; };
    body->setLinearFactor(btVector3(f(RigidbodyConstraints::FreezePositionX), f(RigidbodyConstraints::FreezePositionY),
                                    f(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(f(RigidbodyConstraints::FreezeRotationX), f(RigidbodyConstraints::FreezeRotationY),
                                     f(RigidbodyConstraints::FreezeRotationZ)));
    body->updateInertiaTensor();
    if (rb->collisionDetectionMode() != CollisionDetectionMode::Discrete && b.compound->getNumChildShapes() > 0) {
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 e = (hi - lo) * 0.5f;
        float r = std::max(1e-3f, std::min(e.x(), std::min(e.y(), e.z())));
        body->setCcdMotionThreshold(r * 0.5f);
        body->setCcdSweptSphereRadius(r * 0.5f);
    } else {
        body->setCcdMotionThreshold(0);
        body->setCcdSweptSphereRadius(0);
    }
    b.dampedDt = -1;
}

void PhysicsWorld::Impl::rebuildBody(BodyRec& b) {
    b.dirty = false;
    removeBodyFromWorld(b);
    btVector3 lin = b.body ? b.body->getLinearVelocity() : toBt(b.rb->velocity_);
    btVector3 ang = b.body ? b.body->getAngularVelocity() : toBt(b.rb->angularVelocity_);
    // the body's own pose, before a new centre of mass shifts it
    btTransform pose = b.body ? b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b.com) : bodyPose(b);
    auto byId = [](const ColliderRec* x, const ColliderRec* y) { return x->id < y->id; };
    std::sort(b.solids.begin(), b.solids.end(), byId);
    std::sort(b.triggers.begin(), b.triggers.end(), byId);

    // centre of mass: the volume-weighted centre of the solid members
    btVector3 com(0, 0, 0);
    float total = 0;
    for (ColliderRec* c : b.solids) {
        if (!c->shape) continue;
        float w = std::max(c->volume, 1e-9f);
        com += c->rel.getOrigin() * w;
        total += w;
    }
    b.com = total > 0 ? com / total : btVector3(0, 0, 0);

    auto compound = std::make_unique<btCompoundShape>(false);
    for (ColliderRec* c : b.solids) {
        c->child = -1;
        if (!c->shape) continue;
        btTransform t = c->rel;
        t.setOrigin(t.getOrigin() - b.com);
        c->child = compound->getNumChildShapes();
        compound->addChildShape(t, c->shape.get());
    }
    compound->recalculateLocalAabb();
    b.single = b.solids.size() == 1 && b.solids[0]->child >= 0 ? b.solids[0] : nullptr;
    // A lone member centred on the body collides as itself: Bullet's compound drops the contacts
    // of a member as soon as its box stops overlapping, which would end resting contacts early.
    btCollisionShape* use = compound.get();
    if (compound->getNumChildShapes() == 1) {
        const btTransform& t = compound->getChildTransform(0);
        if (t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(t.getRotation().w()) - 1.0f) < 1e-7f)
            use = compound->getChildShape(0);
    }
    btTransform world0(pose.getRotation(), pose(b.com));
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, use);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBody);
        b.body->setUserPointer(&b);
        b.body->setInterpolationWorldTransform(world0);
    } else {
        b.body->setCollisionShape(use);
    }
    b.body->setWorldTransform(world0);
    b.compound = std::move(compound);
    configureBody(b);
    b.body->setLinearVelocity(lin);
    b.body->setAngularVelocity(ang);
    int layer = b.rb->gameObject()->layer();
    b.layer = layer;
    world->addRigidBody(b.body.get(), groupOf(layer), maskOf(layer));
    b.inWorld = true;
    b.body->setGravity(b.rb->useGravity() && !b.rb->isKinematic() ? toBt(gravity) : btVector3(0, 0, 0));
    placeTriggers(b);
    for (ColliderRec* t : b.triggers) addColliderObject(*t);
    b.transform->watchPose();
    b.seen = b.transform->localToWorldMatrix();
}

void PhysicsWorld::Impl::placeTriggers(BodyRec& b) {
    if (b.triggers.empty() || !b.body) return;
    btTransform pose = b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b.com);
    for (ColliderRec* t : b.triggers) {
        if (!t->object) continue;
        t->object->setWorldTransform(pose * t->rel);
        t->object->setInterpolationWorldTransform(pose * t->rel);
        if (t->inWorld) world->updateSingleAabb(t->object.get());
    }
}

// A moving dynamic body's contacts are found at the pose it starts the step from, but the
// transform shows where the step takes it. Its triggers stand at that end pose instead (the
// unconstrained motion of the step: velocity, gravity, forces and damping), so that they report
// on the step whose pose overlaps, as a box moved there with movePosition would.
void PhysicsWorld::Impl::placeTriggersAhead(BodyRec& b, float dt) {
    if (b.triggers.empty() || !b.inWorld || b.rb->isKinematic() || !b.body->isActive()) return;
    btRigidBody& body = *b.body;
    btVector3 v = body.getLinearVelocity() * btPow(btScalar(1) - body.getLinearDamping(), dt);
    v += (body.getTotalForce() * body.getInvMass() + body.getGravity()) * dt;
    v *= body.getLinearFactor();
    btVector3 w = body.getAngularVelocity() * btPow(btScalar(1) - body.getAngularDamping(), dt);
    w += body.getInvInertiaTensorWorld() * body.getTotalTorque() * dt;
    w *= body.getAngularFactor();
    btTransform ahead;
    btTransformUtil::integrateTransform(body.getWorldTransform(), v, w, dt, ahead);
    btTransform pose = ahead * btTransform(btQuaternion::getIdentity(), -b.com);
    for (ColliderRec* t : b.triggers) {
        if (!t->object) continue;
        t->object->setWorldTransform(pose * t->rel);
        if (t->inWorld) world->updateSingleAabb(t->object.get());
    }
}

void PhysicsWorld::Impl::refreshSeen(BodyRec& b) {
    Transform* bt = b.transform;
    b.seen = bt->localToWorldMatrix();
    auto see = [&](ColliderRec* c) { c->seen = c->transform == bt ? b.seen : c->transform->localToWorldMatrix(); };
    for (ColliderRec* c : b.solids) see(c);
    for (ColliderRec* c : b.triggers) see(c);
}

void PhysicsWorld::Impl::markSubtreeDirty(GameObject* go) {
    for (Collider* c : go->getComponentsInChildren<Collider>(true))
        if (ColliderRec* r = rec(c)) r->dirty = true;
    anyDirty = true;
}

void PhysicsWorld::Impl::resolveDirty() {
    if (!anyDirty) return;
    anyDirty = false;
    for (ColliderRec* c : colliderList())
        if (c->dirty) rebuildCollider(*c);
    for (BodyRec* b : bodyList())
        if (b->dirty || !b->inWorld) rebuildBody(*b);
}

// Compares every registered transform with what the simulation last saw: moved static
// colliders and bodies are teleported, changed members rebuild their body. Only the transforms
// that reported a change since the last scan are looked at, in the order of a whole walk; the
// whole walk runs when records came or went or a layer changed.
void PhysicsWorld::Impl::scan() {
    Transform::takeMovedWatched(moved);
    for (const Ref<Transform>& t : carried)
        if (Transform* live = t.get()) moved.push_back(live);
    carried.clear();
    // read now, so that a later change of the transform or an ancestor lists it again
    for (Transform* t : moved)
        if (t) t->localToWorldMatrix();
    const uint64_t layers = GameObject::layerChanges();
    if (fullScan || layers != scannedLayers) {
        fullScan = false;
        scannedLayers = layers;
        scanAll();
    } else {
        scanBodies.clear();
        scanColliders.clear();
        for (Transform* t : moved) {
            if (!t) continue;
            for (auto& comp : t->gameObject()->components()) {
                Component* c = comp.get();
                if (c->hasKindTag(Collider::kKindTag)) {
                    if (ColliderRec* r = rec(static_cast<Collider*>(c))) scanColliders.push_back(r);
                } else if (c->hasKindTag(Rigidbody::kKindTag)) {
                    if (BodyRec* r = rec(static_cast<Rigidbody*>(c))) scanBodies.push_back(r);
                }
            }
        }
        // the list mostly comes in the order of the step's writes: id order already
        auto bodyById = [](const BodyRec* a, const BodyRec* b) { return a->id < b->id; };
        auto colliderById = [](const ColliderRec* a, const ColliderRec* b) { return a->id < b->id; };
        if (!std::is_sorted(scanBodies.begin(), scanBodies.end(), bodyById))
            std::sort(scanBodies.begin(), scanBodies.end(), bodyById);
        if (!std::is_sorted(scanColliders.begin(), scanColliders.end(), colliderById))
            std::sort(scanColliders.begin(), scanColliders.end(), colliderById);
        for (BodyRec* b : scanBodies) scanBody(*b);
        for (ColliderRec* c : scanColliders) scanCollider(*c);
    }
    // rebuilt bodies place their triggers; moved ones did above, and the step moves the rest
    resolveDirty();
}

void PhysicsWorld::Impl::scanAll() {
    for (BodyRec* bp : bodyList()) scanBody(*bp);
    // Most colliders stand still: the walk is bound by fetching their records and transforms,
    // so both are asked for ahead of use.
    const std::vector<ColliderRec*>& list = colliderList();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 16 < count) __builtin_prefetch(list[i + 16]);
        if (i + 8 < count)
            if (const Transform* ahead = list[i + 8]->transform) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 128);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 192);
                __builtin_prefetch(list[i + 8]->gameObject);
                __builtin_prefetch(reinterpret_cast<const char*>(list[i + 8]->gameObject) + 64);
            }
        scanCollider(*list[i]);
    }
}

void PhysicsWorld::Impl::scanBody(BodyRec& b) {
    if (!b.inWorld) return;
    GameObject* go = b.rb->gameObject();
    if (go->layer() != b.layer) {
        b.dirty = true;
        anyDirty = true;
    }
    const Matrix4x4& m = b.transform->localToWorldMatrix();
    if (sameMatrix(m, b.seen)) return;
    b.seen = m;
    btTransform pose = bodyPose(b);
    btTransform w(pose.getRotation(), pose(b.com));
    b.body->setWorldTransform(w);
    b.body->setInterpolationWorldTransform(w);
    if (!b.rb->isKinematic()) b.body->activate(true);
    world->updateSingleAabb(b.body.get());
    placeTriggers(b);
}

void PhysicsWorld::Impl::scanCollider(ColliderRec& c) {
    if (c.dirty) return;
    Transform* t = c.transform;
    Transform* parent = t->parent();
    if (parent != c.parent || (parent && parent->instanceId() != c.parentId)) {
        c.dirty = true;
        anyDirty = true;
        return;
    }
    // the layer of a static collider or of a body's trigger is its own object's
    if ((!c.body || c.trigger) && c.inWorld && c.gameObject->layer() != c.layer) {
        c.dirty = true;
        anyDirty = true;
        return;
    }
    const Matrix4x4& m = t->localToWorldMatrix();
    if (sameMatrix(m, c.seen)) return;
    c.seen = m;
    btTransform frame;
    Vector3 scale;
    frameOf(c, frame, scale);
    if (!sameScale(scale, c.scale)) {
        c.dirty = true;
        anyDirty = true;
        return;
    }
    if (!c.body) {
        if (c.object) {
            c.object->setWorldTransform(frame);
            if (c.inWorld) world->updateSingleAabb(c.object.get());
        }
        return;
    }
    btTransform rel = bodyPose(*c.body).inverse() * frame;
    if (sameTransform(rel, c.rel)) return;
    c.rel = rel;
    if (!c.trigger) {
        c.body->dirty = true;
        anyDirty = true;
    } else if (c.object && c.body->body) {
        btTransform pose = c.body->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -c.body->com);
        c.object->setWorldTransform(pose * c.rel);
        c.object->setInterpolationWorldTransform(pose * c.rel);
        if (c.inWorld) world->updateSingleAabb(c.object.get());
    }
}

// ---------------------------------------------------------------- pairs

ColliderRec* PhysicsWorld::Impl::colliderFor(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    int kind = o->getUserIndex();
    if (kind == kStaticCollider || kind == kBodyTrigger) return static_cast<ColliderRec*>(o->getUserPointer());
    if (kind != kBody) return nullptr;
    auto* b = static_cast<BodyRec*>(o->getUserPointer());
    ColliderRec* first = nullptr;
    for (ColliderRec* c : b->solids) {
        if (c->child < 0) continue;
        if (c->child == childIndex) return c;
        if (!first) first = c;
    }
    return first;  // an index the compound did not report (a mesh member's triangle)
}

bool PhysicsWorld::Impl::pairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    int ka = a->getUserIndex(), kb = b->getUserIndex();
    if (ka == kStaticCollider && kb == kStaticCollider) return false;
    auto bodyOf = [](const btCollisionObject* o, int k) -> const BodyRec* {
        if (k == kBody) return static_cast<const BodyRec*>(o->getUserPointer());
        if (k == kBodyTrigger) return static_cast<const ColliderRec*>(o->getUserPointer())->body;
        return nullptr;
    };
    const BodyRec* ba = bodyOf(a, ka);
    const BodyRec* bb = bodyOf(b, kb);
    if (ba && ba == bb) return false;
    if (ignoredPairs.empty()) return true;
    // the colliders each side stands for, walked in place (the broadphase asks this for every
    // new pair: no lists are built)
    auto forMembers = [](const btCollisionObject* o, int k, auto&& fn) {
        if (k == kBody) {
            for (ColliderRec* c : static_cast<const BodyRec*>(o->getUserPointer())->solids) fn(c->id);
        } else {
            fn(static_cast<const ColliderRec*>(o->getUserPointer())->id);
        }
    };
    bool anyA = false, anyB = false, met = false;
    forMembers(a, ka, [&](int x) {
        anyA = true;
        forMembers(b, kb, [&](int y) {
            anyB = true;
            met = met || !ignored(x, y);
        });
    });
    // a pair some members of which may meet; or a side without members
    return met || !anyA || !anyB;
}

// ---------------------------------------------------------------- steps

// The walks over every body are bound by fetching each one's record, component and Bullet body:
// they are asked for ahead of use.
void PhysicsWorld::Impl::prefetchBody(const std::vector<BodyRec*>& list, size_t i, bool transforms) {
    const size_t count = list.size();
    if (i + 8 < count) __builtin_prefetch(list[i + 8]);
    if (i + 4 < count) {
        const BodyRec* ahead = list[i + 4];
        __builtin_prefetch(ahead->rb);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead->rb) + 64);
        __builtin_prefetch(ahead->body.get());
        __builtin_prefetch(reinterpret_cast<const char*>(ahead->body.get()) + 64);
        if (transforms) {
            __builtin_prefetch(ahead->transform);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead->transform) + 64);
        }
    }
}

void PhysicsWorld::Impl::applyMoves() {
    const std::vector<BodyRec*>& list = bodyList();
    for (size_t i = 0; i < list.size(); ++i) {
        prefetchBody(list, i, false);
        BodyRec& b = *list[i];
        Rigidbody::Pending& p = b.rb->pendingMove();
        if (!p.hasPosition && !p.hasRotation) continue;
        if (!b.inWorld) continue;
        btTransform cur = b.body->getWorldTransform();
        btVector3 origin = p.hasPosition ? toBt(p.position) : cur(-b.com);
        btTransform target;
        if (!p.hasRotation && b.keptCached && sameBits(cur.getBasis(), b.keptFrom)) {
            // the rotation kept from the same basis as last time comes out as it did then
            target = btTransform(b.kept.getBasis(), origin + b.kept * b.com);
        } else {
            btQuaternion rot = p.hasRotation ? toBt(p.rotation.normalized()) : cur.getRotation();
            btTransform turn(rot);
            target = btTransform(turn.getBasis(), origin + turn * b.com);
            b.keptCached = !p.hasRotation;
            b.keptFrom = cur.getBasis();
            b.kept = turn;
        }
        if (b.rb->isKinematic()) {
            if (b.rb->collisionDetectionMode() != CollisionDetectionMode::Discrete) sweepTriggers(b, cur, target);
            // the step derives the sweep velocity from the previous pose
            b.body->setWorldTransform(target);
        } else {
            b.body->setWorldTransform(target);
            b.body->setInterpolationWorldTransform(target);
            b.body->activate(true);
        }
        // (the step brings the box of every active body, moved ones included, up to date)
        // the body's triggers meet what the body meets: at the pose of this step
        placeTriggers(b);
    }
}

namespace {
// Every collider a member of a continuous mover meets on its way, with where it met it first.
struct PassSweep : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld::Impl* w = nullptr;
    const btCollisionObject* self = nullptr;  // the member's own object (the body or its trigger)
    ColliderRec* member = nullptr;
    std::map<int, std::pair<float, ColliderRec*>> met;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!btCollisionWorld::ConvexResultCallback::needsCollision(proxy)) return false;  // layer bits
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o && o != self && w->pairAllowed(self, o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* c = w->colliderFor(r.m_hitCollisionObject, index);
        if (!c || c == member || (c->body && c->body == member->body)) return m_closestHitFraction;
        if (!c->trigger && !member->trigger) return m_closestHitFraction;
        if (w->ignored(c->id, member->id)) return m_closestHitFraction;
        auto it = met.find(c->id);
        if (it == met.end() || r.m_hitFraction < it->second.first) met[c->id] = {r.m_hitFraction, c};
        return m_closestHitFraction;  // unchanged: every collider on the way counts
    }
};
} // namespace

// A continuous kinematic mover may jump over a trigger between two poses. Each member sweeps
// along the move; the triggers it meets that neither pose overlaps get their enter and exit on
// this step (the pairs that do overlap a pose are left to the step's own contacts).
void PhysicsWorld::Impl::sweepTriggers(BodyRec& b, const btTransform& from, const btTransform& to) {
    btTransform fromPose = from * btTransform(btQuaternion::getIdentity(), -b.com);
    btTransform toPose = to * btTransform(btQuaternion::getIdentity(), -b.com);
    auto sweepMember = [&](ColliderRec* m, const btCollisionObject* self, int layer) {
        if (!m->shape || !m->shape->isConvex()) return;
        PassSweep cb;
        cb.w = this;
        cb.self = self;
        cb.member = m;
        cb.m_collisionFilterGroup = groupOf(layer);
        cb.m_collisionFilterMask = maskOf(layer);
        world->convexSweepTest(static_cast<btConvexShape*>(m->shape.get()), fromPose * m->rel, toPose * m->rel, cb, 0);
        for (auto& [id, hit] : cb.met) {
            ColliderRec* other = hit.second;
            PassedPair pp;
            pp.fraction = hit.first;
            pp.key = pairKey(m->id, other->id);
            ColliderRec* lo = m->id < other->id ? m : other;
            ColliderRec* hi = lo == m ? other : m;
            pp.info.ids[0] = lo->id;
            pp.info.ids[1] = hi->id;
            pp.info.col[0] = lo->ref;
            pp.info.col[1] = hi->ref;
            pp.info.trigger = true;
            for (int side = 0; side < 2; ++side) {
                ColliderRec* r = side == 0 ? lo : hi;
                if (r->body) pp.info.body[side] = r->body->ref;
            }
            passed.push_back(std::move(pp));
        }
    };
    for (ColliderRec* m : b.solids) sweepMember(m, b.body.get(), b.layer);
    for (ColliderRec* m : b.triggers)
        if (m->object && m->inWorld) sweepMember(m, m->object.get(), m->layer);
}

void PhysicsWorld::Impl::writeBack() {
    // whatever was listed since the scan (normally nothing: no game code ran since) waits for
    // the next one, as it would have
    Transform::takeMovedWatched(moved);
    for (Transform* t : moved)
        if (t) carried.emplace_back(t);
    written.clear();
    const std::vector<BodyRec*>& list = bodyList();
    for (size_t i = 0; i < list.size(); ++i) {
        prefetchBody(list, i, true);
        BodyRec& b = *list[i];
        Rigidbody::Pending& p = b.rb->pendingMove();
        bool moved = p.hasPosition || p.hasRotation;
        p = {};
        if (!b.inWorld) continue;
        if (!moved && (b.rb->isKinematic() || !b.body->isActive())) continue;
        const btTransform& w = b.body->getWorldTransform();
        btVector3 origin = w(-b.com);
        Transform* t = b.transform;
        if (b.rotationWritten && !t->parent() && sameBits(w.getBasis(), b.writtenBasis) &&
            sameBits(t->localRotation(), b.writtenRotation)) {
            t->setPosition(fromBt(origin));
        } else {
            t->setPositionAndRotation(fromBt(origin), fromBt(w.getRotation()));
            b.rotationWritten = !t->parent();
            b.writtenBasis = w.getBasis();
            b.writtenRotation = t->localRotation();
        }
        refreshSeen(b);
        placeTriggers(b);
        written.push_back(&b);
    }
    // The writes listed the bodies' transforms again, and their watched descendants. A body's
    // own transform that still shows the pose just seen needs no scan (its members on it were
    // seen with it), unless another body shares it; the rest wait for the next scan. The list
    // comes in the order of the writes, a transform listed once: a written one listed earlier,
    // as another's descendant, is kept.
    Transform::takeMovedWatched(moved);
    size_t k = 0;
    for (Transform* t : moved) {
        if (!t) continue;
        size_t at = k;
        while (at < written.size() && at < k + 4 && written[at]->transform != t) ++at;
        if (at < written.size() && written[at]->transform == t) {
            k = at + 1;
            if (!written[at]->sharesTransform && sameMatrix(t->localToWorldMatrix(), written[at]->seen)) continue;
        }
        t->localToWorldMatrix();
        carried.emplace_back(t);
    }
}

// A collider's contacts are heard by the behaviours on its object and on its body's object.
bool PhysicsWorld::Impl::relisten(ColliderRec& c, uint64_t version) {
    c.listensVersion = version;
    auto any = [](GameObject* go) {
        for (auto& comp : go->components())
            if (comp->hasKindTag(Behaviour::kKindTag)) return true;
        return false;
    };
    GameObject* go = c.col->gameObject();
    c.listens = any(go);
    if (!c.listens && c.body) {
        GameObject* bodyGo = c.body->rb->gameObject();
        if (bodyGo != go) c.listens = any(bodyGo);
    }
    return c.listens;
}

// The one collider a Bullet object stands for, or null for a body of several members.
ColliderRec* PhysicsWorld::Impl::singleCollider(const btCollisionObject* o) const {
    int kind = o->getUserIndex();
    if (kind == kStaticCollider || kind == kBodyTrigger) return static_cast<ColliderRec*>(o->getUserPointer());
    if (kind != kBody) return nullptr;
    return static_cast<BodyRec*>(o->getUserPointer())->single;
}

// Whether the two objects' broad-phase boxes (which carry the contact margin) still overlap. A
// manifold can outlive its overlap: the broad phase drops a pair that has drifted apart only a few
// pairs a step, and until then the narrow phase keeps refreshing the old points, whose depth along
// their first normal only grows as a mover carries on through. Such points are not a touch.
static bool boxesOverlap(const btCollisionObject* a, const btCollisionObject* b) {
    const btBroadphaseProxy* pa = a->getBroadphaseHandle();
    const btBroadphaseProxy* pb = b->getBroadphaseHandle();
    if (!pa || !pb) return true;
    return pa->m_aabbMin.x() <= pb->m_aabbMax.x() && pb->m_aabbMin.x() <= pa->m_aabbMax.x() &&
           pa->m_aabbMin.y() <= pb->m_aabbMax.y() && pb->m_aabbMin.y() <= pa->m_aabbMax.y() &&
           pa->m_aabbMin.z() <= pb->m_aabbMax.z() && pb->m_aabbMin.z() <= pa->m_aabbMax.z();
}

PairInfo* PhysicsWorld::Impl::findPrevious(uint64_t key) {
    auto it = std::lower_bound(previous.begin(), previous.end(), key,
                               [](const PairInfo& p, uint64_t k) { return p.key < k; });
    return it != previous.end() && it->key == key ? &*it : nullptr;
}

PairInfo& PhysicsWorld::Impl::newPair(uint64_t key, ColliderRec* lo, ColliderRec* hi, uint64_t version) {
    // made in place and copied once: the list's own space is cold by now
    PairInfo p;
    p.firstContact = uint32_t(gatheredContacts.size());
    p.key = key;
    p.ids[0] = lo->id;
    p.ids[1] = hi->id;
    p.col[0] = lo->ref;
    p.col[1] = hi->ref;
    p.trigger = lo->trigger || hi->trigger;
    for (int side = 0; side < 2; ++side) {
        ColliderRec* r = side == 0 ? lo : hi;
        p.heard[side] = listens(*r, version);
        p.heardVersion = version;
        if (r->body) {
            p.body[side] = r->body->ref;
            p.velocity[side] = fromBt(r->body->preVelocity);
        }
    }
    return gathered.emplace_back(p);
}

void PhysicsWorld::Impl::addContact(PairInfo& p, const btManifoldPoint& pt, bool swap, ColliderRec* lo, ColliderRec* hi) {
    // Bullet's normal points from object 1 to object 0; side 0 wants it toward itself
    Vector3 normal = fromBt(pt.m_normalWorldOnB);
    if (swap) normal = -normal;
    ContactPoint cp;
    cp.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    cp.normal = normal;
    cp.separation = pt.getDistance();
    cp.thisCollider = lo->ref;
    cp.otherCollider = hi->ref;
    gatheredContacts.push_back(cp);
    ++p.contactCount;
}

// The gathering is bound by fetching what each manifold leads to (its points, its two objects,
// their broad-phase boxes and records), a chain of loads that outlasts the work on them: so each
// link is asked for some manifolds ahead, the manifold's own fields first, its records last.
void PhysicsWorld::Impl::prefetchGathering(btPersistentManifold* const* manifolds, int i, int n) {
    auto line = [](const void* p, size_t offset) { __builtin_prefetch(static_cast<const char*>(p) + offset); };
    if (i + 16 < n) line(&manifolds[i + 16]->m_companionIdA, 0);  // its bodies and point count
    if (i + 8 < n) {
        const btPersistentManifold* ahead = manifolds[i + 8];
        for (int k = 0; k < ahead->getNumContacts(); ++k) line(&ahead->getContactPoint(k).m_distance1, 0);
        // an object's broad-phase handle and user fields lie past its pose (Bullet 3 puts them
        // in its fourth and fifth lines); a wrong guess costs only the prefetch
        for (const btCollisionObject* o : {ahead->getBody0(), ahead->getBody1()}) {
            line(o, 192);
            line(o, 256);
        }
    }
    if (i + 4 < n) {
        const btPersistentManifold* ahead = manifolds[i + 4];
        for (const btCollisionObject* o : {ahead->getBody0(), ahead->getBody1()}) {
            if (const btBroadphaseProxy* proxy = o->getBroadphaseHandle()) line(proxy, 0);
            const int kind = o->getUserIndex();
            if (kind == kStaticCollider || kind == kBodyTrigger) line(o->getUserPointer(), 0);
            else if (kind == kBody) line(static_cast<const BodyRec*>(o->getUserPointer())->single, 0);
        }
    }
}

// Gathers this step's touching pairs into `gathered`, in key order. Pairs that no behaviour
// hears on either side are left out: nothing would receive their events.
void PhysicsWorld::Impl::collectPairs() {
    ++stepNumber;
    std::vector<PairInfo>& out = gathered;
    out.clear();
    gatheredContacts.clear();
    const uint64_t version = ObjectLifecycle::componentsVersion();
    int n = dispatcher->getNumManifolds();
    btPersistentManifold* const* manifolds = dispatcher->getInternalManifoldPointer();
    for (int i = 0; i < n; ++i) {
        prefetchGathering(manifolds, i, n);
        btPersistentManifold* m = manifolds[i];
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!boxesOverlap(o0, o1)) continue;
        // objects of one collider each: the pair is known before its points are read
        ColliderRec* s0 = singleCollider(o0);
        ColliderRec* s1 = singleCollider(o1);
        if (s0 && s1 && (s0 == s1 || (!s0->body && !s1->body) || (!listens(*s0, version) && !listens(*s1, version)))) continue;
        const size_t first = out.size();  // a collider pair belongs to one manifold
        if (s0 && s1) {
            // one collider each side: one pair, known before its points are read
            if (ignored(s0->id, s1->id)) continue;
            const uint64_t key = pairKey(s0->id, s1->id);
            PairInfo* p = nullptr;
            int known = -1;  // whether the pair touched on the last step, looked up once
            const bool swap = s0->id > s1->id;
            ColliderRec* lo = swap ? s1 : s0;
            ColliderRec* hi = swap ? s0 : s1;
            for (int k = 0; k < points; ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                if (pt.getDistance() >= kStaying) continue;
                if (!p && pt.getDistance() >= kTouching) {
                    if (known < 0) known = findPrevious(key) ? 1 : 0;
                    if (!known) continue;
                }
                if (!p) p = &newPair(key, lo, hi, version);
                if (p->trigger) break;
                addContact(*p, pt, swap, lo, hi);
            }
            continue;
        }
        // several colliders a side: each point names its pair, and a pair's points go to the
        // contact list together, in the manifold's order
        struct Placed {
            size_t pair;
            bool swap;
            ColliderRec* lo;
            ColliderRec* hi;
        } placed[MANIFOLD_CACHE_SIZE];
        int kept[MANIFOLD_CACHE_SIZE];
        int keptCount = 0;
        for (int k = 0; k < points && k < MANIFOLD_CACHE_SIZE; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() >= kStaying) continue;
            ColliderRec* a = colliderFor(o0, pt.m_index0);
            ColliderRec* b = colliderFor(o1, pt.m_index1);
            if (!a || !b || a == b) continue;
            if (!a->body && !b->body) continue;
            if (!listens(*a, version) && !listens(*b, version)) continue;
            uint64_t key = pairKey(a->id, b->id);
            if (ignored(a->id, b->id)) continue;
            size_t at = first;
            while (at < out.size() && out[at].key != key) ++at;
            if (at == out.size() && pt.getDistance() >= kTouching && !findPrevious(key)) continue;
            bool swap = a->id > b->id;
            ColliderRec* lo = swap ? b : a;
            ColliderRec* hi = swap ? a : b;
            if (at == out.size()) newPair(key, lo, hi, version);
            if (out[at].trigger) continue;
            placed[k] = {at, swap, lo, hi};
            kept[keptCount++] = k;
        }
        for (size_t e = first; e < out.size(); ++e) {
            out[e].firstContact = uint32_t(gatheredContacts.size());
            for (int j = 0; j < keptCount; ++j) {
                const Placed& pl = placed[kept[j]];
                if (pl.pair == e) addContact(out[e], m->getContactPoint(kept[j]), pl.swap, pl.lo, pl.hi);
            }
        }
    }
    // the contact list has its final place now
    for (PairInfo& p : out) p.contacts = gatheredContacts.data() + p.firstContact;
    // sorted by key through a list of places, so that each pair moves once
    order.clear();
    for (size_t i = 0; i < out.size(); ++i) order.push_back({out[i].key, uint32_t(i)});
    sortByKey(order, orderSpare);
    bool inOrder = true;
    for (size_t i = 0; i < order.size() && inOrder; ++i) inOrder = order[i].second == i;
    if (inOrder) return;
    sorted.clear();
    for (auto& [key, index] : order) sorted.push_back(std::move(out[index]));
    out.swap(sorted);
}

namespace {
// The behaviours that hear a collider: those on its object, then those on its body's object when
// that is another. Kept on the collider's record and taken again when components change.
void hearersOf(ColliderRec& r, GameObject* self, GameObject* bodyGo) {
    uint64_t version = ObjectLifecycle::componentsVersion();
    if (r.hearVersion == version && r.hearGo[0] == self && r.hearGo[1] == bodyGo) return;
    r.hearVersion = version;
    r.hearGo[0] = self;
    r.hearGo[1] = bodyGo;
    for (int i = 0; i < 2; ++i) {
        r.hearers[i].clear();
        if (GameObject* go = r.hearGo[i])
            for (auto& comp : go->components())
                if (comp->hasKindTag(Behaviour::kKindTag)) r.hearers[i].emplace_back(static_cast<Behaviour*>(comp.get()));
    }
}

// What one delivery needs while its handlers run; handlers may end further pairs (and so deliver
// again) meanwhile, so each depth has its own.
struct DeliveryScratch {
    std::vector<Ref<Behaviour>> behaviours;
    Collision collision;
};

void callSide(const PairInfo& p, int side, Phase phase) {
    Collider* self = p.col[side].get();
    if (!self) return;
    GameObject* selfGo = self->gameObject();
    GameObject* bodyGo = nullptr;
    if (Rigidbody* rb = p.body[side].get())
        if (rb->gameObject() != selfGo) bodyGo = rb->gameObject();
    // a side without behaviours has nobody to tell
    if (ColliderRec* rec = PhysicsWorld::Impl::recordOf(self)) {
        hearersOf(*rec, selfGo, bodyGo);
        if (rec->hearers[0].empty() && rec->hearers[1].empty()) return;
    }
    Ref<GameObject> receivers[2];
    receivers[0] = selfGo;
    receivers[1] = bodyGo;
    if (!self->isActiveAndEnabled()) return;
    Collider* other = p.col[1 - side].get();
    if (phase != Phase::Exit && (!other || !other->isActiveAndEnabled())) return;

    static std::deque<DeliveryScratch> scratch;  // grows without moving one in use
    static size_t depth = 0;
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } nested;
    DeliveryScratch& mine = scratch[depth - 1];

    Collision& collision = mine.collision;
    if (!p.trigger) {
        collision.collider = other;
        collision.rigidbody = nullptr;
        collision.gameObject = nullptr;
        collision.transform = nullptr;
        if (other) {
            collision.rigidbody = p.body[1 - side];
            Rigidbody* orb = p.body[1 - side].get();
            // the other side's record names its object and transform without a visit to them
            const ColliderRec* orec = PhysicsWorld::Impl::recordOf(other);
            if (orec && (!orb || (orec->body && orec->body->rb == orb))) {
                collision.gameObject = orec->goRef;
                collision.transform = orb ? orec->body->transformRef : orec->transformRef;
            } else {
                collision.gameObject = other->gameObject();
                collision.transform = orb ? orb->transform() : other->transform();
            }
        }
        collision.relativeVelocity = p.velocity[1 - side] - p.velocity[side];
        collision.contacts.assign(p.contacts, p.contacts + p.contactCount);
        if (side == 1)
            for (ContactPoint& c : collision.contacts) {
                c.normal = -c.normal;
                std::swap(c.thisCollider, c.otherCollider);
            }
    }

    // the behaviours of one receiver, taken before any of its handlers runs
    std::vector<Ref<Behaviour>>& behaviours = mine.behaviours;
    for (int ri = 0; ri < 2; ++ri) {
        GameObject* go = receivers[ri].get();
        if (!go || !go->activeInHierarchy()) continue;
        behaviours.clear();
        Collider* me = p.col[side].get();
        ColliderRec* rec = me ? PhysicsWorld::Impl::recordOf(me) : nullptr;
        if (rec) {
            hearersOf(*rec, me->gameObject(), receivers[1].get());
            behaviours.assign(rec->hearers[ri].begin(), rec->hearers[ri].end());
        } else {
            for (auto& comp : go->components())
                if (comp->hasKindTag(Behaviour::kKindTag)) behaviours.emplace_back(static_cast<Behaviour*>(comp.get()));
        }
        for (auto& rbh : behaviours) {
            // a handler may have destroyed or switched off either side
            Behaviour* b = rbh.get();
            if (!b || !p.col[side] || !p.col[side]->isActiveAndEnabled()) return;
            Collider* o = p.col[1 - side].get();
            if (phase != Phase::Exit && (!o || !o->isActiveAndEnabled())) return;
            if (!b->gameObject()->activeInHierarchy()) continue;
            if (p.trigger) {
                if (phase == Phase::Enter) b->onTriggerEnter(o);
                else if (phase == Phase::Stay) b->onTriggerStay(o);
                else b->onTriggerExit(o);
            } else {
                if (phase == Phase::Enter) b->onCollisionEnter(collision);
                else if (phase == Phase::Stay) b->onCollisionStay(collision);
                else b->onCollisionExit(collision);
            }
        }
    }
}
} // namespace

// A delivery visits the colliders of both sides, then the heard side's object and record: each is
// asked for a few events ahead. (A handler may end pairs meanwhile; the handles read null then.)
void PhysicsWorld::Impl::prefetchDelivery(size_t i) const {
    if (i + 4 < events.size()) {
        const PairInfo& p = *events[i + 4].info;
        if (p.heard[0] || p.heard[1]) {
            __builtin_prefetch(p.col[0].get());
            __builtin_prefetch(p.col[1].get());
        }
    }
    if (i + 2 < events.size()) {
        const PairInfo& p = *events[i + 2].info;
        for (int side = 0; side < 2; ++side) {
            if (!p.heard[side]) continue;
            const Collider* c = p.col[side].get();
            if (!c) continue;
            __builtin_prefetch(c->gameObject());
            if (const ColliderRec* r = recordOf(c)) __builtin_prefetch(&r->hearVersion);
            if (const Collider* o = p.col[1 - side].get())
                if (const ColliderRec* r = recordOf(o)) __builtin_prefetch(&r->goRef);
        }
    }
}

void PhysicsWorld::Impl::deliver() {
    std::vector<PairInfo>& current = gathered;
    events.clear();
    auto pi = previous.begin();
    auto ci = current.begin();
    while (pi != previous.end() || ci != current.end()) {
        if (ci == current.end() || (pi != previous.end() && pi->key < ci->key)) {
            events.push_back({Phase::Exit, &*pi});
            ++pi;
        } else if (pi == previous.end() || ci->key < pi->key) {
            events.push_back({Phase::Enter, &*ci});
            ++ci;
        } else {
            // a pair whose trigger flag changed counts as a new contact
            if (pi->trigger != ci->trigger) {
                events.push_back({Phase::Exit, &*pi});
                events.push_back({Phase::Enter, &*ci});
            } else {
                ci->entered = true;
                events.push_back({Phase::Stay, &*ci});
            }
            ++pi;
            ++ci;
        }
    }
    // triggers a continuous mover went through: enter and exit on this step, in path order
    std::vector<PassedPair> through = std::move(passed);
    passed.clear();
    std::stable_sort(through.begin(), through.end(), [](const PassedPair& a, const PassedPair& b) {
        return a.fraction < b.fraction || (a.fraction == b.fraction && a.key < b.key);
    });
    auto inSet = [](const std::vector<PairInfo>& v, uint64_t key) {
        auto it = std::lower_bound(v.begin(), v.end(), key, [](const PairInfo& p, uint64_t k) { return p.key < k; });
        return it != v.end() && it->key == key;
    };
    for (size_t i = 0; i < through.size(); ++i) {
        PassedPair& pp = through[i];
        bool seen = inSet(previous, pp.key) || inSet(current, pp.key);
        for (size_t j = 0; j < i && !seen; ++j) seen = through[j].key == pp.key;
        if (seen) continue;
        events.push_back({Phase::Enter, &pp.info});
        events.push_back({Phase::Exit, &pp.info});
    }
    // this step's pairs become the last step's; the old ones stay readable while events run
    previous.swap(gathered);
    previousContacts.swap(gatheredContacts);
    std::vector<PairInfo>& old = gathered;
    // events point into old, previous and through, which keep their entries while handlers run;
    // a collider leaving meanwhile ends its pairs at once and marks them gone
    exiting = &old;
    delivering = true;
    for (size_t i = 0; i < events.size(); ++i) {
        prefetchDelivery(i);
        PairEvent e = events[i];
        PairInfo& p = *e.info;
        if (p.gone) continue;
        if (e.phase == Phase::Enter) p.entered = true;
        // a handler may add or remove components: then every side is asked again
        for (int side = 0; side < 2; ++side)
            if (p.heard[side] || ObjectLifecycle::componentsVersion() != p.heardVersion) callSide(p, side, e.phase);
        if (e.phase == Phase::Exit) p.gone = true;
    }
    delivering = false;
    exiting = nullptr;
    previous.erase(std::remove_if(previous.begin(), previous.end(), [](const PairInfo& p) { return p.gone; }),
                   previous.end());
}

// A collider left the world (destroyed, disabled or deactivated): its pairs end now, while the
// other side's handlers can still read it. Pairs whose enter was not delivered yet end silently.
void PhysicsWorld::Impl::endPairsOf(int colliderId) {
    std::vector<PairInfo> ended;
    auto involves = [colliderId](const PairInfo& p) { return p.ids[0] == colliderId || p.ids[1] == colliderId; };
    auto take = [&](std::vector<PairInfo>& pairs) {
        for (PairInfo& p : pairs) {
            if (p.gone || !involves(p)) continue;
            if (p.entered || !delivering) ended.push_back(p);
            p.gone = true;
        }
    };
    take(previous);
    if (exiting) take(*exiting);
    // while a step's events run, they point into these lists: the marked pairs go afterwards
    if (!delivering)
        previous.erase(std::remove_if(previous.begin(), previous.end(), [](const PairInfo& p) { return p.gone; }),
                       previous.end());
    for (PassedPair& pp : passed)
        if (involves(pp.info)) pp.info.gone = true;
    for (PairInfo& p : ended) {
        callSide(p, 0, Phase::Exit);
        callSide(p, 1, Phase::Exit);
    }
}

bool PhysicsWorld::Impl::acceptForQuery(const ColliderRec* c, int layerMask, QueryTriggerInteraction triggers) const {
    if (!c || !c->col->isActiveAndEnabled()) return false;
    int layer = c->col->gameObject()->layer();
    if (!(layerMask & int(1u << uint32_t(layer & 31)))) return false;
    if (c->trigger) {
        bool hit = triggers == QueryTriggerInteraction::Collide ||
                   (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        if (!hit) return false;
    }
    return true;
}

// ---------------------------------------------------------------- PhysicsWorld

namespace {
// The engine's world (there is one engine at a time), so that the components' many calls do not
// search the engine's systems each time.
PhysicsWorld* g_world = nullptr;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    if (!g_world) g_world = this;
}
PhysicsWorld::~PhysicsWorld() {
    if (g_world == this) g_world = nullptr;
}

PhysicsWorld* PhysicsWorld::acquire() {
    if (!Engine::exists()) return nullptr;
    if (g_world) return g_world;
    return &Engine::instance().ensureSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::existing() {
    if (!Engine::exists()) return nullptr;
    return g_world;
}

void PhysicsWorld::onFixedStep() { step(Time::fixedDeltaTime()); }

void PhysicsWorld::syncTransforms() { impl_->scan(); }

void PhysicsWorld::step(float dt) {
    Impl& w = *impl_;
    if (w.refilterAll) {
        w.refilterAll = false;
        for (auto& [id, c] : w.colliders)
            if (c->inWorld && !c->body) c->dirty = true;
        for (auto& [id, b] : w.bodies) b->dirty = true;
        w.anyDirty = true;
    }
    w.scan();
    w.applyMoves();
    if (dt > 0) {
        for (BodyRec* bp : w.bodyList()) {
            BodyRec& b = *bp;
            if (!b.inWorld) continue;
            b.preVelocity = b.body->getLinearVelocity();
            if (b.dampedDt != dt) {
                b.dampedDt = dt;
                auto factor = [dt](float drag) {
                    // the velocity keeps max(0, 1 - drag*dt) of itself each step
                    double keep = std::max(0.0, 1.0 - double(drag) * double(dt));
                    return float(std::clamp(1.0 - std::pow(keep, 1.0 / double(dt)), 0.0, 1.0));
                };
                b.body->setDamping(factor(b.rb->drag()), factor(b.rb->angularDrag()));
            }
            w.placeTriggersAhead(b, dt);
        }
        w.world->stepSimulation(dt, 0, dt);
    }
    w.writeBack();
    w.collectPairs();
    w.deliver();
}

void PhysicsWorld::addCollider(Collider* c) {
    Impl& w = *impl_;
    auto& slot = w.colliders[c->instanceId()];
    if (slot) return;
    slot = std::make_unique<ColliderRec>();
    w.orderDirty = true;
    w.fullScan = true;
    c->worldRec_ = slot.get();
    slot->col = c;
    slot->ref = c;
    slot->id = c->instanceId();
    slot->dirty = true;
    w.anyDirty = true;
}

void PhysicsWorld::removeCollider(Collider* c) {
    Impl& w = *impl_;
    auto it = w.colliders.find(c->instanceId());
    if (it == w.colliders.end()) return;
    ColliderRec& r = *it->second;
    w.removeColliderObject(r);
    w.detachMember(r);
    c->worldRec_ = nullptr;
    w.colliders.erase(it);
    w.orderDirty = true;
    w.fullScan = true;
    w.endPairsOf(c->instanceId());
}

void PhysicsWorld::colliderChanged(Collider* c) {
    if (ColliderRec* r = impl_->rec(c)) {
        r->dirty = true;
        impl_->anyDirty = true;
    }
}

void PhysicsWorld::addBody(Rigidbody* rb) {
    Impl& w = *impl_;
    auto& slot = w.bodies[rb->instanceId()];
    if (slot) return;
    slot = std::make_unique<BodyRec>();
    w.orderDirty = true;
    w.fullScan = true;
    rb->worldRec_ = slot.get();
    slot->rb = rb;
    slot->ref = rb;
    slot->transform = rb->transform();
    for (auto& comp : rb->gameObject()->components())
        if (comp.get() != rb && comp->hasKindTag(Rigidbody::kKindTag))
            if (BodyRec* other = w.rec(static_cast<Rigidbody*>(comp.get()))) {
                other->sharesTransform = true;
                slot->sharesTransform = true;
            }
    slot->transformRef = slot->transform;
    slot->id = rb->instanceId();
    w.markSubtreeDirty(rb->gameObject());
}

void PhysicsWorld::removeBody(Rigidbody* rb) {
    Impl& w = *impl_;
    auto it = w.bodies.find(rb->instanceId());
    if (it == w.bodies.end()) return;
    BodyRec& b = *it->second;
    if (b.body) {
        rb->velocity_ = fromBt(b.body->getLinearVelocity());
        rb->angularVelocity_ = fromBt(b.body->getAngularVelocity());
    }
    w.removeBodyFromWorld(b);
    for (ColliderRec* c : b.solids) {
        c->body = nullptr;
        c->child = -1;
        c->dirty = true;
    }
    for (ColliderRec* c : b.triggers) {
        c->body = nullptr;
        c->dirty = true;
    }
    rb->worldRec_ = nullptr;
    w.bodies.erase(it);
    w.orderDirty = true;
    w.fullScan = true;
    w.anyDirty = true;
}

void PhysicsWorld::bodyChanged(Rigidbody* rb) {
    if (BodyRec* b = impl_->rec(rb)) {
        b->dirty = true;
        impl_->anyDirty = true;
    }
}

bool PhysicsWorld::hasBody(const Rigidbody* rb) const {
    return impl_->rec(rb) != nullptr;
}

namespace {
btRigidBody* liveBody(PhysicsWorld::Impl& w, const Rigidbody* rb) {
    w.resolveDirty();
    BodyRec* b = w.rec(rb);
    return b && b->inWorld ? b->body.get() : nullptr;
}
} // namespace

Vector3 PhysicsWorld::velocity(const Rigidbody* rb) const {
    btRigidBody* b = liveBody(*impl_, rb);
    return b ? fromBt(b->getLinearVelocity()) : rb->velocity_;
}
void PhysicsWorld::setVelocity(Rigidbody* rb, Vector3 v) {
    rb->velocity_ = v;
    if (btRigidBody* b = liveBody(*impl_, rb)) {
        b->setLinearVelocity(toBt(v));
        if (v.sqrMagnitude() > 0) b->activate(true);
    }
}
Vector3 PhysicsWorld::angularVelocity(const Rigidbody* rb) const {
    btRigidBody* b = liveBody(*impl_, rb);
    return b ? fromBt(b->getAngularVelocity()) : rb->angularVelocity_;
}
void PhysicsWorld::setAngularVelocity(Rigidbody* rb, Vector3 v) {
    rb->angularVelocity_ = v;
    if (btRigidBody* b = liveBody(*impl_, rb)) {
        b->setAngularVelocity(toBt(v));
        if (v.sqrMagnitude() > 0) b->activate(true);
    }
}

// Force and Acceleration are held for one physics step: each step is one Bullet step, after which
// Bullet clears the accumulated forces. Impulse and VelocityChange change the velocity at once.
void PhysicsWorld::addForce(Rigidbody* rb, Vector3 force, ForceMode mode) {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b || rb->isKinematic()) return;
    float mass = std::max(rb->mass(), 1e-7f);
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(toBt(force)); break;
    case ForceMode::Acceleration: b->applyCentralForce(toBt(force * mass)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(toBt(force * mass)); break;
    }
    b->activate(true);
}

void PhysicsWorld::addTorque(Rigidbody* rb, Vector3 torque, ForceMode mode) {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b || rb->isKinematic()) return;
    btVector3 t = toBt(torque);
    switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        // scaled by the inertia so that the angular velocity changes by t (per second)
        btMatrix3x3 inv = b->getInvInertiaTensorWorld();
        btMatrix3x3 inertia = inv.determinant() != 0 ? inv.inverse() : btMatrix3x3::getIdentity();
        if (mode == ForceMode::Acceleration) b->applyTorque(inertia * t);
        else b->applyTorqueImpulse(inertia * t);
        break;
    }
    }
    b->activate(true);
}

void PhysicsWorld::addForceAtPosition(Rigidbody* rb, Vector3 force, Vector3 position, ForceMode mode) {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b || rb->isKinematic()) return;
    float mass = std::max(rb->mass(), 1e-7f);
    btVector3 rel = toBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: b->applyForce(toBt(force), rel); break;
    case ForceMode::Acceleration: b->applyForce(toBt(force * mass), rel); break;
    case ForceMode::Impulse: b->applyImpulse(toBt(force), rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(toBt(force * mass), rel); break;
    }
    b->activate(true);
}

Vector3 PhysicsWorld::bodyPosition(const Rigidbody* rb) const {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b) return rb->transform()->position();
    return fromBt(b->getWorldTransform()(-impl_->rec(rb)->com));
}
Quaternion PhysicsWorld::bodyRotation(const Rigidbody* rb) const {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b) return rb->transform()->rotation();
    return fromBt(b->getWorldTransform().getRotation());
}
Vector3 PhysicsWorld::worldCenterOfMass(const Rigidbody* rb) const {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b) return rb->transform()->position();
    return fromBt(b->getCenterOfMassPosition());
}
void PhysicsWorld::sleep(Rigidbody* rb) {
    btRigidBody* b = liveBody(*impl_, rb);
    if (!b || rb->isKinematic()) return;
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->forceActivationState(ISLAND_SLEEPING);
}
void PhysicsWorld::wakeUp(Rigidbody* rb) {
    if (btRigidBody* b = liveBody(*impl_, rb)) b->activate(true);
}
bool PhysicsWorld::isSleeping(const Rigidbody* rb) const {
    btRigidBody* b = liveBody(*impl_, rb);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

Rigidbody* PhysicsWorld::attachedRigidbody(const Collider* c) {
    impl_->resolveDirty();
    ColliderRec* r = impl_->rec(c);
    return r && r->body ? r->body->rb : nullptr;
}

Bounds PhysicsWorld::bounds(const Collider* c) {
    Impl& w = *impl_;
    w.scan();
    ColliderRec* r = w.rec(c);
    if (!r || !r->shape) return Bounds(c->transform()->position(), Vector3::zero());
    btTransform t;
    if (r->object) t = r->object->getWorldTransform();
    else if (r->body && r->body->body) t = r->body->body->getWorldTransform() * r->body->compound->getChildTransform(r->child);
    else return Bounds(c->transform()->position(), Vector3::zero());
    btVector3 lo, hi;
    r->shape->getAabb(t, lo, hi);
    Bounds b;
    b.setMinMax(fromBt(lo), fromBt(hi));
    return b;
}

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(Vector3 g) {
    Impl& w = *impl_;
    w.gravity = g;
    w.world->setGravity(toBt(g));
    for (auto& [id, b] : w.bodies)
        if (b->body && b->rb->useGravity() && !b->rb->isKinematic()) {
            b->body->setGravity(toBt(g));
            b->body->activate(true);
        }
}
bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::setQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::error("Physics::ignoreLayerCollision: layers must be between 0 and 31 (got ", a, " and ", b, ")");
        return;
    }
    if (impl_->matrix.collides(a, b) == !ignore) return;
    impl_->matrix.setCollides(a, b, !ignore);
    impl_->refilterAll = true;
}
bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->matrix.collides(a, b); }

void PhysicsWorld::ignoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    Impl& w = *impl_;
    uint64_t k = pairKey(a->instanceId(), b->instanceId());
    bool had = w.ignoredPairs.count(k) != 0;
    if (had == ignore) return;
    if (ignore) w.ignoredPairs.insert(k);
    else w.ignoredPairs.erase(k);
    // re-added objects meet the pair filter again
    for (Collider* c : {a, b}) {
        ColliderRec* r = w.rec(c);
        if (!r) continue;
        if (r->body) r->body->dirty = true;
        else r->dirty = true;
        w.anyDirty = true;
    }
}
bool PhysicsWorld::collisionIgnored(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    return impl_->ignored(a->instanceId(), b->instanceId());
}

// ---------------------------------------------------------------- queries

namespace {

RaycastHit makeHit(const ColliderRec* c, Vector3 point, Vector3 normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = c->col;
    if (c->body) {
        h.rigidbody = c->body->rb;
        h.transform = c->body->rb->transform();
    } else {
        h.transform = c->col->transform();
    }
    return h;
}

struct RayAll : btCollisionWorld::RayResultCallback {
    PhysicsWorld::Impl* w;
    int mask;
    QueryTriggerInteraction triggers;
    struct Found {
        float fraction;
        btVector3 normal;
        ColliderRec* rec;
    };
    std::map<int, Found> found;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* c = w->colliderFor(r.m_collisionObject, index);
        if (!w->acceptForQuery(c, mask, triggers)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto it = found.find(c->id);
        if (it == found.end() || r.m_hitFraction < it->second.fraction) found[c->id] = {r.m_hitFraction, n, c};
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct SweepClosest : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld::Impl* w;
    int mask;
    QueryTriggerInteraction triggers;
    ColliderRec* best = nullptr;
    float fraction = 2;
    btVector3 point, normal;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* c = w->colliderFor(r.m_hitCollisionObject, index);
        if (!w->acceptForQuery(c, mask, triggers)) return m_closestHitFraction;
        if (r.m_hitFraction < fraction || (r.m_hitFraction == fraction && best && c->id < best->id)) {
            fraction = r.m_hitFraction;
            best = c;
            point = r.m_hitPointLocal;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }
};

struct OverlapAll : btCollisionWorld::ContactResultCallback {
    PhysicsWorld::Impl* w;
    const btCollisionObject* query;
    int mask;
    QueryTriggerInteraction triggers;
    std::set<int> ids;
    std::map<int, ColliderRec*> recs;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        bool firstIsQuery = w0->getCollisionObject() == query;
        const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderRec* c = w->colliderFor(other, firstIsQuery ? index1 : index0);
        if (w->acceptForQuery(c, mask, triggers)) recs[c->id] = c;
        return 0;
    }
};

} // namespace

std::vector<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                              QueryTriggerInteraction triggers, bool all) {
    std::vector<RaycastHit> out;
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return out;
    float len = std::min(maxDistance, kMaxQueryDistance);
    impl_->scan();
    RayAll cb;
    cb.w = impl_.get();
    cb.mask = layerMask;
    cb.triggers = triggers;
    btVector3 from = toBt(origin), to = toBt(origin + dir * len);
    impl_->world->rayTest(from, to, cb);
    std::vector<const RayAll::Found*> hits;
    for (auto& [id, f] : cb.found) hits.push_back(&f);
    std::stable_sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->fraction < b->fraction; });
    for (auto* f : hits) {
        float d = f->fraction * len;
        out.push_back(makeHit(f->rec, origin + dir * d, fromBt(f->normal.normalized()), d));
        if (!all) break;
    }
    return out;
}

bool PhysicsWorld::sweep(bool box, Vector3 origin, Vector3 halfExtents, float radius, Quaternion orientation,
                         Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                         RaycastHit* hit) {
    Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    float len = std::min(maxDistance, kMaxQueryDistance);
    impl_->scan();
    btConvexShape* shape;
    if (box) {
        Vector3 h = absv(halfExtents);
        shape = &impl_->sweepBox.emplace(toBt(Vector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f))));
    } else {
        shape = &impl_->querySphere.emplace(std::max(std::fabs(radius), 1e-4f));
    }
    btQuaternion rot = toBt(orientation.normalized());
    btTransform from(rot, toBt(origin)), to(rot, toBt(origin + dir * len));
    SweepClosest cb;
    cb.w = impl_.get();
    cb.mask = layerMask;
    cb.triggers = triggers;
    impl_->world->convexSweepTest(shape, from, to, cb, 0);
    if (!cb.best) return false;
    if (hit) {
        float d = cb.fraction * len;
        *hit = makeHit(cb.best, fromBt(cb.point), fromBt(cb.normal.normalized()), d);
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::overlap(bool box, Vector3 center, Vector3 halfExtents, float radius,
                                             Quaternion orientation, int layerMask, QueryTriggerInteraction triggers,
                                             bool firstOnly) {
    std::vector<Collider*> out;
    impl_->scan();
    btCollisionShape* shape;
    if (box) {
        Vector3 h = absv(halfExtents);
        btBoxShape& b = impl_->overlapBox.emplace(toBt(Vector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f))));
        float m = std::min(0.04f, std::min(h.x, std::min(h.y, h.z)) * 0.5f);
        b.setMargin(std::max(m, 1e-5f));
        b.setImplicitShapeDimensions(toBt(h) - btVector3(1, 1, 1) * b.getMargin());
        shape = &b;
    } else {
        shape = &impl_->querySphere.emplace(std::max(std::fabs(radius), 1e-4f));
    }
    btCollisionObject query;
    query.setCollisionShape(shape);
    query.setWorldTransform(btTransform(toBt(orientation.normalized()), toBt(center)));
    OverlapAll cb;
    cb.w = impl_.get();
    cb.query = &query;
    cb.mask = layerMask;
    cb.triggers = triggers;
    impl_->world->contactTest(&query, cb);
    for (auto& [id, c] : cb.recs) {
        out.push_back(c->col);
        if (firstOnly) break;
    }
    return out;
}

} // namespace engine
