/*
 * Turns a finished CityLayout into scene objects under one "City" root and reports what it made in
 * a CityObjects result. Build first registers the vehicle and pedestrian road maps as text
 * resources if the options ask for them, then hands the layout to a Placer, which lives for that
 * one run. The Placer walks the layout's lists in turn and gives each entry a GameObject with a
 * layer, a transform and, as the options allow, colliders, renderers and navigation volumes. Its
 * methods share the result object, the layer numbers looked up in the constructor and a cache of
 * materials. The root must exist before any group is made, because the groups hang under it.
 */
#include "content/city/CityBuilder.h"

#include "content/ProjectSettings.h"
#include "content/city/CityBlocks.h"
#include "content/city/CityGenerator.h"
#include "content/city/CityRoadNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace Content::City {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using M = CityMetrics;

// The tint matters for buildings, containers and walls; the other surfaces have one fixed colour
// and ignore it.
Color SurfaceColor(Surface surface, std::uint8_t tint) {
    // This table needs at least BuildingTints entries, since the lookup below wraps the tint by
    // that constant and not by the length of the table.
    static const Color buildings[] = {{0.76f, 0.71f, 0.62f, 1}, {0.60f, 0.63f, 0.69f, 1}, {0.82f, 0.79f, 0.74f, 1},
                                      {0.58f, 0.45f, 0.39f, 1}, {0.46f, 0.51f, 0.56f, 1}, {0.86f, 0.80f, 0.64f, 1},
                                      {0.52f, 0.57f, 0.51f, 1}, {0.71f, 0.60f, 0.55f, 1}};
    static const Color containers[] = {{0.70f, 0.18f, 0.15f, 1}, {0.16f, 0.32f, 0.62f, 1}, {0.20f, 0.50f, 0.25f, 1},
                                       {0.85f, 0.50f, 0.12f, 1}};
    switch (surface) {
        case Surface::Ground: return {0.35f, 0.40f, 0.30f, 1};
        case Surface::RiverBed: return {0.26f, 0.23f, 0.19f, 1};
        case Surface::Road: return {0.17f, 0.17f, 0.19f, 1};
        case Surface::Junction: return {0.20f, 0.20f, 0.22f, 1};
        case Surface::Crosswalk: return {0.78f, 0.78f, 0.74f, 1};
        case Surface::Pavement: return {0.56f, 0.56f, 0.54f, 1};
        case Surface::Grass: return {0.30f, 0.55f, 0.24f, 1};
        case Surface::PlazaStone: return {0.72f, 0.67f, 0.58f, 1};
        case Surface::Building:
            // The two special tints are tested before the wrap. Without this the hospital's tint 8
            // would become 8 % 8 = 0 and the police station's 9 would become 1, so both would look
            // like ordinary buildings.
            if (tint == CityBlocks::HospitalTint) return {0.95f, 0.95f, 0.96f, 1};
            if (tint == CityBlocks::PoliceTint) return {0.24f, 0.34f, 0.70f, 1};
            return buildings[tint % CityBlocks::BuildingTints];
        case Surface::Roof: return {0.35f, 0.35f, 0.37f, 1};
        case Surface::Bridge: return {0.45f, 0.45f, 0.47f, 1};
        case Surface::Railing: return {0.30f, 0.30f, 0.32f, 1};
        case Surface::Ramp: return {0.82f, 0.50f, 0.20f, 1};
        case Surface::Pier: return {0.46f, 0.36f, 0.26f, 1};
        // Any tint is accepted and wraps over the four colours: 5 gives 5 % 4 = 1, the blue one.
        // The tint is unsigned, so the index can't be negative.
        case Surface::Container: return containers[tint % 4];
        case Surface::Wall: return tint == 1 ? Color{0.40f, 0.38f, 0.35f, 1} : Color{0.50f, 0.48f, 0.45f, 1};
    }
    // Reached when the value matches none of the cases, so a surface added to the enum without a
    // colour here is drawn white.
    return Color::white;
}

// Gives the layer by name; Box turns the name into a layer number. A new name returned here also
// needs a branch in Box, or it ends up on the complex layer.
const char* SurfaceLayer(Surface surface) {
    switch (surface) {
        case Surface::Building: return "ComplexStaticObject";
        case Surface::Railing:
        case Surface::Container: return "SimpleStaticObject";
        case Surface::Wall: return "ClimbWall";
        // Everything else counts as terrain: roads, pavements and grass, but also roofs, bridges,
        // ramps and piers.
        default: return "Terrain";
    }
}

// Builds the scene objects; shares one material per colour so that equal boxes draw as one instanced call.
class Placer {
public:
    // Keeps references to all three arguments, so they must outlive the Placer. The layer numbers
    // are looked up once here and not again for each object.
    Placer(const CityLayout& city, const CityBuilder::Options& options, CityObjects& out)
        : city_(city), options_(options), out_(out) {
        terrain_ = ProjectSettings::Layer("Terrain");
        simple_ = ProjectSettings::Layer("SimpleStaticObject");
        complex_ = ProjectSettings::Layer("ComplexStaticObject");
        water_ = ProjectSettings::Layer("Water");
        climb_ = ProjectSettings::Layer("ClimbWall");
    }

    // Fills the result in a fixed order, root first, because Group reads out_.root.
    void Run() {
        out_.root = GameObject::Create("City");
        GameObject* statics = Group("Static");
        for (const CityBox& box : city_.boxes) Box(box, statics);
        // This switch covers the traffic light places as well as the street furniture. With it
        // off, streetLights and trafficLightPlaces get no entries, while water and spawn points
        // are still placed.
        if (options_.props) {
            GameObject* props = Group("Props");
            for (const Prop& prop : city_.props) PlaceProp(prop, props);
            GameObject* lights = Group("TrafficLightPlaces");
            for (const TrafficLightPlace& place : city_.trafficLights) PlaceTrafficLight(place, lights);
        }
        GameObject* water = Group("Water");
        for (const WaterVolume& volume : city_.water) PlaceWater(volume, water);
        if (options_.navigationAreas) NavigationAreas();
        SpawnPoints();
    }

private:
    GameObject* Group(const char* name) { return GameObject::Create(name, out_.root->transform()); }

    // Finds or creates the material for a shader and colour pair. The colour must match exactly in
    // all four channels; the smallest difference makes a second material and splits the batch. The
    // returned reference stays valid while the cache grows, because a std::map doesn't move its
    // entries.
    const std::shared_ptr<Engine::Material>& MaterialFor(const Color& color, const char* shader = "Standard") {
        const auto key = std::make_pair(std::string(shader), std::make_tuple(color.r, color.g, color.b, color.a));
        auto it = materials_.find(key);
        if (it == materials_.end()) {
            auto material = Engine::Material::Create(shader);
            material->SetColor(color);
            it = materials_.emplace(key, std::move(material)).first;
        }
        return it->second;
    }

    // With renderers off the object is left without a mesh but keeps its place, layer and
    // colliders. The counter counts renderers, not objects: a tree adds two, for trunk and crown.
    void Draw(GameObject* object, Engine::PrimitiveType mesh, const Color& color, const char* shader = "Standard") {
        if (!options_.renderers) return;
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(mesh));
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(MaterialFor(color, shader));
        ++out_.renderers;
    }

    // A unit cube scaled to the box; its collider is the unit box, which scales with it.
    GameObject* Cube(const char* name, const Vector3& center, const Vector3& size, const Engine::Quaternion& rotation,
                     int layer, bool solid, const Color& color, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent->transform());
        object->SetLayer(layer);
        object->SetIsStatic(true);
        object->transform()->SetPositionAndRotation(center, rotation);
        object->transform()->SetLocalScale(size);
        // Both the caller and the options must want the collider. The object is created and
        // returned either way, so callers can tag or record it.
        if (solid && options_.colliders) {
            object->AddComponent<Engine::BoxCollider>();
            ++out_.colliders;
        }
        Draw(object, Engine::PrimitiveType::Cube, color);
        return object;
    }

    void Box(const CityBox& box, GameObject* parent) {
        // An invisible box is worth an object only as a collider, so it is dropped when it isn't
        // solid or colliders are off. An invisible solid box with colliders on becomes an object
        // that blocks but isn't drawn.
        if (!box.visible && (!box.solid || !options_.colliders)) return;
        const char* layerName = SurfaceLayer(box.surface);
        // Compares the text, not the pointers, since equal string literals need not share an
        // address. The last branch takes "ComplexStaticObject" and any name not listed.
        const int layer = std::strcmp(layerName, "Terrain") == 0              ? terrain_
                          : std::strcmp(layerName, "SimpleStaticObject") == 0 ? simple_
                          : std::strcmp(layerName, "ClimbWall") == 0          ? climb_
                                                                               : complex_;
        GameObject* object = GameObject::Create(SurfaceName(box.surface), parent->transform());
        object->SetLayer(layer);
        object->SetIsStatic(true);
        // The layout gives pitch and yaw but no roll, so a box can slope along its length, but it
        // isn't banked sideways.
        object->transform()->SetPositionAndRotation(box.center, Engine::Quaternion::Euler(box.pitch, box.yaw, 0.0f));
        object->transform()->SetLocalScale(box.size);
        if (box.solid && options_.colliders) AddCollider(object);
        if (box.visible) Draw(object, Engine::PrimitiveType::Cube, SurfaceColor(box.surface, box.tint));
    }

    void AddCollider(GameObject* object) {
        object->AddComponent<Engine::BoxCollider>();
        ++out_.colliders;
    }

    // Names the scene objects for their surface. PlazaStone becomes "Plaza", so the names don't
    // match the enum everywhere.
    static const char* SurfaceName(Surface surface) {
        switch (surface) {
            case Surface::Ground: return "Ground";
            case Surface::RiverBed: return "RiverBed";
            case Surface::Road: return "Road";
            case Surface::Junction: return "Junction";
            case Surface::Crosswalk: return "Crosswalk";
            case Surface::Pavement: return "Pavement";
            case Surface::Grass: return "Grass";
            case Surface::PlazaStone: return "Plaza";
            case Surface::Building: return "Building";
            case Surface::Roof: return "Roof";
            case Surface::Bridge: return "Bridge";
            case Surface::Railing: return "Railing";
            case Surface::Ramp: return "Ramp";
            case Surface::Pier: return "Pier";
            case Surface::Container: return "Container";
            case Surface::Wall: return "Wall";
        }
        return "Box";
    }

    // The prop's position is the point where it stands, so each shape is lifted by half its
    // height. A lamp 6 m high has its centre at 3 m and its foot at the given point.
    void PlaceProp(const Prop& prop, GameObject* parent) {
        const Engine::Quaternion yaw = Engine::Quaternion::Euler(0.0f, prop.yaw, 0.0f);
        const Vector3 p = prop.position;
        switch (prop.kind) {
            case PropKind::Lamp:
                // Lamps are also listed in the result, so the caller can reach them without
                // searching the scene.
                out_.streetLights.push_back(
                    Cube("Lamp", p + Vector3(0, 3.0f, 0), {0.2f, 6.0f, 0.2f}, yaw, simple_, true, {0.22f, 0.22f, 0.24f, 1}, parent));
                break;
            case PropKind::Bench:
                Cube("Bench", p + Vector3(0, 0.25f, 0), {1.8f, 0.5f, 0.6f}, yaw, simple_, true, {0.50f, 0.35f, 0.20f, 1}, parent);
                break;
            case PropKind::Bin:
                Cube("Bin", p + Vector3(0, 0.5f, 0), {0.6f, 1.0f, 0.6f}, yaw, simple_, true, {0.20f, 0.36f, 0.22f, 1}, parent);
                break;
            case PropKind::Hydrant: {
                GameObject* hydrant = Cube("Hydrant", p + Vector3(0, 0.4f, 0), {0.35f, 0.8f, 0.35f}, yaw, simple_, true,
                                           {0.80f, 0.12f, 0.10f, 1}, parent);
                hydrant->SetTag("Hydrant");
                break;
            }
            case PropKind::Tree: {
                // The tree's root stays unscaled and carries the collider, and the scaled trunk
                // and crown hang under it as separate drawn parts. Scaling the root would distort
                // the capsule and both children.
                GameObject* tree = GameObject::Create("Tree", parent->transform());
                tree->SetLayer(simple_);
                tree->SetIsStatic(true);
                tree->transform()->SetPositionAndRotation(p, yaw);
                if (options_.colliders) {
                    auto* trunk = tree->AddComponent<Engine::CapsuleCollider>();
                    trunk->SetRadius(0.25f);
                    trunk->SetHeight(3.5f);
                    // The capsule is 3.5 m high, so a centre at 1.75 m makes it span 0 to 3.5 m,
                    // the same as the drawn trunk. The crown has no collider.
                    trunk->SetCenter({0, 1.75f, 0});
                    ++out_.colliders;
                }
                GameObject* trunk = GameObject::Create("Trunk", tree->transform());
                trunk->SetLayer(simple_);
                trunk->transform()->SetLocalPosition({0, 1.75f, 0});
                // The cylinder mesh is two units high, so a scale of 1.75 gives a trunk of 3.5 m.
                trunk->transform()->SetLocalScale({0.5f, 1.75f, 0.5f});
                Draw(trunk, Engine::PrimitiveType::Cylinder, {0.40f, 0.28f, 0.18f, 1});
                GameObject* crown = GameObject::Create("Crown", tree->transform());
                crown->SetLayer(simple_);
                crown->transform()->SetLocalPosition({0, 4.2f, 0});
                crown->transform()->SetLocalScale({3.6f, 3.2f, 3.6f});
                Draw(crown, Engine::PrimitiveType::Sphere, {0.20f, 0.46f, 0.20f, 1});
                break;
            }
            case PropKind::Fountain: {
                // A round basin (a cylinder 6 m across, 0.8 m high) with a box collider inside it.
                GameObject* basin = GameObject::Create("Fountain", parent->transform());
                basin->SetLayer(simple_);
                basin->SetIsStatic(true);
                basin->transform()->SetPosition(p + Vector3(0, 0.4f, 0));
                basin->transform()->SetLocalScale({6.0f, 0.4f, 6.0f});
                if (options_.colliders) {
                    // The size is in the basin's scaled space: 0.7 x 6 = 4.2 m wide and 2.0 x 0.4
                    // = 0.8 m high. The diagonal of a 4.2 m square is about 5.94 m, so the corners
                    // stay just inside the 6 m circle. If the basin's scale changes, the collider
                    // changes with it.
                    basin->AddComponent<Engine::BoxCollider>()->SetSize({0.7f, 2.0f, 0.7f});
                    ++out_.colliders;
                }
                Draw(basin, Engine::PrimitiveType::Cylinder, {0.62f, 0.62f, 0.66f, 1});
                break;
            }
        }
    }

    void PlaceTrafficLight(const TrafficLightPlace& place, GameObject* parent) {
        // A pole and a dark head where the traffic-light system puts its lights.
        GameObject* pole = GameObject::Create("TrafficLightPlace", parent->transform());
        pole->SetLayer(simple_);
        pole->SetIsStatic(true);
        pole->transform()->SetPositionAndRotation(place.position, Engine::Quaternion::Euler(0.0f, place.yaw, 0.0f));
        if (options_.colliders) {
            auto* box = pole->AddComponent<Engine::BoxCollider>();
            // The box spans 0 to 4 m above the place's position and matches the drawn post below.
            // It sits on the unscaled parent, so it is there even when nothing is drawn.
            box->SetCenter({0, 2.0f, 0});
            box->SetSize({0.2f, 4.0f, 0.2f});
            ++out_.colliders;
        }
        GameObject* post = GameObject::Create("Pole", pole->transform());
        post->SetLayer(simple_);
        post->transform()->SetLocalPosition({0, 2.0f, 0});
        post->transform()->SetLocalScale({0.2f, 4.0f, 0.2f});
        Draw(post, Engine::PrimitiveType::Cube, {0.15f, 0.15f, 0.16f, 1});
        GameObject* head = GameObject::Create("Head", pole->transform());
        head->SetLayer(simple_);
        // The head is set 0.2 m forward along the local z axis, so the yaw of the place decides
        // which side of the pole it is on.
        head->transform()->SetLocalPosition({0, 3.6f, 0.2f});
        head->transform()->SetLocalScale({0.4f, 1.0f, 0.35f});
        Draw(head, Engine::PrimitiveType::Cube, {0.08f, 0.08f, 0.08f, 1});
        // The unscaled parent is recorded, not the post or the head, so anything attached to it
        // later isn't stretched.
        out_.trafficLightPlaces.push_back(pole);
    }

    void PlaceWater(const WaterVolume& volume, GameObject* parent) {
        // The trigger's transform sits at the water surface (the swimming sensors read the height there).
        GameObject* river = GameObject::Create("River", parent->transform());
        river->SetLayer(water_);
        river->SetIsStatic(true);
        river->transform()->SetPosition({volume.center.x, volume.surface(), volume.center.z});
        // The trigger is added and counted even when the colliders option is off, unlike the
        // colliders of boxes and props.
        auto* trigger = river->AddComponent<Engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // The object sits at the surface, so the box is pushed down by half its depth. For water 4
        // m deep the centre is at -2 and the box reaches from -4 to 0.
        trigger->SetCenter({0, -volume.size.y * 0.5f, 0});
        trigger->SetSize(volume.size);
        ++out_.colliders;
        if (options_.navigationAreas) {
            auto* area = river->AddComponent<Engine::NavMeshModifierVolume>();
            area->SetCenter({0, -volume.size.y * 0.5f, 0});
            // One metre taller than the trigger around the same centre, so it goes half a metre
            // past the surface and the bottom: -4.5 to 0.5 for water 4 m deep.
            area->SetSize({volume.size.x, volume.size.y + 1.0f, volume.size.z});
            area->SetArea(ProjectSettings::Area("Water"));
        }
        GameObject* surface = GameObject::Create("WaterSurface", river->transform());
        surface->SetLayer(water_);
        // The slab is 0.05 m thick and centred 0.03 m down, so its top lies 0.005 m below the
        // surface height that the trigger's object marks.
        surface->transform()->SetLocalPosition({0, -0.03f, 0});
        surface->transform()->SetLocalScale({volume.size.x, 0.05f, volume.size.z});
        Draw(surface, Engine::PrimitiveType::Cube, {0.16f, 0.38f, 0.58f, 0.8f}, "Transparent/Diffuse");
        out_.water.push_back(river);
    }

    // Marks each road rectangle for navigation. The rectangles have no height of their own, so
    // every volume is placed at y = 0 and made 3 m tall.
    void NavigationAreas() {
        GameObject* group = Group("RoadAreas");
        const int roads = ProjectSettings::Area("Roads");
        for (const Area& road : city_.roadAreas) {
            GameObject* object = GameObject::Create("RoadArea", group->transform());
            object->SetIsStatic(true);
            object->transform()->SetPosition({road.centerX(), 0.0f, road.centerZ()});
            auto* volume = object->AddComponent<Engine::NavMeshModifierVolume>();
            volume->SetSize({road.width(), 3.0f, road.depth()});
            volume->SetArea(roads);
        }
    }

    // Every spawn point becomes an empty object, and those with known names are also put in the
    // result. The names must match the layout's exactly, as a renamed point is still created but
    // its field is never set. If a single name occurs twice, the later one wins, while ports
    // collect in layout order.
    void SpawnPoints() {
        GameObject* group = Group("SpawnPoints");
        for (const SpawnPoint& spawn : city_.spawnPoints) {
            GameObject* point = GameObject::Create(spawn.name, group->transform());
            point->transform()->SetPositionAndRotation(spawn.position, Engine::Quaternion::Euler(0.0f, spawn.yaw, 0.0f));
            if (spawn.name == "HospitalRessurectPoint") out_.hospitalPoint = point;
            else if (spawn.name == "PoliceRessurectPoint") out_.policePoint = point;
            else if (spawn.name == "PlayerStart") out_.playerStart = point;
            else if (spawn.name.rfind("Port", 0) == 0) out_.ports.push_back(point);
        }
    }

    const CityLayout& city_;
    const CityBuilder::Options& options_;
    CityObjects& out_;
    int terrain_ = 0, simple_ = 0, complex_ = 0, water_ = 0, climb_ = 0;
    // Belongs to one Placer, so equal colours share a material within a build, but two builds each
    // make their own set.
    std::map<std::pair<std::string, std::tuple<float, float, float, float>>, std::shared_ptr<Engine::Material>> materials_;
};

}  // namespace

// Builds a freshly generated city with default options. The layout is a temporary that is gone
// once this returns.
CityObjects CityBuilder::Build() {
    return Build(CityGenerator::Generate(), Options{});
}

CityObjects CityBuilder::Build(const CityLayout& city, const Options& options) {
    if (options.registerRoadMaps) {
        // The texts are written from the same layout that is built below, so the road maps and the
        // streets agree. With the option off they aren't written at all.
        CityRoadNetwork::Texts texts = CityRoadNetwork::WriteRoadMaps(city);
        Engine::Resources::RegisterText(CityRoadNetwork::VehicleMapName, std::move(texts.vehicle));
        Engine::Resources::RegisterText(CityRoadNetwork::PedestrianMapName, std::move(texts.pedestrian));
    }
    CityObjects out;
    // The Placer is a temporary that writes through its reference to out, which must therefore be
    // declared first. Its layer numbers and material cache go away at the end of this statement.
    Placer(city, options, out).Run();
    return out;
}

}  // namespace Content::City
