/*
 * Simulates a crowd of small rigid bodies falling onto one static triangle mesh, using Bullet
 * directly. The constructor copies the mesh and sets up the world, AddBody then fills it, and Drop
 * throws a body again by its index, which is the order of adding. Step advances everything by a
 * single step, after which Bullet calls CapSpin to limit the spin. Bullet holds plain pointers to
 * the shapes, bodies and mesh arrays, so World owns them all and keeps them in place.
 */
#include "bench/peers/RawBulletCity.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace Peers {

// Member order matters: the dynamics world is built from the addresses of the four members above
// it, and members die in reverse order, so those four outlive it.
struct RawBulletCity::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btTriangleIndexVertexArray triangles;
    std::vector<float> xyz;
    std::vector<int> indices;
    std::unique_ptr<btBvhTriangleMeshShape> cityShape;
    std::unique_ptr<btCollisionObject> city;
    // Bullet takes half extents, so this is the 1 x 0.8 x 1.5 box.
    btBoxShape box{btVector3(0.5f, 0.4f, 0.75f)};
    btSphereShape ball{0.4f};
    // The second number is the distance between the cap centres: 0.8 plus two radii of 0.5 gives
    // 1.8 overall.
    btCapsuleShape capsule{0.5f, 0.8f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // Runs before any member is destroyed, so the world lets go of the bodies and the city while
    // they still exist.
    ~World() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(city.get());
    }
};

namespace {

// The spin cap the game's bodies have (7 rad/s), applied where the engine applies it.
void CapSpin(btDynamicsWorld* world, btScalar) {
    for (int i = 0; i < world->getNumCollisionObjects(); ++i) {
        btRigidBody* body = btRigidBody::upcast(world->getCollisionObjectArray()[i]);
        // upcast gives null for the city, which is a plain collision object and not a rigid body.
        if (!body || body->isStaticOrKinematicObject()) continue;
        const btVector3 w = body->getAngularVelocity();
        // 49 is 7 squared, so the root is taken only for bodies over the cap. A spin of 14 is
        // scaled by 7 / 14 and keeps its axis.
        if (w.length2() > 49.0f) body->setAngularVelocity(w * (7.0f / w.length()));
    }
}

}  // namespace

RawBulletCity::RawBulletCity(const std::vector<float>& xyz, const std::vector<int>& indices)
    : world_(std::make_unique<World>()) {
    World& w = *world_;
    w.xyz = xyz;
    w.indices = indices;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(w.indices.size() / 3);
    // Bullet stores this address and copies nothing, so it must point into World's own vectors,
    // which must not be resized afterwards.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(w.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(w.xyz.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(w.xyz.data());
    part.m_vertexStride = 3 * sizeof(float);
    w.triangles.addIndexedMesh(part, PHY_INTEGER);
    w.cityShape = std::make_unique<btBvhTriangleMeshShape>(&w.triangles, true, true);
    w.cityShape->setMargin(0.01f);
    w.city = std::make_unique<btCollisionObject>();
    w.city->setCollisionShape(w.cityShape.get());
    w.city->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    w.city->setFriction(1.0f);  // Bullet multiplies the two sides: 1 x 0.6 is the engine's averaged 0.6
    w.world.addCollisionObject(w.city.get());
    w.world.setGravity(btVector3(0, -9.81f, 0));
    // Bounds of sleeping bodies are not refreshed each step, so Drop updates them itself.
    w.world.setForceUpdateAllAabbs(false);
    w.world.getSolverInfo().m_numIterations = 10;
    // The final false asks for the call after each internal step, not before it.
    w.world.setInternalTickCallback(&CapSpin, nullptr, false);
    w.box.setMargin(0.04f);
}

RawBulletCity::~RawBulletCity() = default;

// Bodies of one kind share a single shape; mass and inertia belong to each body.
void RawBulletCity::AddBody(RawShape shape, float mass, float x, float y, float z) {
    World& w = *world_;
    btCollisionShape* s = shape == RawShape::Box ? static_cast<btCollisionShape*>(&w.box)
                          : shape == RawShape::Sphere ? static_cast<btCollisionShape*>(&w.ball)
                                                      : static_cast<btCollisionShape*>(&w.capsule);
    btVector3 inertia;
    s->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s, inertia);
    info.m_startWorldTransform.setOrigin(btVector3(x, y, z));
    info.m_friction = 0.6f;
    // Angular drag 0.05 per second, in Bullet's per-second form for 0.02 s steps.
    info.m_angularDamping = 1.0f - std::pow(1.0f - 0.05f * 0.02f, 1.0f / 0.02f);
    // A body may fall asleep only while both its linear and its angular speed stay under 0.1.
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.1f;
    auto body = std::make_unique<btRigidBody>(info);
    w.world.addRigidBody(body.get());
    // Moving the pointer leaves the body at the address the world was just given.
    w.bodies.push_back(std::move(body));
}

// Changes only the position and linear velocity; the body keeps its rotation and spin. i must be
// below the number of bodies added.
void RawBulletCity::Drop(int i, float x, float y, float z, float vx, float vy, float vz) {
    btRigidBody& body = *world_->bodies[static_cast<std::size_t>(i)];
    btTransform t = body.getWorldTransform();
    t.setOrigin(btVector3(x, y, z));
    body.setWorldTransform(t);
    // The interpolation pose is moved too, so no trace of the old place remains in it.
    body.setInterpolationWorldTransform(t);
    world_->world.updateSingleAabb(&body);
    body.setLinearVelocity(btVector3(vx, vy, vz));
    body.activate(true);
}

// Zero substeps puts Bullet in variable-step mode: one step of exactly dt, with no leftover time
// carried to the next call.
void RawBulletCity::Step(float dt) { world_->world.stepSimulation(dt, 0, dt); }

int RawBulletCity::awakeCount() const {
    int n = 0;
    for (const auto& b : world_->bodies) n += b->isActive() ? 1 : 0;
    return n;
}

}  // namespace Peers
