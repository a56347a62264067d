#pragma once
// The two road maps of a generated city, from its one street layout: the car lanes along the street centre
// lines (junction points where streets cross) and the pedestrian lanes along the pavement rings of the blocks,
// joined by the crosswalks at every junction arm and by the pavements of the bridges.
#include "content/city/CityLayout.h"
#include "game/city/traffic/RoadGraph.h"

#include <string>

namespace Content::City {

class CityRoadNetwork {
public:
    static constexpr const char* VehicleMapName = "SerializedMapForVehicle";
    static constexpr const char* PedestrianMapName = "SerializedMapForPedestrian";

    // Every street is two-way: each edge exists in both directions, with the street's median as spacer. Points
    // lie at most MaxGraphEdge apart; junction points carry the larger lane count and the lower speed limit of
    // their streets.
    static Game::Traffic::RoadGraph BuildVehicleGraph(const CityLayout& city);
    // Points on the pavement centre lines at kerb height, PedestrianLanes lanes, no speed limit.
    static Game::Traffic::RoadGraph BuildPedestrianGraph(const CityLayout& city);

    // Both graphs as road-map texts.
    struct Texts {
        std::string vehicle;
        std::string pedestrian;
    };
    static Texts WriteRoadMaps(const CityLayout& city);
};

}  // namespace Content::City
