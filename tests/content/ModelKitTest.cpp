// The model kit: each part shape is a closed convex mesh of its size and volume, its collider matches what is
// drawn, equal parts share meshes and materials, and bad parts are clear errors.
#include "content/ContentRegistry.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/models/PartMeshes.h"

#include "tests/content/ModelRays.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Content::Models;
using Engine::Vector3;

namespace {

// Runs one table of part shapes, kShapes, through two tests: the first takes the mesh straight
// from PartMeshes::Get and measures it in its own space, the second builds the part under a turned
// holder with ModelBuilder and compares rays against mesh and collider. A row added to the table
// is therefore covered by both. The other tests build a few parts by hand and look at object
// identity, layers, triggers and error texts. The fixture supplies a kit with two palette colours,
// which the parts name as their material.
constexpr float kPi = Engine::Mathf::PI;

// One row of the table. Volume and collider tolerances are separate because a shape can be faceted
// exactly as computed and still have a collider that differs a little from it.
struct ShapeCase {
    const char* label;
    ModelPart part;
    float volume;           // of the faceted shape, or of the true one within `volumeTolerance`
    float volumeTolerance;  // share
    float colliderTolerance;  // metres between the drawn surface and the collider's
};

// Area of the regular polygon inscribed in a circle of radius r: one triangle of area r * r *
// sin(2 pi / n) / 2 for each of the n segments. The cylinder is compared with this and not with pi
// * r * r, so its tolerance can stay at 1e-4.
float Polygon(float r) { return 0.5f * PartMeshes::RoundSegments * std::sin(2 * kPi / PartMeshes::RoundSegments) * r * r; }

// Volume of a box whose edges and corners are rounded by r; s is the outer size, so r may be at
// most half the smallest side.
float RoundedBoxVolume(Vector3 s, float r) {
    const float a = s.x - 2 * r, b = s.y - 2 * r, c = s.z - 2 * r;
    // The inner box, a slab of thickness r on its six faces, twelve quarter cylinders that make
    // three whole ones, and eight corner pieces that make one ball. For 1.2 x 0.5 x 0.8 with r =
    // 0.1 the inner box is 1.0 x 0.3 x 0.6, and the sum is 0.18 + 0.216 + 0.0597 + 0.0042, about
    // 0.46 against 0.48 for the sharp box.
    return a * b * c + 2 * r * (a * b + b * c + a * c) + kPi * r * r * (a + b + c) + 4.0f / 3.0f * kPi * r * r * r;
}

const ShapeCase kShapes[] = {
    {"box", {.name = "Crate", .shape = PartShape::Box, .size = {1.2f, 0.5f, 0.8f}}, 0.48f, 1e-4f, 0.01f},
    {"rounded box", {.name = "Body", .shape = PartShape::RoundedBox, .size = {1.2f, 0.5f, 0.8f}, .radius = 0.1f},
     RoundedBoxVolume({1.2f, 0.5f, 0.8f}, 0.1f), 0.02f, 0.08f},
    // Hull colliders carry the physics world's 1 cm margin.
    {"wedge", {.name = "Cabin", .shape = PartShape::Wedge, .size = {1.0f, 0.5f, 2.0f}, .topFront = 0.5f, .topBack = 0.3f},
     0.8f, 1e-4f, 0.015f},
    {"ramp", {.name = "Ramp", .shape = PartShape::Wedge, .size = {1.0f, 0.5f, 2.0f}, .topFront = 2.0f}, 0.5f, 1e-4f, 0.015f},
    {"cylinder", {.name = "Wheel", .shape = PartShape::Cylinder, .size = {0.6f, 0.3f, 0.6f}}, Polygon(0.3f) * 0.3f, 1e-4f,
     0.015f},
    {"capsule", {.name = "Torso", .shape = PartShape::Capsule, .size = {0.4f, 1.2f, 0.4f}},
     kPi * 0.04f * 0.8f + 4.0f / 3.0f * kPi * 0.008f, 0.06f, 0.02f},
    {"sphere", {.name = "Ball", .shape = PartShape::Sphere, .size = {0.5f, 0.5f, 0.5f}}, 4.0f / 3.0f * kPi * 0.015625f, 0.06f,
     0.02f},
};

class ModelKit : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
    // Built with the fixture, before SetUp runs, so its construction can't count on registered
    // content.
    ModelBuilder kit{{{"Grey", {0.5f, 0.5f, 0.5f, 1}}, {"Red", {0.8f, 0.1f, 0.1f, 1}}}};
};

}  // namespace

TEST_F(ModelKit, EveryShapeIsAClosedOutwardFacingMeshOfItsSizeAndVolume) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.label);
        const Engine::Mesh& mesh = *PartMeshes::Get(c.part);
        const auto& v = mesh.vertices();
        const std::vector<int> tris = mesh.triangles();
        ASSERT_GT(tris.size(), 0u);
        // The average of the vertices lies inside a convex mesh, which makes it a reference point
        // for telling outwards from inwards.
        Vector3 inside = Vector3::zero;
        for (const Vector3& p : v) inside = inside + p;
        inside = inside / static_cast<float>(v.size());
        float volume = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3& a = v[static_cast<std::size_t>(tris[i])];
            const Vector3& b = v[static_cast<std::size_t>(tris[i + 1])];
            const Vector3& d = v[static_cast<std::size_t>(tris[i + 2])];
            const Vector3 face = Vector3::Cross(b - a, d - a);
            EXPECT_GT(Vector3::Dot(face, (a + b + d) / 3.0f - inside), 0.0f) << "triangle " << i / 3 << " faces inwards";
            // The winding and the stored normals are separate data; this catches normals that
            // point against their triangle.
            EXPECT_GT(Vector3::Dot(face, mesh.normals()[static_cast<std::size_t>(tris[i])]), 0.0f) << "normal " << i / 3;
            // Signed volume of the tetrahedron between the origin and the triangle. Over a closed
            // mesh the parts outside the shape cancel, so the sum is its volume; a gap or a
            // flipped triangle would shift it.
            volume += Vector3::Dot(a, Vector3::Cross(b, d)) / 6.0f;
        }
        EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance);
        const Vector3 extents = mesh.bounds().extents();
        EXPECT_NEAR(extents.x, c.part.size.x * 0.5f, 1e-4f);
        // A sphere takes its diameter from size.x alone.
        EXPECT_NEAR(extents.y, c.part.shape == PartShape::Sphere ? c.part.size.x * 0.5f : c.part.size.y * 0.5f, 1e-4f);
        EXPECT_NEAR(mesh.bounds().center().magnitude(), 0.0f, 1e-4f);
    }
}

TEST_F(ModelKit, EachShapesColliderMatchesWhatIsDrawn) {
    int index = 0;
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.label);
        Engine::GameObject* holder = CreateObject(std::string("Holder ") + c.label);
        // Holders stand 10 m apart and a ray ends 3 m beyond its part's centre, so no ray reaches
        // the neighbouring shape.
        holder->transform()->SetPosition({static_cast<float>(index++) * 10.0f, 5.0f, 0.0f});
        // The holder is tilted and the part is moved and turned inside it, so a collider that
        // ignored either transform would miss the drawn surface.
        holder->transform()->SetRotation(Engine::Quaternion::Euler(10.0f, 35.0f, -20.0f));
        ModelPart part = c.part;
        part.material = "Grey";
        part.collision = PartCollision::Solid;
        part.position = {0.1f, -0.2f, 0.3f};
        part.euler = {0.0f, 20.0f, 0.0f};
        Engine::GameObject* go = kit.AddPart(holder, part);
        ASSERT_NE(go->GetComponent<Engine::Collider>(), nullptr);
        const auto drawn = ModelRays::DrawnTriangles(go);
        const Vector3 centre = go->transform()->position();
        int compared = 0;
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    // The zero offset gives no direction; the other 26 are the faces, edges and
                    // corners of a cube around the part.
                    if (x == 0 && y == 0 && z == 0) continue;
                    // Negated, so that the ray starts outside and runs towards the centre.
                    const Vector3 dir = -Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)).normalized();
                    const Vector3 origin = centre - dir * 3.0f;
                    const auto seen = ModelRays::DrawnHit(drawn, origin, dir);
                    const auto felt = ModelRays::ColliderHit(origin, dir, 6.0f, -1);
                    ASSERT_TRUE(seen && felt) << x << y << z;
                    EXPECT_LE(ModelRays::SurfaceGap(*seen, *felt, dir), c.colliderTolerance) << "from " << x << y << z;
                    ++compared;
                }
        EXPECT_EQ(compared, 26);
    }
}

TEST_F(ModelKit, EqualPartsShareMeshesAndEqualColoursShareMaterials) {
    Engine::GameObject* root = CreateObject("Cart");
    const ModelPart wheel{.name = "Wheel", .shape = PartShape::Cylinder, .size = {0.5f, 0.2f, 0.5f}, .material = "Grey"};
    Engine::GameObject* a = kit.AddPart(root, wheel);
    Engine::GameObject* b = kit.AddPart(root, wheel);
    EXPECT_EQ(a->GetComponent<Engine::MeshFilter>()->sharedMesh(), b->GetComponent<Engine::MeshFilter>()->sharedMesh());
    ModelPart wider = wheel;
    wider.size.x = 0.6f;
    EXPECT_NE(PartMeshes::Get(wider), PartMeshes::Get(wheel));
    // Another builder with another slot name: sharing goes by colour and reaches across builders,
    // so a change to a returned material shows on every part that uses it.
    const ModelBuilder other({{"Stone", {0.5f, 0.5f, 0.5f, 1}}});
    EXPECT_EQ(other.MaterialFor("Stone"), kit.MaterialFor("Grey")) << "same colour, one material";
    EXPECT_NE(kit.MaterialFor("Red"), kit.MaterialFor("Grey"));
    // Parts take their parent's layer and stay unscaled; points are empty children.
    root->SetLayer(9);
    // Added after the layer is set, because the part has to pick it up from its parent on
    // creation. The scale stays one since the size is in the mesh's vertices.
    Engine::GameObject* c = kit.AddPart(root, wheel);
    EXPECT_EQ(c->layer(), 9);
    EXPECT_EQ(c->transform()->localScale(), Vector3::one);
    Engine::GameObject* muzzle = ModelBuilder::AddPoint(root, "Muzzle", {0, 0.1f, 0.6f});
    EXPECT_EQ(muzzle->components().size(), 1u) << "only its transform";
    EXPECT_EQ(root->transform()->Find("Muzzle"), muzzle->transform());
}

TEST_F(ModelKit, TriggerPartsAndStandAloneColliders) {
    Engine::GameObject* root = CreateObject("Pickup");
    ModelPart zone{.name = "Zone", .shape = PartShape::Sphere, .size = {2, 2, 2}, .material = "Red",
                   .collision = PartCollision::Trigger};
    EXPECT_TRUE(kit.AddPart(root, zone)->GetComponent<Engine::Collider>()->isTrigger());
    ModelPart cabin{.name = "Cabin", .shape = PartShape::Wedge, .size = {1, 1, 2}, .topFront = 0.5f};
    // Needs neither a kit nor a material, and makes the collider although the part leaves its
    // collision at the default.
    Engine::GameObject* hull = ModelBuilder::AddCollider(root, cabin);
    ASSERT_NE(hull->GetComponent<Engine::Collider>(), nullptr);
    EXPECT_FALSE(hull->GetComponent<Engine::Collider>()->isTrigger());
    EXPECT_EQ(hull->GetComponent<Engine::MeshRenderer>(), nullptr) << "a collider only";
}

TEST_F(ModelKit, BadPartsAreErrorsThatNameThem) {
    Engine::GameObject* root = CreateObject("Broken");
    // Returns the error's text, or "no error", which contains none of the quoted names looked for
    // below, so a part that is wrongly accepted fails the checks.
    auto message = [&](const ModelPart& part) {
        try {
            kit.AddPart(root, part);
        } catch (const Engine::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string slot = message({.name = "Lid", .material = "Gold"});
    EXPECT_NE(slot.find("\"Gold\""), std::string::npos) << slot;
    EXPECT_NE(slot.find("\"Grey\""), std::string::npos) << "lists the palette: " << slot;
    const std::string size = message({.name = "Flat", .size = {1, 0, 1}, .material = "Grey"});
    EXPECT_NE(size.find("\"Flat\""), std::string::npos) << size;
    // NaN compares false with everything, so a plain "size <= 0" test would let it through.
    const std::string nan = message({.name = "Ghost", .size = {1, std::nanf(""), 1}, .material = "Grey"});
    EXPECT_NE(nan.find("\"Ghost\""), std::string::npos) << nan;
    // All three bad parts went to the same root, so a child left behind by one of them would be
    // counted here.
    EXPECT_EQ(root->transform()->childCount(), 0) << "nothing half-made";
}
