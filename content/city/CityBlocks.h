#pragma once
// Fills the blocks of a generated city: platforms with their pavement rings, buildings, parks, plazas, the
// hospital, the police station, the ports and the river banks, street furniture and the spawn points.
#include "content/city/CityLayout.h"

namespace Engine {
class Rng;
}

namespace Content::City {

class CityBlocks {
public:
    // Tints of the building palette; the hospital and the police station have their own.
    static constexpr std::uint8_t BuildingTints = 8;
    static constexpr std::uint8_t HospitalTint = 8;
    static constexpr std::uint8_t PoliceTint = 9;

    CityBlocks(CityLayout& city, Engine::Rng& rng) : city_(city), rng_(rng) {}

    void Fill();

private:
    void Platform(const Block& block, Surface inside);
    void Buildings(const Block& block);
    void Park(const Block& block);
    void Plaza(const Block& block);
    void Landmark(const Block& block, float inset, float height, std::uint8_t tint, const char* spawnName);
    void Port(const Block& block, bool northBank, const char* spawnName);
    void Riverside(const Block& block, bool northBank);
    void KerbProps(const Block& block, bool skipRiverSide, bool northBank);
    void Ramp(float x, float z, float yaw, float baseY);
    void AddBuilding(const Area& footprint, float height, std::uint8_t tint);
    bool NearCrosswalk(float x, float z, float margin) const;

    CityLayout& city_;
    Engine::Rng& rng_;
};

}  // namespace Content::City
