/*
 * Turns nested spawn data into a flat sequence of spawns. The data generator asks its current
 * block, which asks its chosen subblock, which counts its spawns; Next travels down the same path
 * and drops or skips what has run out. Blocks and subblocks are held as copies, so Reset can start
 * again from the full data.
 */
#include "game/missions/Generator.h"

#include "engine/math/Random.h"

#include <optional>

namespace Vorbek::SpawnSystem {

HitEntityModifablePair SubblockGenerator::CurrentSpawnPair() const {
    return HasCurrent() ? m_Subblock.Pair() : HitEntityModifablePair{};
}

BlockGenerator::BlockGenerator(const GenerableBlock& block) : m_Block(block) { Reset(); }

// An empty block gets 0 when random and −1 when ordered; both fail InRange, so the pair reads
// empty.
void BlockGenerator::ChooseIndex() {
    const int count = static_cast<int>(subblockGenerators.size());
    if (m_Block.IsRandom)
        m_CurrentIndex = count > 0 ? Engine::Random::Range(0, count) : 0;
    else
        m_CurrentIndex = count > 0 ? 0 : -1;
}

// Next erases used-up subblocks, so they are made anew from the kept block, and a random block
// draws a new start.
void BlockGenerator::Reset() {
    subblockGenerators.clear();
    for (const GenerableSubblock& s : m_Block.Subblocks) subblockGenerators.emplace_back(s);
    ChooseIndex();
}

bool BlockGenerator::HasCurrent() const { return !subblockGenerators.empty() && subblockGenerators.front().HasCurrent(); }

HitEntityModifablePair BlockGenerator::CurrentSpawnPair() const {
    return InRange() ? subblockGenerators[static_cast<std::size_t>(m_CurrentIndex)].CurrentSpawnPair()
                     : HitEntityModifablePair{};
}

void BlockGenerator::Next() {
    if (InRange()) subblockGenerators[static_cast<std::size_t>(m_CurrentIndex)].Next();
    do {
        // In an ordered block with counts 2 and 1, the second Next erases the first subblock and
        // the other moves to index 0, which ChooseIndex picks again.
        if (InRange() && !subblockGenerators[static_cast<std::size_t>(m_CurrentIndex)].HasCurrent())
            subblockGenerators.erase(subblockGenerators.begin() + m_CurrentIndex);
        ChooseIndex();
    } while (!subblockGenerators.empty() && InRange() &&
             !subblockGenerators[static_cast<std::size_t>(m_CurrentIndex)].HasCurrent());
}

DataGenerator::DataGenerator(const GenerableData& data) : m_Data(&data) {
    const std::vector<GenerableBlock> blocks = data.Blocks();
    // Made from the last block to the first, so random start draws happen in that order.
    std::vector<std::optional<BlockGenerator>> made(blocks.size());
    for (std::size_t i = blocks.size(); i-- > 0;) made[i].emplace(blocks[i]);
    blockGenerators.reserve(blocks.size());
    for (auto& b : made) blockGenerators.push_back(std::move(*b));
}

bool DataGenerator::HasCurrent() const {
    return m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(blockGenerators.size());
}

HitEntityModifablePair DataGenerator::CurrentSpawnPair() const {
    return HasCurrent() ? blockGenerators[static_cast<std::size_t>(m_CurrentIndex)].CurrentSpawnPair()
                        : HitEntityModifablePair{};
}

void DataGenerator::Next() {
    if (!HasCurrent()) return;
    blockGenerators[static_cast<std::size_t>(m_CurrentIndex)].Next();
    // Passes over blocks with nothing to spawn; at the end the index equals the block count, so
    // HasCurrent turns false.
    while (m_CurrentIndex < static_cast<int>(blockGenerators.size()) &&
           !blockGenerators[static_cast<std::size_t>(m_CurrentIndex)].HasCurrent())
        ++m_CurrentIndex;
}

void DataGenerator::Reset() {
    for (BlockGenerator& b : blockGenerators) b.Reset();
    m_CurrentIndex = 0;
}

}  // namespace Vorbek::SpawnSystem
