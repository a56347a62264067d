#pragma once
// Arena spawn data: a data set is a sequence of blocks, a block a group of subblocks, a subblock how many
// entities of one template to spawn and the modifier that shapes each of them.
#include "engine/core/DataAsset.h"

#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Vorbek::SpawnSystem {

class HitEntityModifier;
class GenerableData;
using HitEntity = Game::Character::CharacterController::HitEntity;

// Both empty: nothing to spawn.
struct HitEntityModifablePair {
    HitEntity* Entity = nullptr;
    HitEntityModifier* Modifier = nullptr;

    HitEntityModifablePair() = default;
    HitEntityModifablePair(HitEntity* entity, HitEntityModifier* modifier) : Entity(entity), Modifier(modifier) {}
    friend bool operator==(const HitEntityModifablePair&, const HitEntityModifablePair&) = default;
};

struct GenerableSubblock {
    int Count = 0;
    // The object template to spawn.
    HitEntity* Entity = nullptr;
    // May be empty: the spawn keeps its template's health and attacks.
    HitEntityModifier* Modifier = nullptr;

    HitEntityModifablePair Pair() const { return {Entity, Modifier}; }
};

struct GenerableBlock {
    // Draw the subblocks in random order instead of list order.
    bool IsRandom = false;
    std::vector<GenerableSubblock> Subblocks;
};

// Maps a running number onto data sets: used in turn, the whole array CycleCount times (0 or less: for ever).
struct CycleGenerableDataArray {
    int CycleCount = 0;
    std::vector<GenerableData*> Database;
};

class GenerableData : public Engine::DataAsset {
public:
    std::vector<GenerableBlock> m_Blocks;

    // A copy, so no generator changes the asset.
    std::vector<GenerableBlock> Blocks() const { return m_Blocks; }
};

}  // namespace Vorbek::SpawnSystem
