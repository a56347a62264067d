#pragma once
// Parties of the attack system that remember what happened to them, as plain objects and as components.
#include "game/combat/attacks/Attack.h"
#include "game/combat/attacks/AttackModifier.h"

#include "game/missions/ArenaWave.h"
#include "game/missions/SurvivalTimer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <string>
#include <utility>
#include <vector>

namespace AttackTest {

using Vorbek::AttaskSystem::Attack;
using Vorbek::AttaskSystem::AttackModifier;
using Vorbek::AttaskSystem::AttackProtector;
using Vorbek::AttaskSystem::AttackResult;
using Vorbek::AttaskSystem::IAttackReceiver;
using Vorbek::AttaskSystem::IAttackSource;

class RecordingReceiver : public IAttackReceiver {
public:
    struct Hit {
        const Attack* attack;
        float time;
        int frame;
    };
    std::vector<Hit> hits;
    AttackResult answer = AttackResult::Damage;

    bool CanBeAttaked(IAttackSource*) override { return true; }
    std::vector<AttackProtector*> Protectors() const override { return {}; }
    AttackResult ProcessDamage(Attack& attack) override {
        hits.push_back({&attack, Engine::Time::time(), Engine::Time::frameCount()});
        return answer;
    }
};

class RecordingSource : public IAttackSource {
public:
    float damage = 10.0f;
    std::vector<AttackModifier*> modifiers;
    std::vector<std::string> reads;
    std::vector<std::pair<const Attack*, AttackResult>> results;

    bool CanAttack(IAttackReceiver*) override { return true; }
    float Damage() override {
        reads.emplace_back("Damage");
        return damage;
    }
    std::vector<AttackModifier*> Modifiers() override {
        reads.emplace_back("Modifiers");
        return modifiers;
    }
    void ResultHandler(Attack& attack, AttackResult result) override { results.emplace_back(&attack, result); }
};

// The same on scene objects, which the system holds weakly.
class ReceiverComponent : public Engine::Behaviour, public RecordingReceiver {
    ENGINE_COMPONENT(ReceiverComponent)
};

class SourceComponent : public Engine::Behaviour, public RecordingSource {
    ENGINE_COMPONENT(SourceComponent)
};

// A modifier that does nothing but be carried.
class MarkModifier : public AttackModifier {
public:
    float PreModify(const Attack& attack) override { return attack.Damage(); }
    float PostModify(const Attack& attack) override { return attack.Damage(); }
};

// The arena's wave counter and survival clock are process-wide: a test that moves them puts them back.
struct ArenaClocksReset {
    ArenaClocksReset() { Reset(); }
    ~ArenaClocksReset() { Reset(); }
    static void Reset() {
        Game::Missions::ArenaWave::Reset();
        Game::Missions::SurvivalTimer::Stop();
    }
};

}  // namespace AttackTest
