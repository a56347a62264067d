/*
 * Turns an outline file into a mesh by giving a generator object one child per corner and running
 * a named builder on it. RunZoneMesh drives it all: parse and check the outline, find the builder,
 * build, then write the JSON and OBJ. In watch mode it stays in a loop where a changed file only
 * moves the corner children; the generator rebuilds by itself, and a new mesh on the filter is
 * what triggers the next write. ToolError carries each refusal, and the watch loop catches those
 * that come from a half-saved or mistaken file.
 */
#include "app/gametools/ZoneMeshCommand.h"

#include "app/gametools/MeshFiles.h"
#include "app/gametools/ToolError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gizmos.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/tools/zonemesh/SimpleMeshGenerator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

namespace GameTools {

using Game::Tools::SimpleMeshGenerator;

namespace {

// One child object is made per corner, so this also caps the objects an outline can create.
constexpr std::size_t kMaxCorners = 1024;

using Builder = std::function<void(SimpleMeshGenerator&)>;

// The table is built once and lives as long as the program, so FindBuilder can hand out references
// into it. Its order is the order in the help text and in the unknown-builder message; a new
// builder needs only a row here.
const std::vector<std::pair<std::string, Builder>>& Builders() {
    // The commands, and the single builders on the children's points as they stand.
    const auto direct = [](void (SimpleMeshGenerator::*build)()) {
        // Wraps a bare builder method with the preparation it relies on: points are read from the
        // children, with or without the centre point, and sorted before the triangles are made.
        // Fewer than three children leave the generator untouched.
        return [build](SimpleMeshGenerator& g) {
            if (g.transform()->childCount() < 3) return;
            g.addExtraVertInCenter ? g.setPoints2() : g.setPoints_default();
            if (g.autoSortClockwise) g.sortPointsClockwise();
            (g.*build)();
        };
    };
    static const std::vector<std::pair<std::string, Builder>> builders{
        {"generateMesh", [](SimpleMeshGenerator& g) { g.generateMesh(); }},
        {"generateMeshEarClipping", [](SimpleMeshGenerator& g) { g.generateMeshEarClipping(); }},
        {"generateMeshWithCenterConnect", [](SimpleMeshGenerator& g) { g.generateMeshWithCenterConnect(); }},
        {"method5_earClippingO2", direct(&SimpleMeshGenerator::method5_earClippingO2)},
        {"method3_furtherEdges", direct(&SimpleMeshGenerator::method3_furtherEdges)},
        {"method4_furtherEdges", direct(&SimpleMeshGenerator::method4_furtherEdges)},
        {"method5_earClippingOld", direct(&SimpleMeshGenerator::method5_earClippingOld)},
    };
    return builders;
}

const Builder& FindBuilder(const std::string& name) {
    // The match is exact, so case matters.
    for (const auto& [n, b] : Builders())
        if (n == name) return b;
    std::string known;
    for (const auto& [n, b] : Builders()) known += (known.empty() ? "" : ", ") + n;
    throw ToolError(fmt::format("unknown builder \"{}\"; the builders are {}", name, known));
}

// The outline's name becomes the stem of the output files, so only characters that cannot form a
// path get through: "Zone_A-2" passes, while "a/b", "zone.1" and an empty name fail. The cast is
// needed because isalnum is undefined for negative char values.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 100) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The generator's object, one child per corner, in the tool's own scene.
SimpleMeshGenerator* BuildZone(const ZoneOutline& outline, const ZoneMeshOptions& options) {
    Engine::GameObject* zone = Engine::GameObject::Create(outline.name);
    for (std::size_t i = 0; i < outline.corners.size(); ++i)
        Engine::GameObject::Create(fmt::format("p{}", i), zone->transform())->transform()->SetLocalPosition(outline.corners[i]);
    auto* g = zone->AddComponent<SimpleMeshGenerator>();
    // The options must be in place before a builder runs, since they decide which points it gets.
    g->addExtraVertInCenter = options.center;
    g->autoSortClockwise = options.sort;
    return g;
}

// Moves the corner children to a changed outline (adding or removing children as the count changed).
void ApplyOutline(Engine::GameObject& zone, const ZoneOutline& outline) {
    Engine::Transform* t = zone.transform();
    // Children go from the end, so the remaining ones keep their index and still match their
    // corners: going from 6 to 4 removes p5, then p4. The removal has to be immediate, as the loop
    // counts the children again each round.
    while (t->childCount() > static_cast<int>(outline.corners.size()))
        Engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    // The next name comes from the current count, so a zone with p0 to p3 gains p4.
    while (t->childCount() < static_cast<int>(outline.corners.size()))
        Engine::GameObject::Create(fmt::format("p{}", t->childCount()), t);
    for (std::size_t i = 0; i < outline.corners.size(); ++i) {
        Engine::Transform* c = t->GetChild(static_cast<int>(i));
        // Corners that did not move are not written at all.
        if (c->localPosition() != outline.corners[i]) c->SetLocalPosition(outline.corners[i]);
    }
}

void WriteMesh(Engine::GameObject& zone, const OutputFolder& out) {
    auto* filter = zone.GetComponent<Engine::MeshFilter>();
    // Checked before the first write, so a builder that made nothing leaves no files behind.
    if (!filter || !filter->sharedMesh()) throw ToolError(fmt::format("the builder made no mesh for \"{}\"", zone.name()));
    const Engine::Mesh& mesh = *filter->sharedMesh();
    const auto json = out.Write(zone.name() + ".mesh.json", MeshResourceJson(mesh, zone.name(), SimpleMeshGenerator::kMaterialResource));
    const auto obj = out.Write(zone.name() + ".obj", MeshObj(mesh, zone.name()));
    // The triangle list is flat, three indices each: 12 indices are 4 triangles.
    fmt::print("zonemesh: {} vertices, {} triangles -> {}, {}\n", mesh.vertexCount(), mesh.triangles().size() / 3,
               json.string(), obj.string());
}

// Lists what is left on the object, which is how the effect of finalizing can be seen.
void PrintObject(Engine::GameObject& zone) {
    std::string components;
    for (Engine::Component* c : zone.GetComponents<Engine::Component>())
        components += (components.empty() ? "" : ", ") + std::string(c->typeName());
    fmt::print("zonemesh: \"{}\": {} children; {}\n", zone.name(), zone.transform()->childCount(), components);
}

// Reads the whole file unchanged, so the watch loop can compare texts exactly. A file that cannot
// be opened is a ToolError, which that loop takes as a reason to try again.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError(fmt::format("cannot read the outline \"{}\"", path));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::vector<std::string> ZoneMeshBuilders() {
    std::vector<std::string> names;
    for (const auto& [n, b] : Builders()) names.push_back(n);
    return names;
}

// Stops at the first fault, so a caller gets either a complete outline or an exception. The source
// is used only to name the outline in messages.
ZoneOutline ParseZoneOutline(const std::string& text, const std::string& source) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ToolError(fmt::format("the outline \"{}\" is not valid JSON: {}", source, e.what()));
    }
    if (!j.is_object()) throw ToolError(fmt::format("the outline \"{}\" must be an object with \"name\" and \"corners\"", source));
    ZoneOutline outline;
    // The presence test has to come first: indexing a missing key of a non-const JSON object would
    // add it as null.
    if (!j.contains("name") || !j["name"].is_string() || !PlainName(j["name"].get<std::string>()))
        throw ToolError(fmt::format("the outline \"{}\" needs a \"name\" of letters, digits, '_' or '-'", source));
    outline.name = j["name"].get<std::string>();
    if (!j.contains("corners") || !j["corners"].is_array())
        throw ToolError(fmt::format("the outline \"{}\" needs a \"corners\" array", source));
    const auto& corners = j["corners"];
    if (corners.size() < 3 || corners.size() > kMaxCorners)
        throw ToolError(fmt::format("the outline \"{}\" has {} corners; an outline has 3 to {}", source, corners.size(), kMaxCorners));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& c = corners[i];
        // Only makes the error; the callers throw it. It quotes the corner as it stands in the
        // file.
        const auto bad = [&] {
            return ToolError(fmt::format("corner {} of the outline \"{}\" must be [x, z] or [x, y, z] of finite numbers, not {}",
                                         i, source, c.dump()));
        };
        if (!c.is_array() || (c.size() != 2 && c.size() != 3)) throw bad();
        std::vector<float> v;
        for (const auto& n : c) {
            if (!n.is_number()) throw bad();
            const double d = n.get<double>();
            // Tested as a double, before narrowing to float. Magnitudes up to and including 1e7
            // are accepted.
            if (!std::isfinite(d) || std::abs(d) > 1e7) throw bad();
            v.push_back(static_cast<float>(d));
        }
        // Two numbers lie on the ground: [3, 5] becomes (3, 0, 5), while [3, 1, 5] is taken as it
        // is.
        outline.corners.push_back(v.size() == 2 ? Engine::Vector3(v[0], 0, v[1]) : Engine::Vector3(v[0], v[1], v[2]));
    }
    return outline;
}

ZoneOutline ReadZoneOutline(const std::string& path) { return ParseZoneOutline(ReadFile(path), path); }

int RunZoneMesh(const ZoneMeshOptions& options, const OutputFolder& out) {
    // Everything is checked before anything is written.
    ZoneOutline outline = ReadZoneOutline(options.outline);
    const Builder& build = FindBuilder(options.builder);
    // The result is dropped; the call is here so that an output path the folder refuses ends the
    // run before any building.
    out.Resolve(outline.name + ".mesh.json");

    // Made active first, so the objects built next land in this scene and not in another.
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("ZoneMeshTool"));
    SimpleMeshGenerator* g = BuildZone(outline, options);
    // Held separately from the generator because finalizing is meant to leave only the mesh
    // object; after that step the code uses the zone and no longer touches g.
    Engine::Ref<Engine::GameObject> zone(g->gameObject());
    build(*g);
    if (!options.watch) {
        // Finalizing comes before writing, so the files and the printed summary describe the
        // finished object.
        if (options.finalize) g->finalizeMesh();
        WriteMesh(*zone, out);
        PrintObject(*zone);
        return 0;
    }

    // Watching: the generator's own quiet-time rebuild, on a gizmo pass each frame, as while a designer edits.
    WriteMesh(*zone, out);
    g->updateMeshRealtime = true;
    g->oldCount = zone->transform()->childCount();
    g->changeAll();
    std::string lastText = ReadFile(options.outline);
    // Starts as the mesh just written, so the first frame does not write it a second time.
    auto lastMesh = zone->GetComponent<Engine::MeshFilter>()->sharedMesh();
    // A steady clock keeps the time limit right when the system clock is changed.
    const auto start = std::chrono::steady_clock::now();
    fmt::print("zonemesh: watching \"{}\" (rebuilt {} s after the last change)\n", options.outline, g->refreshTimeSeconds);
    // Flushed by hand so that a program reading the output through a pipe sees the line at once.
    std::fflush(stdout);
    while (options.watchSeconds <= 0 ||
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < options.watchSeconds) {
        // Limits the polling to about 50 rounds a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::string text;
        try {
            text = ReadFile(options.outline);
        } catch (const ToolError&) {
            continue;  // an editor may replace the file: read it again next time
        }
        if (text != lastText) {
            // Remembered before parsing, so a faulty file is reported once and not on every round
            // until it is saved again.
            lastText = text;
            try {
                // Parsing finishes before any child is touched, so a faulty outline changes
                // nothing. Only the corners are applied: a new "name" in the file does not rename
                // the zone or its output files.
                ApplyOutline(*zone, ParseZoneOutline(text, options.outline));
            } catch (const ToolError& e) {
                fmt::print(stderr, "zonemesh: {} (the mesh stays as it was)\n", e.what());
            }
        }
        // The frame comes first to move the engine's time on, then the gizmo pass gives the
        // generator its chance to rebuild. Both run on rounds without a change too, since the
        // quiet time has to run out after the last edit.
        Engine::PlayerLoop::Frame();
        Engine::Gizmos::RunPass(*zone);
        auto mesh = zone->GetComponent<Engine::MeshFilter>()->sharedMesh();
        // Compares which mesh the filter holds, not its contents, so a rebuild is noticed when it
        // puts a different mesh there.
        if (mesh != lastMesh) {
            lastMesh = mesh;
            WriteMesh(*zone, out);
            std::fflush(stdout);
        }
    }
    return 0;
}

}  // namespace GameTools
