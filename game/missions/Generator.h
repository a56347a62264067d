#pragma once
// Walks spawn data one spawn at a time. Protocol: read HasCurrent; if true, read CurrentSpawnPair, spawn, Next.
#include "game/missions/GenerableData.h"

#include <vector>

namespace Vorbek::SpawnSystem {

class Generator {
public:
    virtual ~Generator() = default;
    virtual HitEntityModifablePair CurrentSpawnPair() const = 0;
    virtual bool HasCurrent() const = 0;
    virtual void Next() = 0;
    virtual void Reset() = 0;
};

class SubblockGenerator : public Generator {
public:
    explicit SubblockGenerator(const GenerableSubblock& subblock) : m_Subblock(subblock) {}
    HitEntityModifablePair CurrentSpawnPair() const override;
    bool HasCurrent() const override { return m_CurrentIndex >= 0 && m_CurrentIndex < m_Subblock.Count; }
    void Next() override { ++m_CurrentIndex; }
    void Reset() override { m_CurrentIndex = 0; }

private:
    int m_CurrentIndex = 0;
    GenerableSubblock m_Subblock;
};

// An ordered block spawns its subblocks one after the other; a random one draws, for every spawn, among the
// subblocks that still have spawns, each with equal chance whatever its remaining count.
class BlockGenerator : public Generator {
public:
    explicit BlockGenerator(const GenerableBlock& block);
    HitEntityModifablePair CurrentSpawnPair() const override;
    bool HasCurrent() const override;
    void Next() override;
    void Reset() override;

private:
    void ChooseIndex();
    bool InRange() const { return m_CurrentIndex >= 0 && m_CurrentIndex < static_cast<int>(subblockGenerators.size()); }

    int m_CurrentIndex = 0;
    GenerableBlock m_Block;
    std::vector<SubblockGenerator> subblockGenerators;
};

// Blocks strictly in order.
class DataGenerator : public Generator {
public:
    explicit DataGenerator(const GenerableData& data);
    HitEntityModifablePair CurrentSpawnPair() const override;
    bool HasCurrent() const override;
    void Next() override;
    void Reset() override;

private:
    int m_CurrentIndex = 0;
    const GenerableData* m_Data = nullptr;
    std::vector<BlockGenerator> blockGenerators;
};

// Nothing to spawn.
class EmptyGenerator : public Generator {
public:
    HitEntityModifablePair CurrentSpawnPair() const override { return {}; }
    bool HasCurrent() const override { return false; }
    void Next() override {}
    void Reset() override {}
};

}  // namespace Vorbek::SpawnSystem
