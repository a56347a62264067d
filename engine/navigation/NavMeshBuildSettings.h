#pragma once
// One agent type: the size of the agents the navigation mesh is built for, and the voxel resolution.
#include <string>

namespace Engine {

struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;  // degrees
    float agentClimb = 0.4f;   // step height
    // Default voxel size is a third of the radius; tiles are 128 voxels wide by default.
    bool overrideVoxelSize = false;
    float voxelSize = 0.1666667f;
    bool overrideTileSize = false;
    int tileSize = 128;

    // Size actually used, after defaults and clamping.
    float EffectiveVoxelSize() const;
    int EffectiveTileSize() const;
};

}  // namespace Engine
