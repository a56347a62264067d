#pragma once
// Which areas a query may cross and what each costs, for one agent type.
#include <array>
#include <cstdint>

namespace Engine {

class NavMeshQueryFilter {
public:
    // Areas are numbered 0..15; a mask has one bit per area.
    static constexpr int kMaxAreas = 16;

    int agentTypeID() const { return agentTypeID_; }
    void SetAgentTypeID(int id) { agentTypeID_ = id; }
    int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask) { areaMask_ = mask; }

    // The filter's own cost of an area (1 when it has none; queries then use the area's default cost,
    // NavMesh::GetAreaCost). Costs below 1 are raised to 1: path costs must not undercut the distance
    // estimate the search relies on.
    float GetAreaCost(int areaIndex) const;
    bool HasAreaCost(int areaIndex) const;
    void SetAreaCost(int areaIndex, float cost);
    void ClearAreaCosts() { ownCosts_ = 0; }

    friend bool operator==(const NavMeshQueryFilter& a, const NavMeshQueryFilter& b);

private:
    int agentTypeID_ = 0;
    int areaMask_ = -1;
    std::uint32_t ownCosts_ = 0;
    std::array<float, kMaxAreas> costs_{};
};

}  // namespace Engine
