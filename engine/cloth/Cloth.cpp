/*
 * Simulates cloth as one particle per mesh vertex, in world space, held together by distance links
 * and pushed out of sphere and capsule colliders. ClothSystem calls Simulate once a frame for each
 * cloth that is switched on; the first call runs Start, which builds the links and settles the
 * pins, and later ones turn the frame's time into fixed Substeps and end in WriteMesh. Reset puts
 * the particles back into the mesh's original shape, kept in rest_. The arrays pins_, pinFrom_ and
 * pinTo_ run in parallel, and an inverse mass of zero marks a pinned particle; ready_ says that
 * all of these are filled.
 */
#include "engine/cloth/Cloth.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Engine {
namespace {

constexpr int kIterations = 4;      // constraint passes a step
constexpr int kMostStepsAFrame = 8;  // a long frame drops the rest rather than falling further behind

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A sphere stays a sphere under uneven scale, so the largest axis decides: a scale of (1, 3, -2)
// gives 3.
float LargestScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

// The cloth system: steps every cloth that is switched on, after LateUpdate.
class ClothSystem final : public EngineSystem {
public:
    int order() const override { return 50; }
    void Add(Cloth* cloth) {
        // A cloth listed twice would be simulated twice in one frame.
        if (std::find(cloths_.begin(), cloths_.end(), cloth) == cloths_.end()) cloths_.push_back(cloth);
    }
    // Harmless for a cloth that is not listed, which matters because disable, destroy and the
    // destructor each call it.
    void Remove(Cloth* cloth) { std::erase(cloths_, cloth); }
    void AfterLateUpdate() override {
        if (cloths_.empty()) return;
        const float dt = Time::deltaTime();
        // A cloth's frame may switch others off: work from a snapshot of handles.
        snapshot_.assign(cloths_.begin(), cloths_.end());
        for (const Ref<Cloth>& ref : snapshot_) {
            Cloth* c = ref.Get();
            // Being alive is not enough: a cloth that an earlier one switched off this frame is no
            // longer in cloths_ and must not be stepped. One added during the loop is not in the
            // snapshot and waits for the next frame.
            if (c && std::find(cloths_.begin(), cloths_.end(), c) != cloths_.end())
                GuardedCall(c, "Cloth", [c, dt] { c->Simulate(dt); });
        }
    }

private:
    // Plain pointers that own nothing, so a cloth has to take itself out before it goes.
    std::vector<Cloth*> cloths_;
    // Kept as a member so that its storage is reused from frame to frame.
    std::vector<Ref<Cloth>> snapshot_;
};

// Null when no system exists; the callers only want to remove themselves and must not create one
// for that.
ClothSystem* FindSystem() { return Runtime::FindSystem<ClothSystem>(); }

bool InUnitRange(const Cloth& c, const char* what, float v) {
    // NaN and infinities fail here as well, and the setters then keep the old value.
    if (std::isfinite(v) && v >= 0.0f && v <= 1.0f) return true;
    Log::Error("Cloth on \"{}\": {} {} refused (must lie in 0 .. 1)", c.name(), what, v);
    return false;
}

}  // namespace

// Copies settings and pins but none of the simulation's state, so the copy goes through its own
// Start. Pins to the cloth's own object follow the copy's transform from then on, while pins to a
// bone stay on the same bone.
Cloth::Cloth(const Cloth& other)
    : Component(other),
      damping_(other.damping_),
      stretchingStiffness_(other.stretchingStiffness_),
      bendingStiffness_(other.bendingStiffness_),
      useGravity_(other.useGravity_),
      externalAcceleration_(other.externalAcceleration_),
      randomAcceleration_(other.randomAcceleration_),
      solverFrequency_(other.solverFrequency_),
      thickness_(other.thickness_),
      capsules_(other.capsules_),
      spheres_(other.spheres_),
      pins_(other.pins_) {}

Cloth::~Cloth() {
    if (ClothSystem* s = FindSystem()) s->Remove(this);
}

void Cloth::OnEngineEnable() {
    // Switched on again: start from the mesh's shape where everything stands now.
    if (ready_) Reset();
    Runtime::GetOrCreateSystem<ClothSystem>().Add(this);
}

void Cloth::OnEngineDisable() {
    if (ClothSystem* s = FindSystem()) s->Remove(this);
}

void Cloth::OnEngineDestroy() {
    if (ClothSystem* s = FindSystem()) s->Remove(this);
}

// --- settings ---------------------------------------------------------------------------------------------------

void Cloth::SetDamping(float damping) {
    if (InUnitRange(*this, "damping", damping)) damping_ = damping;
}
void Cloth::SetStretchingStiffness(float stiffness) {
    if (InUnitRange(*this, "stretchingStiffness", stiffness)) stretchingStiffness_ = stiffness;
}
void Cloth::SetBendingStiffness(float stiffness) {
    if (InUnitRange(*this, "bendingStiffness", stiffness)) bendingStiffness_ = stiffness;
}

namespace {
void SetFinite(const Cloth& c, const char* what, Vector3& field, const Vector3& value) {
    if (Finite(value))
        field = value;
    else
        Log::Error("Cloth on \"{}\": {} {} is not finite; refused", c.name(), what, value.ToString());
}
}  // namespace

void Cloth::SetExternalAcceleration(const Vector3& acceleration) {
    SetFinite(*this, "externalAcceleration", externalAcceleration_, acceleration);
}
void Cloth::SetRandomAcceleration(const Vector3& acceleration) {
    SetFinite(*this, "randomAcceleration", randomAcceleration_, acceleration);
}

void Cloth::SetSolverFrequency(float frequency) {
    // These bounds keep a step between 1/480 s and 1/30 s. Together with the cap on steps a frame
    // they decide how much of a long frame is simulated: eight steps cover about 267 ms at 30 Hz
    // and about 17 ms at 480 Hz.
    if (!std::isfinite(frequency) || frequency < 30.0f || frequency > 480.0f) {
        Log::Error("Cloth on \"{}\": solverFrequency {} refused (30 .. 480)", name(), frequency);
        return;
    }
    solverFrequency_ = frequency;
}

void Cloth::SetThickness(float thickness) {
    if (!std::isfinite(thickness) || thickness < 0.0f) {
        Log::Error("Cloth on \"{}\": thickness {} refused", name(), thickness);
        return;
    }
    thickness_ = thickness;
}

// --- pins -------------------------------------------------------------------------------------------------------

bool Cloth::Pin(int vertex, Transform* bone) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Before the start there are no particles yet, so the shared mesh supplies the range; without
    // a mesh the count is 0 and each pin is refused.
    const int count = ready_ ? static_cast<int>(rest_.size())
                             : (filter && filter->sharedMesh() ? filter->sharedMesh()->vertexCount() : 0);
    if (vertex < 0 || vertex >= count) {
        Log::Error("Cloth on \"{}\": no vertex {} to pin ({} vertices)", name(), vertex, count);
        return false;
    }
    // A vertex carries at most one pin, so pinning again replaces the old one. This has to come
    // before the mass is set below, because Unpin makes the vertex free.
    Unpin(vertex);
    PinRecord pin;
    pin.vertex = vertex;
    pin.bone = bone;
    // Recorded apart from the bone, since a bone that has since gone would otherwise look the same
    // as none given.
    pin.ownObject = bone == nullptr;
    if (ready_) {
        const Transform& at = bone ? *bone : *transform();
        // Taken from the vertex's place in the mesh's original shape, not from where the
        // simulation has moved it, and stored in the bone's space so that it follows the bone.
        pin.local = at.InverseTransformPoint(transform()->TransformPoint(rest_[static_cast<std::size_t>(vertex)]));
        inverseMass_[static_cast<std::size_t>(vertex)] = 0.0f;
    } else {
        // NaN marks the place as not yet known; Start looks for it and fills it in.
        pin.local = Vector3(NAN, NAN, NAN);  // taken when the cloth starts
    }
    pins_.push_back(pin);
    if (ready_) {
        pinFrom_.resize(pins_.size());
        pinTo_.resize(pins_.size());
        // Start and end of the sweep are the same point, so the first steps do not pull the vertex
        // across from somewhere else.
        pinFrom_.back() = pinTo_.back() = PinTarget(pins_.back());
    }
    return true;
}

void Cloth::Unpin(int vertex) {
    for (std::size_t i = 0; i < pins_.size(); ++i) {
        if (pins_[i].vertex != vertex) continue;
        // All three arrays must lose the same index, or later pins would be driven by another
        // pin's targets.
        pins_.erase(pins_.begin() + static_cast<std::ptrdiff_t>(i));
        if (ready_) {
            pinFrom_.erase(pinFrom_.begin() + static_cast<std::ptrdiff_t>(i));
            pinTo_.erase(pinTo_.begin() + static_cast<std::ptrdiff_t>(i));
            inverseMass_[static_cast<std::size_t>(vertex)] = 1.0f;
        }
        return;
    }
}

bool Cloth::IsPinned(int vertex) const {
    return std::any_of(pins_.begin(), pins_.end(), [vertex](const PinRecord& p) { return p.vertex == vertex; });
}

Vector3 Cloth::PinTarget(const PinRecord& pin) const {
    const Transform* at = pin.ownObject ? transform() : pin.bone.Get();
    if (!at) at = transform();  // the bone is gone: hold on to the object
    return at->TransformPoint(pin.local);
}

// --- start and reset ----------------------------------------------------------------------------------------------

bool Cloth::Start() {
    // Simulate comes here each frame until the cloth is ready; this keeps a refused cloth from
    // logging its error again each time.
    if (refused_) return false;
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) {
        refused_ = true;
        Log::Error("Cloth on \"{}\": no mesh with vertices to make a cloth of (zero particles); it does nothing",
                   name());
        return false;
    }
    mesh_ = filter->mesh();  // its own copy: other objects drawing the same mesh keep it still
    // WriteMesh overwrites the mesh's vertices every frame, so the original shape has to be kept
    // here for Reset and Pin.
    rest_ = mesh_->vertices();
    for (const Vector3& v : rest_) {
        // One such vertex would spread through the links to its neighbours.
        if (!Finite(v)) {
            refused_ = true;
            Log::Error("Cloth on \"{}\": its mesh has a vertex that is not finite; it does nothing", name());
            return false;
        }
    }
    // Links: every edge keeps its length; across every edge two triangles share, the far corners keep theirs.
    links_.clear();
    const std::vector<int> triangles = mesh_->triangles();
    // The key holds the smaller index first, so two triangles that run along an edge in opposite
    // directions meet in one entry. Triangles (0, 1, 2) and (1, 3, 2) share the edge {1, 2}, whose
    // far corners are 0 and 3.
    std::map<std::pair<int, int>, std::vector<int>> across;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int v[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        for (int e = 0; e < 3; ++e) {
            const int a = v[e], b = v[(e + 1) % 3];
            across[{std::min(a, b), std::max(a, b)}].push_back(v[(e + 2) % 3]);
        }
    }
    auto rest = [&](int a, int b) {
        return (rest_[static_cast<std::size_t>(a)] - rest_[static_cast<std::size_t>(b)]).magnitude();
    };
    for (const auto& [edge, far] : across) links_.push_back({edge.first, edge.second, rest(edge.first, edge.second), false});
    for (const auto& [edge, far] : across) {
        // No bend link for a border edge (one far corner), an edge of three or more triangles, two
        // triangles on the same corners, or far corners that an edge already joins. In the example
        // above, 0 and 3 pass, giving five edge links and one bend link.
        if (far.size() != 2 || far[0] == far[1] || across.count({std::min(far[0], far[1]), std::max(far[0], far[1])}))
            continue;
        links_.push_back({far[0], far[1], rest(far[0], far[1]), true});
    }
    // Pins set before the start take their place on the bone from the mesh's shape now.
    for (PinRecord& pin : pins_) {
        if (pin.vertex >= static_cast<int>(rest_.size())) continue;
        if (std::isnan(pin.local.x)) {
            const Transform& at = pin.ownObject || !pin.bone ? *transform() : *pin.bone.Get();
            pin.local = at.InverseTransformPoint(transform()->TransformPoint(rest_[static_cast<std::size_t>(pin.vertex)]));
        }
    }
    // A mesh exchanged after the pin was accepted may have fewer vertices, and such a pin would
    // index past the particle arrays. Done before Reset, which sizes the pin arrays by what is
    // left.
    std::erase_if(pins_, [&](const PinRecord& p) { return p.vertex >= static_cast<int>(rest_.size()); });
    ready_ = true;
    Reset();
    return true;
}

void Cloth::Reset() {
    const std::size_t n = rest_.size();
    position_.resize(n);
    for (std::size_t i = 0; i < n; ++i) position_[i] = transform()->TransformPoint(rest_[i]);
    // All particles are made free first, then the pinned ones are fixed again below.
    inverseMass_.assign(n, 1.0f);
    pinFrom_.resize(pins_.size());
    pinTo_.resize(pins_.size());
    for (std::size_t p = 0; p < pins_.size(); ++p) {
        const auto v = static_cast<std::size_t>(pins_[p].vertex);
        inverseMass_[v] = 0.0f;
        pinFrom_[p] = pinTo_[p] = position_[v] = PinTarget(pins_[p]);
    }
    // Speed is the difference between the two positions, so equal arrays mean that the cloth
    // starts at rest.
    previous_ = position_;
    carried_ = 0.0f;
}

void Cloth::ClearTransformMotion() {
    // This is a full restart: the cloth appears in its original shape at the transform's present
    // place and loses its folds as well as its motion.
    if (ready_) Reset();
}

// --- simulation ---------------------------------------------------------------------------------------------------

void Cloth::Simulate(float dt) {
    if (!ready_ && !Start()) return;
    if (!(dt > 0.0f)) return;  // paused: the cloth holds still
    for (std::size_t p = 0; p < pins_.size(); ++p) {
        // Last frame's target becomes the start of the sweep, so a bone's motion is spread over
        // the steps instead of jerking the cloth in one.
        pinFrom_[p] = pinTo_[p];
        pinTo_[p] = PinTarget(pins_[p]);
    }
    const float h = 1.0f / solverFrequency_;
    carried_ += dt;
    // The remainder is carried over, so cloth time keeps up with game time on average. At 120 Hz,
    // frames of 0.02 s hold 2.4 steps each and run 2, 2 and then 3 of them.
    int steps = static_cast<int>(carried_ / h);
    carried_ -= static_cast<float>(steps) * h;
    // At 120 Hz a frame of 0.1 s asks for 12 steps, gets 8 and loses the rest, including the
    // carried remainder.
    if (steps > kMostStepsAFrame) {
        steps = kMostStepsAFrame;
        carried_ = 0.0f;
    }
    // The colliders are placed once and stand still for all steps of the frame.
    if (steps > 0) PlaceColliders();
    // The fraction ends at exactly 1, so the last step puts the pins on this frame's targets:
    // three steps give 1/3, 2/3 and 1.
    for (int s = 0; s < steps; ++s) Substep(h, static_cast<float>(s + 1) / static_cast<float>(steps));
    if (steps == 0) {
        // No step this frame: pinned vertices still follow their bones.
        for (std::size_t p = 0; p < pins_.size(); ++p) position_[static_cast<std::size_t>(pins_[p].vertex)] = pinTo_[p];
    }
    // Checked before the mesh is written, so that no NaN or infinity reaches it.
    for (const Vector3& p : position_) {
        if (!Finite(p)) {
            Log::Error("Cloth on \"{}\": the simulation went out of bounds; started again from the mesh", name());
            Reset();
            break;
        }
    }
    WriteMesh();
}

void Cloth::Substep(float h, float along) {
    // Damping is the share of speed lost per second, whatever the solver frequency: at 0.5 and 120
    // Hz a step keeps about 0.9942, and 120 steps keep one half. The cap keeps the base above
    // zero, so even a damping of 1 leaves some motion.
    const float keep = std::pow(1.0f - std::min(damping_, 0.999999f), h);
    Vector3 acceleration = externalAcceleration_;
    if (useGravity_) acceleration += Physics::gravity();
    // The gust is drawn once a step and is the same for all particles; with no random acceleration
    // set, no numbers are drawn.
    if (randomAcceleration_.sqrMagnitude() > 0.0f) {
        acceleration += Vector3(randomAcceleration_.x * gusts_.Range(-1.0f, 1.0f),
                                randomAcceleration_.y * gusts_.Range(-1.0f, 1.0f),
                                randomAcceleration_.z * gusts_.Range(-1.0f, 1.0f));
    }
    // Acceleration enters directly as a displacement: 10 m/s² at 100 Hz moves a particle 0.001 m a
    // step.
    const Vector3 push = acceleration * (h * h);
    for (std::size_t i = 0; i < position_.size(); ++i) {
        const Vector3 p = position_[i];
        if (inverseMass_[i] > 0.0f) position_[i] += (p - previous_[i]) * keep + push;
        // Recorded for pinned particles too, so that one let go later has a previous position to
        // take its speed from. Collide also reads it to see where a particle came from.
        previous_[i] = p;
    }
    // Pins move before the links are solved, so the links pull the neighbours towards the new
    // place within this step.
    for (std::size_t p = 0; p < pins_.size(); ++p)
        position_[static_cast<std::size_t>(pins_[p].vertex)] = Vector3::Lerp(pinFrom_[p], pinTo_[p], along);
    for (int pass = 0; pass < kIterations; ++pass) {
        // Links are solved one after another, each seeing the corrections before it. Stiffness
        // acts in each pass, so a lone link at 0.5 has removed about 94% of its error after four
        // passes.
        for (const Link& link : links_) {
            const auto a = static_cast<std::size_t>(link.a), b = static_cast<std::size_t>(link.b);
            const float wa = inverseMass_[a], wb = inverseMass_[b];
            // Two pinned ends cannot move, and going on would divide by zero.
            if (wa + wb <= 0.0f) continue;
            const Vector3 d = position_[b] - position_[a];
            const float length = d.magnitude();
            if (length < 1e-9f) continue;
            const float stiffness = link.bend ? bendingStiffness_ : stretchingStiffness_;
            // The correction is shared by inverse mass. A link of length 1.2 and rest 1.0 at
            // stiffness 1 moves two free ends by 0.1 each; if one end is pinned, the other moves
            // the full 0.2.
            const Vector3 fix = d * ((length - link.rest) / (length * (wa + wb)) * stiffness);
            position_[a] += fix * wa;
            position_[b] -= fix * wb;
        }
        // Collisions come after the links in each pass, so links cannot leave a particle inside a
        // collider unchecked at the end of the step.
        if (solids_.empty()) continue;
        for (std::size_t i = 0; i < position_.size(); ++i)
            if (inverseMass_[i] > 0.0f) Collide(i);
    }
}

// Where the colliders stand this frame: a core segment (a point for a sphere) and a radius grown by the thickness.
void Cloth::PlaceColliders() {
    solids_.clear();
    for (const Ref<SphereCollider>& ref : spheres_) {
        const SphereCollider* s = ref.Get();
        if (!s || !s->enabled() || !s->gameObject()->activeInHierarchy()) continue;
        const Transform& t = *s->transform();
        const Vector3 c = t.TransformPoint(s->center());
        // The zero axis and half length shrink the core to the centre, so Collide handles spheres
        // and capsules with the same arithmetic.
        solids_.push_back({c, Vector3::zero, 0.0f, std::abs(s->radius()) * LargestScale(t) + thickness_});
    }
    for (const Ref<CapsuleCollider>& ref : capsules_) {
        const CapsuleCollider* cap = ref.Get();
        if (!cap || !cap->enabled() || !cap->gameObject()->activeInHierarchy()) continue;
        const Transform& t = *cap->transform();
        const Vector3 scale = t.lossyScale();
        const int axis = cap->direction();
        const float along = std::abs(axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z);
        // The radius follows the larger of the two scales across the capsule's axis, while the
        // height follows the scale along it.
        const float side = axis == 0   ? std::max(std::abs(scale.y), std::abs(scale.z))
                           : axis == 1 ? std::max(std::abs(scale.x), std::abs(scale.z))
                                       : std::max(std::abs(scale.x), std::abs(scale.y));
        const float radius = std::abs(cap->radius()) * side;
        Vector3 dir;
        dir[axis] = 1.0f;
        // The height includes both round ends, so the core is what remains: height 2 and radius
        // 0.5 give a half length of 0.5. A height of 0.8 would give a negative one and becomes a
        // sphere.
        solids_.push_back({t.TransformPoint(cap->center()), t.TransformDirection(dir),
                           std::max(0.0f, std::abs(cap->height()) * along * 0.5f - radius), radius + thickness_});
    }
}

// Keeps particle i out of the colliders. A particle that went right through a collider's core this step is put
// back on the side it came from.
void Cloth::Collide(std::size_t i) {
    Vector3& p = position_[i];
    const Vector3& before = previous_[i];
    for (const Solid& s : solids_) {
        // The nearest point on the core segment, found by clamping the distance along the axis to
        // its ends.
        const Vector3 core = s.centre + s.axis * std::clamp(Vector3::Dot(p - s.centre, s.axis), -s.half, s.half);
        const Vector3 away = p - core;
        const float distance2 = away.sqrMagnitude();
        if (distance2 >= s.radius * s.radius) continue;
        const Vector3 coreBefore =
            s.centre + s.axis * std::clamp(Vector3::Dot(before - s.centre, s.axis), -s.half, s.half);
        const Vector3 cameFrom = before - coreBefore;
        Vector3 normal;
        // Take a sphere of radius 1 at the origin and a particle going from x = -1.5 to x = 0.5.
        // The dot product is -0.75, so it goes back to x = -1; the plain way out would put it
        // through to x = 1.
        if (cameFrom.sqrMagnitude() >= s.radius * s.radius && Vector3::Dot(away, cameFrom) < 0.0f)
            normal = cameFrom.normalized();  // passed the middle: back out where it went in
        else if (distance2 > 1e-12f)
            normal = away / std::sqrt(distance2);
        else
            normal = cameFrom.sqrMagnitude() > 1e-12f ? cameFrom.normalized() : Vector3::up;
        // Only the position changes, not previous_, so the push also counts as speed in the next
        // step.
        p = core + normal * s.radius;
    }
}

void Cloth::WriteMesh() {
    localScratch_.resize(position_.size());
    // Particles live in world space, so moving the object does not drag the free ones along; only
    // this conversion brings them back into the mesh's space.
    const Matrix4x4& toLocal = transform()->worldToLocalMatrix();
    for (std::size_t i = 0; i < position_.size(); ++i) localScratch_[i] = toLocal.MultiplyPoint3x4(position_[i]);
    // The vertices go first, as normals and bounds are worked out from them.
    mesh_->SetVertices(localScratch_);
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
}

// --- grid -----------------------------------------------------------------------------------------------------------

std::shared_ptr<Mesh> Cloth::Grid(int columns, int rows, float width, float height) {
    auto mesh = Mesh::Create();
    mesh->SetName("ClothGrid");
    // The negated comparisons refuse NaN sizes too, and at least two columns and rows keep the
    // divisions below from being by zero. The caller still gets a mesh, but one without vertices,
    // which Start refuses.
    if (columns < 2 || rows < 2 || !(width > 0.0f) || !(height > 0.0f)) {
        Log::Error("Cloth grid of {} x {} vertices, {} x {} m refused (at least 2 x 2, positive size)", columns, rows,
                   width, height);
        return mesh;
    }
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns - 1);
            const float v = static_cast<float>(r) / static_cast<float>(rows - 1);
            // The grid hangs down from y = 0 and is centred on x. Row 0 is the top edge, so
            // vertices 0 to columns - 1 are the ones to pin for a curtain. With 3 x 2 vertices,
            // width 2 and height 1, vertex 4 lies at (0, -1, 0).
            vertices.emplace_back((u - 0.5f) * width, -v * height, 0.0f);
            uv.emplace_back(u, 1.0f - v);
        }
    }
    std::vector<int> triangles;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            // The four corners of a cell: a and b on the upper row, d and e below them. With three
            // columns, the second cell has 1, 2, 4 and 5 and gives triangles (1, 2, 4) and (2, 5,
            // 4); Start later joins 1 and 5 by a bend link.
            const int a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
            // Clockwise seen from -Z.
            triangles.insert(triangles.end(), {a, b, d, b, e, d});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Engine
