/*
 * Builds a walled square of floor far out along +z and works out the poses used on it. Everything
 * is measured from Middle(): Build puts its root there and lays the parts out as offsets, while
 * SpawnPoints and HeroPose return world poses that already include it. Build calls those two for
 * its own markers, so the marks on the floor and the poses handed to callers come from the same
 * sums.
 */
#include "content/scenes/ArenaScene.h"

#include "content/ProjectSettings.h"
#include "content/templates/models/ModelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
namespace M = Models;

constexpr int kSpawnPointCount = 8;
constexpr float kWallHeight = 4.0f;

const M::ModelBuilder& Kit() {
    static const M::ModelBuilder kit({{"Floor", {0.42f, 0.38f, 0.33f, 1}},
                                      {"Ring", {0.55f, 0.12f, 0.1f, 1}},
                                      {"Wall", {0.3f, 0.3f, 0.34f, 1}},
                                      {"Spawn", {0.2f, 0.6f, 0.2f, 1}}});
    return kit;
}

}  // namespace

Vector3 ArenaScene::Middle() { return {0.0f, 0.0f, 800.0f}; }

Vorbek::SpatialPoint ArenaScene::HeroPose() {
    Vorbek::SpatialPoint pose;
    pose.Point = Middle();
    return pose;
}

std::vector<Vorbek::SpatialPoint> ArenaScene::SpawnPoints() {
    std::vector<Vorbek::SpatialPoint> points;
    for (int i = 0; i < kSpawnPointCount; ++i) {
        // Sine goes to x and cosine to z, so point 0 lies due north and the rest follow clockwise
        // in steps of 45 degrees. Point 2 is at 90 degrees, 14 m east of the middle, and its yaw
        // of 90 + 180 = 270 turns it west, back to the middle.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSpawnPointCount;
        Vorbek::SpatialPoint point;
        point.Point = Middle() + Vector3(std::sin(angle) * kSpawnRing, kSpawnHeight, std::cos(angle) * kSpawnRing);
        point.Rotation = Engine::Quaternion::Euler(0.0f, angle * 180.0f / std::numbers::pi_v<float> + 180.0f, 0.0f);
        points.push_back(point);
    }
    return points;
}

// Inverting the floor's bit sets all the others, so the walls, on a layer of their own, count in
// the test.
int ArenaScene::SpawnMask() { return ~ProjectSettings::LayerMaskOf({"Terrain"}); }

void ArenaScene::Build() {
    GameObject* root = GameObject::Create("ArenaRoot");
    root->transform()->SetPosition(Middle());
    const float span = 2.0f * kHalfSize;

    GameObject* floor = GameObject::Create("Floor", root->transform());
    floor->SetLayer(ProjectSettings::Layer("Terrain"));
    // Half a metre thick and centred 0.25 down, which puts the top face at height 0.
    Kit().AddPart(floor, {.name = "Ground", .position = {0, -0.25f, 0}, .size = {span, 0.5f, span}, .material = "Floor",
                          .collision = M::PartCollision::Solid});
    Kit().AddPart(floor, {.name = "Ring", .shape = M::PartShape::Cylinder, .position = {0, 0.01f, 0},
                          .size = {2.0f * kSpawnRing, 0.02f, 2.0f * kSpawnRing}, .material = "Ring"});

    GameObject* walls = GameObject::Create("Walls", root->transform());
    walls->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    const float y = kWallHeight * 0.5f, t = 0.5f;
    // The north and south walls are longer by one thickness, 40.5 against 40, so they reach the
    // outer faces of the other two and leave no notch at the corners.
    Kit().AddPart(walls, {.name = "WallNorth", .position = {0, y, kHalfSize}, .size = {span + t, kWallHeight, t}, .material = "Wall",
                          .collision = M::PartCollision::Solid});
    Kit().AddPart(walls, {.name = "WallSouth", .position = {0, y, -kHalfSize}, .size = {span + t, kWallHeight, t}, .material = "Wall",
                          .collision = M::PartCollision::Solid});
    Kit().AddPart(walls, {.name = "WallEast", .position = {kHalfSize, y, 0}, .size = {t, kWallHeight, span}, .material = "Wall",
                          .collision = M::PartCollision::Solid});
    Kit().AddPart(walls, {.name = "WallWest", .position = {-kHalfSize, y, 0}, .size = {t, kWallHeight, span}, .material = "Wall",
                          .collision = M::PartCollision::Solid});

    // Where the zombies come from: a flat mark on the floor under each point.
    GameObject* spawns = GameObject::Create("SpawnPoints", root->transform());
    int number = 0;
    for (const Vorbek::SpatialPoint& point : SpawnPoints()) {
        GameObject* spot = GameObject::Create("SpawnPoint_" + std::to_string(number++), spawns->transform());
        // A world pose with Middle() already in it; taken as an offset from the root it would land
        // near z = 1600.
        spot->transform()->SetPositionAndRotation(point.Point, point.Rotation);
        // Takes the point's 0.5 m back off, so the mark sits at 0.02, just over the ring's 0.01.
        Kit().AddPart(spot, {.name = "Mark", .shape = M::PartShape::Cylinder, .position = {0, 0.02f - kSpawnHeight, 0},
                             .size = {1.6f, 0.02f, 1.6f}, .material = "Spawn"});
    }
    GameObject* hero = GameObject::Create("HeroPoint", root->transform());
    hero->transform()->SetPositionAndRotation(HeroPose().Point, HeroPose().Rotation);
}

}  // namespace Content
