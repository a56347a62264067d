#pragma once
// Places a generated city in the scene being built: static colliders on the game's layers ("Terrain",
// "SimpleStaticObject", "ComplexStaticObject", water triggers on "Water"), boxes drawn as instances of one
// cube with a small set of shared materials, navigation areas ("Roads" over the streets, "Water" over the
// river), street furniture, traffic-light places and the spawn points.
#include "content/city/CityLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Content::City {

// What the rest of the scene needs from the placed city.
struct CityObjects {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* hospitalPoint = nullptr;  // "HospitalRessurectPoint"
    Engine::GameObject* policePoint = nullptr;    // "PoliceRessurectPoint"
    std::vector<Engine::GameObject*> ports;       // "Port West", "Port East"
    Engine::GameObject* playerStart = nullptr;
    std::vector<Engine::GameObject*> trafficLightPlaces;
    std::vector<Engine::GameObject*> streetLights;  // the lamp posts along the kerbs
    std::vector<Engine::GameObject*> water;
    int colliders = 0;
    int renderers = 0;
};

class CityBuilder {
public:
    struct Options {
        bool colliders = true;
        bool renderers = true;
        bool navigationAreas = true;
        bool props = true;
        // Register the city's road maps as text resources (they override the shipped files). Only needed for
        // a city of another seed: the shipped files are the maps of the default seed.
        bool registerRoadMaps = false;
    };

    // The default city, as the gameplay scene has it. Layers and areas are the project's (ProjectSettings).
    static CityObjects Build();
    static CityObjects Build(const CityLayout& city, const Options& options);
};

}  // namespace Content::City
