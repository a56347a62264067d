#pragma once
// The generated city as plain data: streets, junctions, blocks, buildings, static boxes, props, water and spawn
// points. CityGenerator fills it from a seed; CityRoadNetwork, CityNavigation and CityBuilder turn it into road
// maps, navigation sources and scene objects.
//
// The city is centred on the world origin, where the gameplay scene puts its sector manager: 10 x 10 sectors of
// 100 m from (-500, -500) to (500, 500). Streets run through the sector centres, so every sector holds a junction.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Content::City {

struct CityMetrics {
    static constexpr float HalfSize = 500.0f;
    static constexpr float SectorSize = 100.0f;
    static constexpr int SectorsPerSide = 10;
    static constexpr int StreetsPerAxis = 10;
    static constexpr float FirstStreet = -450.0f;
    static constexpr float StreetSpacing = 100.0f;
    static constexpr float LaneWidth = 3.0f;             // the traffic manager's RoadLineSize
    static constexpr float PedestrianLaneWidth = 0.3f;   // its SideWalkLineSize
    static constexpr int PedestrianLanes = 2;
    static constexpr float SidewalkWidth = 3.0f;
    static constexpr float CrosswalkWidth = 3.0f;
    static constexpr float CurbHeight = 0.15f;           // top of pavements and block platforms
    static constexpr float MaxGraphEdge = 45.0f;         // generated edges stay below the baking's 50 m
    static constexpr float RiverCenterZ = -300.0f;
    static constexpr float RiverHalfWidth = 18.0f;
    static constexpr float WaterSurface = -1.5f;
    static constexpr float RiverBed = -5.0f;
    static constexpr float GroundBottom = -6.0f;
    static constexpr float BoundaryWall = 520.0f;        // walls around the city, beyond the sector grid
    static constexpr float BoundaryWallHeight = 4.0f;
    // River row: between the east-west streets 1 (z -350) and 2 (z -250).
    static constexpr int RiverSouthStreet = 1;
    static constexpr int RiverNorthStreet = 2;

    static constexpr float StreetCoordinate(int index) { return FirstStreet + StreetSpacing * static_cast<float>(index); }
    static constexpr float RiverNorthEdge() { return RiverCenterZ + RiverHalfWidth; }
    static constexpr float RiverSouthEdge() { return RiverCenterZ - RiverHalfWidth; }
};

// A rectangle on the ground plane.
struct Area {
    float minX = 0.0f, minZ = 0.0f, maxX = 0.0f, maxZ = 0.0f;

    float width() const { return maxX - minX; }
    float depth() const { return maxZ - minZ; }
    float centerX() const { return (minX + maxX) * 0.5f; }
    float centerZ() const { return (minZ + maxZ) * 0.5f; }
    bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
    // Open overlap: rectangles that only touch do not overlap.
    bool Overlaps(const Area& o) const { return minX < o.maxX && o.minX < maxX && minZ < o.maxZ && o.minZ < maxZ; }
    Area Inset(float d) const { return {minX + d, minZ + d, maxX - d, maxZ - d}; }
};

enum class StreetAxis : std::uint8_t {
    NorthSouth,  // runs along z at a fixed x
    EastWest,    // runs along x at a fixed z
};

// Every street is two-way: `lanes` lanes each way on either side of a median of half-width `spacer`.
struct Street {
    StreetAxis axis = StreetAxis::NorthSouth;
    int index = 0;
    float coordinate = 0.0f;  // x of a north-south street, z of an east-west one
    int lanes = 1;
    float spacer = 0.0f;
    float speedLimit = 40.0f;  // km/h
    bool avenue = false;
    bool bridge = false;  // north-south streets that cross the river

    float halfWidth() const { return static_cast<float>(lanes) * CityMetrics::LaneWidth + spacer; }
};

enum JunctionArm : std::uint8_t { ArmNorth = 1, ArmEast = 2, ArmSouth = 4, ArmWest = 8 };

struct Junction {
    int ns = 0;  // index of the north-south street
    int ew = 0;  // index of the east-west street
    Engine::Vector3 center;
    std::uint8_t arms = 0;  // JunctionArm bits
    float halfX = 0.0f;     // half extents of the square where the two roads meet
    float halfZ = 0.0f;

    int armCount() const {
        return ((arms & ArmNorth) ? 1 : 0) + ((arms & ArmEast) ? 1 : 0) + ((arms & ArmSouth) ? 1 : 0) +
               ((arms & ArmWest) ? 1 : 0);
    }
};

enum class BlockKind : std::uint8_t { Buildings, Park, Plaza, Hospital, Police, Port, Riverside };

// Everything between the roads: a pavement ring of SidewalkWidth and what stands inside it.
struct Block {
    Area area;
    BlockKind kind = BlockKind::Buildings;
};

struct Building {
    Area footprint;
    float base = CityMetrics::CurbHeight;
    float height = 10.0f;
    std::uint8_t tint = 0;
    float top() const { return base + height; }
};

// What a static box is made of: chooses its layer and its material.
enum class Surface : std::uint8_t {
    Ground,       // the terrain under everything, top at 0
    RiverBed,
    Road,         // asphalt, drawn only
    Junction,     // drawn only
    Crosswalk,    // drawn only
    Pavement,     // block platforms and bridge pavements
    Grass,
    PlazaStone,
    Building,
    Roof,         // drawn only, a thin slab on a roof
    Bridge,
    Railing,
    Ramp,
    Pier,
    Container,
    Wall,         // the city's boundary
};

struct CityBox {
    Engine::Vector3 center;
    Engine::Vector3 size;
    float pitch = 0.0f;  // degrees about x, then
    float yaw = 0.0f;    // degrees about y
    Surface surface = Surface::Ground;
    std::uint8_t tint = 0;
    bool solid = true;    // has a collider
    bool visible = true;  // has a renderer
};

// The upright box between two corners, given in either order.
CityBox Span(float x0, float y0, float z0, float x1, float y1, float z1, Surface surface, bool solid = true,
             bool visible = true, std::uint8_t tint = 0);

enum class PropKind : std::uint8_t { Lamp, Bench, Hydrant, Bin, Tree, Fountain };

struct Prop {
    PropKind kind = PropKind::Lamp;
    Engine::Vector3 position;  // on the ground it stands on
    float yaw = 0.0f;
};

// Where a traffic light may stand: at the kerb to the right of an approach, facing the oncoming cars.
struct TrafficLightPlace {
    Engine::Vector3 position;
    float yaw = 0.0f;
    int junction = 0;
    std::uint8_t arm = 0;  // the arm whose incoming lanes it faces
};

struct SpawnPoint {
    std::string name;
    Engine::Vector3 position;
    float yaw = 0.0f;
};

// A water volume: its top is the water surface.
struct WaterVolume {
    Engine::Vector3 center;
    Engine::Vector3 size;
    float surface() const { return center.y + size.y * 0.5f; }
};

struct CityLayout {
    std::uint32_t seed = 0;
    std::vector<Street> northSouth;  // by index, west to east
    std::vector<Street> eastWest;    // by index, south to north
    std::vector<Junction> junctions; // ew * StreetsPerAxis + ns
    std::vector<Block> blocks;
    std::vector<Building> buildings;
    std::vector<CityBox> boxes;      // every static box, buildings included
    std::vector<Prop> props;
    std::vector<TrafficLightPlace> trafficLights;
    std::vector<WaterVolume> water;
    std::vector<SpawnPoint> spawnPoints;
    std::vector<Area> roadAreas;     // drivable surfaces between the crosswalks, junction squares included
    std::vector<Area> crosswalks;
    std::vector<Area> bridgeDecks;

    const Junction& junction(int ns, int ew) const {
        return junctions[static_cast<std::size_t>(ew * CityMetrics::StreetsPerAxis + ns)];
    }
    // Whether the north-south street ns has a road from junction row ew to ew + 1.
    bool HasNorthSouthSegment(int ns, int ew) const;
    const SpawnPoint* FindSpawnPoint(const std::string& name) const;
};

}  // namespace Content::City
