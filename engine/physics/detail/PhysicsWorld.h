#pragma once
// The physics world: the engine system that owns the Bullet world, keeps the colliders, bodies, wheels and
// joints of the live scene objects in it, steps it once per physics step and reports contacts.
//
// Registration is lazy: components only mark themselves; Flush() (before every step and every query)
// resolves which body each collider belongs to, builds shapes and compounds, and adds or removes Bullet
// objects. Everything is kept in registration order so two identical runs give identical results.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/BodyTree.h"
#include "engine/physics/detail/StaticGrid.h"
#include "engine/physics/detail/TyreModel.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Engine {

class Collider;
class RigidBody;
class WheelCollider;
class Joint;
class CharacterController;
class PhysicMaterial;
class Transform;
class CollisionMesh;
class Behaviour;
class GameObject;

namespace Detail {

struct BodyRecord;
struct ColliderRecord;

struct WheelRecord {
    WheelCollider* wheel = nullptr;
    ColliderRecord* collider = nullptr;
    BodyRecord* body = nullptr;
};

// Objects in the Bullet world carry one of these as their user index.
enum ObjectKind : int { kStaticObject = 1, kTriggerObject = 2, kBodyObject = 3, kQueryObject = 4 };

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t order = 0;     // registration order
    int layer = 0;
    bool trigger = false;
    bool wheel = false;
    bool upright = false;        // character controllers ignore their object's rotation
    bool dirty = true;           // attachment and shape must be rebuilt
    bool degenerate = false;     // zero size: kept out of the world
    bool zeroSizeLogged = false;
    BodyRecord* body = nullptr;  // attached body, null when static
    int childIndex = -1;         // index in the body's compound
    std::unique_ptr<btCollisionShape> shape;      // leaf shape, scale baked in
    std::unique_ptr<btCollisionShape> shapeExtra; // inner shape a wrapper (scaled mesh, hull) refers to
    std::unique_ptr<btCollisionObject> object;    // own object (static or trigger)
    int gridSlot = -1;                            // place in the static grid
    std::unique_ptr<WheelRecord> wheelState;      // wheel colliders on a body
    // Static triangle meshes answer rays through their grid instead of Bullet's tree.
    std::shared_ptr<const CollisionMesh> gridMesh;
    btVector3 meshScale{1, 1, 1};
    btTransform local;           // shape frame in the body's object frame (or the collider object's frame)
    std::uint64_t seenChange = ~0ull;
    int listenStep = -1;         // step at which `listens` was found
    bool listens = false;        // a behaviour on its object or its body's object hears contacts
    // Surface.
    float friction = 0.6f;
    float restitution = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    const PhysicMaterial* materialSeen = nullptr;
    std::uint32_t materialVersion = 0;
};

struct BodyRecord {
    RigidBody* rb = nullptr;
    std::uint64_t order = 0;
    bool dirty = true;          // compound or mass must be rebuilt
    bool inWorld = false;
    bool direct = false;        // one centred convex collider: its shape is the body's
    bool kinematicInWorld = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> children;  // compound index order
    std::vector<ColliderRecord*> triggers;  // attached triggers (own objects that follow the body)
    std::vector<WheelRecord*> wheels;
    btTransform comFrame;       // Bullet's body frame in the object's frame (centre of mass, inertia axes)
    Vector3 autoCenter;         // computed centre of mass (local)
    Vector3 autoInertia{1, 1, 1};
    Quaternion autoInertiaRotation;
    std::uint64_t seenChange = ~0ull;
    int listenStep = -1;        // step at which `listens` was found
    bool listens = false;       // a behaviour on its object or one of its colliders' hears contacts
    int layerBits = 0;          // layers of its colliders
    int collidesWith = 0;       // layers any of them touches
    // Pending this step.
    btVector3 force{0, 0, 0}, torque{0, 0, 0}, impulse{0, 0, 0}, angularImpulse{0, 0, 0};
    bool hasMovePosition = false, hasMoveRotation = false;
    bool kinematicMoved = false;  // a kinematic move ran this step: its transform follows
    Vector3 movePosition;
    Quaternion moveRotation;
    // Velocities at the start of the step (contacts report them).
    btVector3 stepVelocity{0, 0, 0};
    // Drawn poses: the object's pose before and after the last step, and the transform's change count while it
    // shows the pose drawn between them.
    Vector3 fromPosition, toPosition;
    Quaternion fromRotation, toRotation;
    bool posesValid = false;
    std::uint64_t drawnChange = ~0ull;
    Vector3 drawnPosition;      // the pose last drawn between them
    Quaternion drawnRotation;
    btTransform sweepFrom;      // Bullet pose at the start of the step (continuous collision)
    float sweepSquareMotion = 0; // a move longer than this (squared) is swept; 0 when not continuous
    btQuaternion heldRotation;  // with FreezeLocalRotationZ: the orientation at the start of the tick
};



struct JointRecord {
    Joint* joint = nullptr;
    std::uint64_t order = 0;
    bool dirty = true;
    bool framesValid = false;   // frames taken from the poses when the joint was first built
    bool errorLogged = false;
    BodyRecord* a = nullptr;    // connected body (null: the world)
    BodyRecord* b = nullptr;    // the joint's own body
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback;
    btTransform frameA, frameB;  // joint frame in each body's object frame (A: world when no body)
    float springForce = 0.0f;
};

// Motion state of kinematic bodies: Bullet reads the target pose from it each step.
struct KinematicState final : btMotionState {
    btTransform target = btTransform::getIdentity();
    void getWorldTransform(btTransform& out) const override { out = target; }
    void setWorldTransform(const btTransform&) override {}
};

// A query result before it is turned into a RaycastHit.
struct RawHit {
    ColliderRecord* record = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    float fraction = 0.0f;
    float distance = 0.0f;
    int triangle = -1;
};

struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
    const BodyRecord* ignoreBody = nullptr;      // a body's sweep never sees itself
    const ColliderRecord* ignoreCollider = nullptr;
    bool dynamicBodies = true;                   // false: only static colliders and kinematic bodies
};

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the running runtime (created on first use), or null when none exists yet.
    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    std::uint32_t serial() const { return serial_; }

    // EngineSystem.
    int order() const override { return 0; }
    void BeforePhysicsStep() override;
    void PhysicsStep(float dt) override;
    void BeforeUpdate() override;
    void Reset() override;

    // Component hooks.
    void RegisterCollider(Collider& collider);
    void UnregisterCollider(Collider& collider);
    void ColliderChanged(Collider& collider);       // shape, trigger flag or material
    void RegisterBody(RigidBody& body);
    void UnregisterBody(RigidBody& body);
    void BodyChanged(RigidBody& body);              // mass properties, kinematic, colliders: rebuild
    void RefreshBody(BodyRecord& body) { if (body.body) ApplyBodySettings(body); }  // damping, gravity, axes
    void WakeWheelBody(const WheelCollider& wheel);  // a wheel's torque or steering changed
    void RegisterJoint(Joint& joint);
    void UnregisterJoint(Joint& joint);
    void JointChanged(Joint& joint, bool rebuild);

    ColliderRecord* Record(const Collider& collider);
    BodyRecord* Record(const RigidBody& body);
    JointRecord* Record(const Joint& joint);

    // Brings Bullet in line with the components (cheap when nothing changed).
    void Flush();
    void SyncTransforms();
    bool autoSyncTransforms = false;
    int syncedFrame = -1;  // frame of the last sync made for a query

    // Settings.
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    float bounceThreshold = 2.0f;
    int defaultSolverIterations = 6;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    bool LayersCollide(int a, int b) const { return (collideMask_[a & 31] >> (b & 31)) & 1; }
    bool PairIgnored(const ColliderRecord& a, const ColliderRecord& b) const;

    // Queries (Flush first). Results are appended in the order described by Physics.h.
    bool RayFirst(const btVector3& from, const btVector3& to, const QueryFilter& filter, RawHit& hit);
    void RayAll(const btVector3& from, const btVector3& to, const QueryFilter& filter, std::vector<RawHit>& out);
    bool SweepFirst(const btConvexShape& shape, const btTransform& from, const btVector3& to, const QueryFilter& filter,
                    RawHit& hit);
    void SweepAll(const btConvexShape& shape, const btTransform& from, const btVector3& to, const QueryFilter& filter,
                  std::vector<RawHit>& out);
    // Colliders the shape overlaps; stops after `limit` when limit > 0.
    void Overlap(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                 std::vector<ColliderRecord*>& out, std::size_t limit = 0);
    // Bullet's contact test of one object against the world, with candidates from the grid and the body tree.
    void ContactTest(btCollisionObject& query, btCollisionWorld::ContactResultCallback& callback);
    bool RayOne(const ColliderRecord& record, const btVector3& from, const btVector3& to, RawHit& hit);
    void FillHit(const RawHit& raw, RaycastHit& hit) const;

    // Body state for components.
    btRigidBody* BulletBody(const RigidBody& body);
    // Object pose of a body (the Bullet pose with the centre-of-mass frame taken off).
    void BodyPose(const BodyRecord& record, Vector3& position, Quaternion& rotation) const;
    void TeleportBody(BodyRecord& record, const Vector3& position, const Quaternion& rotation);
    Bounds ColliderBounds(ColliderRecord& record);
    btTransform ColliderWorld(const ColliderRecord& record) const;

    // Character controllers.
    CollisionFlags MoveCharacter(CharacterController& controller, const Vector3& motion);

    // Joints.
    float HingeAngle(const Joint& joint);
    // Iterations for a joint between two bodies (-1: the world's), and a body that asks for others now.
    int JointIterations(const BodyRecord* a, const BodyRecord* b) const;
    void SolverIterationsChanged(const RigidBody& body);
    float HingeVelocity(const Joint& joint);

    btDiscreteDynamicsWorld& world() { return *world_; }
    int stepCount() const { return stepCount_; }

private:
    struct ContactSample {
        btVector3 point, normal, impulse;
        float separation;
    };
    struct PairKey {
        std::uint64_t a, b;  // registration orders, a < b
        friend bool operator<(const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    };
    struct PairState {
        Ref<Collider> a, b;  // a has the lower registration order
        Ref<RigidBody> bodyA, bodyB;
        bool trigger = false;
        bool seen = false;     // touched this step
        bool entered = false;  // the pair has begun (its enter call went out)
        bool asleep = false;   // neither side is awake this step
        std::vector<ContactSample> samples;  // from a's point of view (normals toward a)
        btVector3 relativeVelocity{0, 0, 0}; // b's velocity minus a's
    };

    void BuildWorld();
    void FlushColliders();
    void RebuildBroadphase();
    void FlushBodies();
    void FlushJoints();
    void ResolveAttachment(ColliderRecord& record);
    void BuildShape(ColliderRecord& record);
    void RemoveFromWorld(ColliderRecord& record);
    void PlaceCollider(ColliderRecord& record);
    void RebuildBody(BodyRecord& record);
    void ComputeMass(BodyRecord& record, btVector3& inertia);
    void ApplyBodySettings(BodyRecord& record);
    void AddBodyToWorld(BodyRecord& record);
    void RemoveBodyFromWorld(BodyRecord& record);
    void DetachChildren(BodyRecord& record);
    void RefreshFilters(btCollisionObject* object);
    void UpdateObjectFilter(BodyRecord& record);
    void UpdateMaterial(ColliderRecord& record);
    void SyncBeforeStep();
    void ApplyPending(float dt);
    // Before a step, per body: what interpolation, continuous collision and the solver's iterations need.
    void BeginStepMotion();
    void StepMotionOf(BodyRecord& body);
    void AfterStepPoses();
    void EndContinuousSweeps();
    void WriteBack();
    // Nearest hit on the grid meshes along from + (to - from) * t, t < best; updates best and hit.
    void RayGridMeshes(const btVector3& from, const btVector3& to, const QueryFilter& filter, float& best,
                       RawHit& hit, std::vector<RawHit>* all);
    // A convex shape moving from `from` to `to` without turning: the nearest hit into first, or every hit (one
    // per shape) into all.
    void Sweep(const btConvexShape& shape, const btTransform& from, const btVector3& to, const QueryFilter& filter,
               RawHit* first, std::vector<RawHit>* all);
    // visit(object) for every Bullet object whose bounds (grown by grow) the segment from -> to crosses within
    // `limit` (a fraction of it that the visitor may lower): static colliders from the grid, bodies from their tree.
    template <typename Visit>
    void ForEachObjectAlong(const btVector3& from, const btVector3& to, btScalar grow, const btScalar& limit,
                            Visit&& visit);
    template <typename Visit>
    void ForEachObjectOverlapping(const btVector3& lo, const btVector3& hi, Visit&& visit);
    // A static collider or trigger (or one a body carries) was placed: the query structures follow.
    void ObjectMoved(ColliderRecord& record);
    void StepWheels(float dt);
    void StepWheelsOfBody(BodyRecord& body, float dt);
    void StepSpringJoints(float dt);
    void StepCharacterJoints();
    void AfterJoints(float dt);
    enum class ContactPhase { Enter, Stay, Exit };
    struct ContactEvent {
        ContactPhase phase = ContactPhase::Stay;
        PairState pair;
    };
    // Whether a collider (or any collider of a Bullet object) has a behaviour that hears contacts; found once
    // per step.
    bool Listens(ColliderRecord& record);
    bool MayListen(btCollisionObject* object);
    bool MayListenNow(const btCollisionObject* object);
    void CollectContacts();
    void DispatchContacts();
    void QueueContactEvent(ContactPhase phase, const PairState& pair);
    void Deliver(const ContactEvent& event);
    template <typename Call>
    void DeliverTo(GameObject* go, const char* what, const Call& call);
    template <typename Call>
    void DeliverToSide(Collider& self, RigidBody* body, const char* what, const Call& call);
    void EndPairsOf(const ColliderRecord& record);
    void CapAngularVelocities();
    // Notes the orientation of bodies that hold their own roll, before a tick.
    void HoldLocalRotations();
    ColliderRecord* RecordOfPoint(const btCollisionObject* object, int index) const;
    btTransform ObjectFrame(const Transform& transform) const;

    static bool ChildPairFilter(const btCollisionShape* a, const btCollisionShape* b);
    static bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                             const btCollisionObjectWrapper* w1, int part1, int index1);
    static void TickCallback(btDynamicsWorld* world, btScalar dt);

    struct Filter;
    std::uint32_t serial_ = 0;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // slots; null when free
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<std::uint32_t> freeColliders_, freeBodies_, freeJoints_;
    struct MovingBody {
        int depth;
        std::size_t slot;
        BodyRecord* body;
    };
    std::vector<MovingBody> moving_;           // bodies whose pose is written back this step
    std::vector<BodyRecord*> sweeping_;        // bodies swept for continuous collision this step
    int interpolating_ = 0;                    // bodies drawn between steps
    std::vector<ColliderRecord*> gridMeshes_;  // static triangle meshes, in the order they entered
    StaticGrid statics_;                       // static colliders and triggers, for queries
    BodyTree movers_;                          // bodies and the triggers they carry, for queries
    std::vector<ColliderRecord*> dirtyColliders_;
    std::vector<BodyRecord*> dirtyBodies_;
    bool jointsDirty_ = false;
    bool anyDirty_ = false;
    std::uint64_t nextOrder_ = 1;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> collideMask_;
    std::unordered_set<std::uint64_t> ignoredPairs_;  // instance-id pairs

    std::map<PairKey, PairState> pairs_;
    std::vector<PairState> endedPairs_;  // pairs whose collider left the world: exit at the next dispatch
    std::vector<ContactEvent> events_;   // the step's calls (slots and their buffers kept between steps)
    std::size_t eventCount_ = 0;
    Collision collisionForA_, collisionForB_;
    std::vector<Ref<Behaviour>> deliverScratch_;
    int stepCount_ = 0;
    int rebuildBroadphaseIn_ = 0;  // steps until the broadphase tree is rebuilt (0: not planned)
    float stepDt_ = 0.02f;
    bool stepping_ = false;
};

// For the wheel model: plain Bullet vectors.
inline btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 Vec(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

}  // namespace Detail
}  // namespace Engine
