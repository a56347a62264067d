/*
 * Registers the data of the arena's tutorial, wave and survival modes as named assets. Modes list
 * rules, rules list interpreters, and the spawning interpreters refer to sets of enemies whose
 * health and attacks come from modifiers. The links are made by name: fill callbacks look up other
 * assets by their key. The registration functions therefore run from the bottom up, each after the
 * ones that register what it refers to. Prizes and their weighted lists form a separate branch at
 * the end.
 */
#include "content/data/ArenaModes.h"

#include "content/scenes/ArenaScene.h"
#include "content/templates/ai/GraphNpcs.h"
#include "content/templates/combat/NpcAttacks.h"

#include "game/combat/attacks/AttackData.h"
#include "game/economy/Prize.h"
#include "game/economy/PrizeDistribution.h"
#include "game/economy/SurvivorRouletteRule.h"
#include "game/economy/WaveRouletteRule.h"
#include "game/hero/damage/HitEntity.h"
#include "game/missions/DeadIsEndGameInterpreter.h"
#include "game/missions/GameMode.h"
#include "game/missions/GameModeInfo.h"
#include "game/missions/GenerableData.h"
#include "game/missions/HitEntityModifier.h"
#include "game/missions/LoadSceneInterpreter.h"
#include "game/missions/MapSettingInterpreter.h"
#include "game/missions/NonstopNPCGeneratorInterpreter.h"
#include "game/missions/ResultTableInterpreter.h"
#include "game/missions/ResultTableObject.h"
#include "game/missions/SurvivalTimerInterpreter.h"
#include "game/missions/TutorialInterpreter.h"
#include "game/missions/TutorialNPCGeneratorInterpreter.h"
#include "game/missions/VariableGameModeGetter.h"
#include "game/missions/VisualGameMode.h"
#include "game/missions/WaveNPCGeneratorInterpreter.h"
#include "game/missions/ZombiePosionInterpreter.h"

#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace Content {

namespace {

using Engine::DataAssets;
using Game::Character::CharacterController::HitEntity;
using Vorbek::AttaskSystem::AnimatedAttackData;
using Vorbek::GameModes::GameMode;
using Vorbek::GameModes::Rule;
using Vorbek::GameModes::RuleInterpreter;
using namespace Vorbek::SpawnSystem;
using namespace Vorbek::GameModes::Inheritors;

// Spawn data.
constexpr const char* kTutorialData = "ArenaData_Tutorial";
// Registry keys: a set is registered under its name with Data and found again by the same name in
// the generators' dataArrays.
constexpr const char* kWaveA = "ArenaData_WaveA";
constexpr const char* kWaveB = "ArenaData_WaveB";
constexpr const char* kWaveC = "ArenaData_WaveC";
constexpr const char* kWaveD = "ArenaData_WaveD";
constexpr const char* kWaveE = "ArenaData_WaveE";
constexpr const char* kSurvivalCrowd = "ArenaData_SurvivalCrowd";
constexpr const char* kSurvivalBrutes = "ArenaData_SurvivalBrutes";
// Health modifiers.
constexpr const char* kTutorialHealth = "ArenaHealth_Tutorial";
// Zombies and brutes have separate modifiers in the waves, while in survival both kinds share one.
constexpr const char* kWaveHealth = "ArenaHealth_Wave";
constexpr const char* kWaveBruteHealth = "ArenaHealth_WaveBrute";
constexpr const char* kSurvivalHealth = "ArenaHealth_Survival";
// Rules, tables.
constexpr const char* kFlowRule = "ArenaRules_Flow";
constexpr const char* kTutorialRule = "ArenaRules_Tutorial";
constexpr const char* kWaveRule = "ArenaRules_Wave";
constexpr const char* kSurvivalRule = "ArenaRules_Survival";
constexpr const char* kWaveScores = "ArenaScores_Wave";
constexpr const char* kSurvivalScores = "ArenaScores_Survival";

// Returns the component of the template itself, not of a spawned copy, so changing it would change
// the template. The template has to be registered by the time a spawn set is filled, as the result
// of the lookup is used directly.
HitEntity* Zombie() { return Engine::Templates::Get(AI::GraphNpcs::kZombieTemplate)->GetComponent<HitEntity>(); }
HitEntity* Brute() { return Engine::Templates::Get(AI::GraphNpcs::kZombieBruteTemplate)->GetComponent<HitEntity>(); }

// Looks the attacks up by name and keeps their order; they have to be registered before the
// modifier that asks for them is filled.
std::vector<AnimatedAttackData*> Attacks(std::initializer_list<const char*> names) {
    std::vector<AnimatedAttackData*> out;
    for (const char* name : names) out.push_back(DataAssets::Get<AnimatedAttackData>(name));
    return out;
}

// T may be a base of the registered type: the survival generator is registered as
// NonstopNPCGeneratorInterpreter and fetched as NPCGeneratorInterpreter, and RuleOf fetches every
// interpreter as RuleInterpreter.
template <typename T>
T* Asset(const char* name) {
    return DataAssets::Get<T>(name);
}

// One run of equal enemies: how many, which template, and which modifier sets their health and
// attacks.
GenerableSubblock Sub(int count, HitEntity* entity, const char* modifier) {
    return {count, entity, Asset<HitEntityModifier>(modifier)};
}

// A data set of blocks; each block ordered unless `random` lists it.
void Data(const char* name, std::vector<GenerableBlock> (*blocks)()) {
    // The blocks come from a function, not as a ready list, so that the lookups of templates and
    // modifiers happen when the asset is filled and not when this is called. Only lambdas without
    // captures convert to this pointer type.
    DataAssets::Register<GenerableData>(name, [blocks](GenerableData& data) { data.m_Blocks = blocks(); });
}

// Health follows the curve up to its last key and a straight line, coef * x + offset, beyond it.
// The two have to meet there or health would jump: 25 * 10 + 10 = 260 for the wave zombies and 40
// * 8 + 0 = 320 in survival. Whoever moves the last key has to adjust coef and offset with it.
template <typename Modifier>
void Growth(const char* name, Engine::AnimationCurve curve, float coef, float offset, std::initializer_list<const char*> attacks) {
    // An initializer_list does not own its elements, and its array ends with the calling
    // expression. The callback therefore captures a vector of its own.
    std::vector<const char*> names(attacks);
    DataAssets::Register<Modifier>(name, [curve, coef, offset, names](Modifier& m) {
        m.HealthCurve = curve;
        m.HealthInfiniteCoef = coef;
        m.HealthInfiniteOffset = offset;
        for (const char* a : names) m.m_Attacks.push_back(DataAssets::Get<AnimatedAttackData>(a));
    });
}

// Makes a new sprite on each call, shaded from 70 percent of the colour to the full colour.
std::shared_ptr<Engine::Sprite> Icon(const Engine::Color& colour) {
    return Engine::Sprite::Create(Engine::GeneratedTextures::Gradient(32, 32, colour * 0.7f, colour));
}

// Modifiers are registered first, because the sets below name them.
void RegisterSpawnData() {
    using Combat::NpcAttacks;
    // A flat 40 hit points whatever the progress, half of what a zombie has at wave 0.
    DataAssets::Register<SimpleHitEntityModifier>(kTutorialHealth, [](SimpleHitEntityModifier& m) {
        m.m_Health = 40.0f;
        m.m_Attacks = Attacks({NpcAttacks::kPunch});
    });
    // By wave number: 80 hit points at wave 0, 260 at wave 10, then 25 more a wave.
    Growth<WaveHitEntityModifier>(kWaveHealth, Engine::AnimationCurve({{0, 80}, {5, 150}, {10, 260}}), 25.0f, 10.0f,
                                  {NpcAttacks::kPunch, NpcAttacks::kKick});
    // The line meets the curve here as well: 45 * 10 + 30 = 480 at wave 10, then 525 at wave 11.
    Growth<WaveHitEntityModifier>(kWaveBruteHealth, Engine::AnimationCurve({{0, 160}, {5, 300}, {10, 480}}), 45.0f, 30.0f,
                                  {NpcAttacks::kHeavySwing, NpcAttacks::kPunch});
    // By minutes survived.
    Growth<SurvivalHitEntityModifier>(kSurvivalHealth, Engine::AnimationCurve({{0, 80}, {3, 160}, {8, 320}}), 40.0f, 0.0f,
                                      {NpcAttacks::kPunch, NpcAttacks::kKick});

    Data(kTutorialData, [] { return std::vector<GenerableBlock>{{false, {Sub(3, Zombie(), kTutorialHealth)}}}; });
    Data(kWaveA, [] { return std::vector<GenerableBlock>{{false, {Sub(3, Zombie(), kWaveHealth)}}}; });
    Data(kWaveB, [] {
        // An ordered block: the four zombies come first and the brute closes the wave.
        return std::vector<GenerableBlock>{{false, {Sub(4, Zombie(), kWaveHealth), Sub(1, Brute(), kWaveBruteHealth)}}};
    });
    // The first field is true, so the order is random and a brute may come before the zombies are
    // through.
    Data(kWaveC, [] {
        return std::vector<GenerableBlock>{{true, {Sub(4, Zombie(), kWaveHealth), Sub(2, Brute(), kWaveBruteHealth)}}};
    });
    // Eleven enemies in two blocks: five zombies in order, then three zombies and three brutes
    // mixed.
    Data(kWaveD, [] {
        return std::vector<GenerableBlock>{{false, {Sub(5, Zombie(), kWaveHealth)}},
                                           {true, {Sub(3, Zombie(), kWaveHealth), Sub(3, Brute(), kWaveBruteHealth)}}};
    });
    // The reverse of the usual order: the brutes open the wave and the zombies follow.
    Data(kWaveE, [] {
        return std::vector<GenerableBlock>{{false, {Sub(4, Brute(), kWaveBruteHealth)}}, {true, {Sub(6, Zombie(), kWaveHealth)}}};
    });
    // Brutes take the zombies' modifier here, so in survival the two kinds have the same health
    // and attacks and differ by their templates.
    Data(kSurvivalCrowd, [] {
        return std::vector<GenerableBlock>{{true, {Sub(6, Zombie(), kSurvivalHealth), Sub(2, Brute(), kSurvivalHealth)}}};
    });
    Data(kSurvivalBrutes, [] {
        return std::vector<GenerableBlock>{{false, {Sub(4, Zombie(), kSurvivalHealth)}}, {false, {Sub(2, Brute(), kSurvivalHealth)}}};
    });
}

// The settings that the tutorial, wave and survival generators have in common. What they spawn is
// not set here; each caller adds its own sets afterwards.
void Spawning(Game::Missions::NPCGeneratorInterpreter& generator, float period) {
    generator.m_GenerateTime = period;
    generator.m_SpawnPoints = ArenaScene::SpawnPoints();
    generator.m_SpawnMask = Engine::LayerMask(ArenaScene::SpawnMask());
    generator.m_SpawnRadius = 1.0f;
}

// Assets that others in this function refer to come first: the survival generator before the
// poison, and the score tables before the interpreters that show them.
void RegisterInterpreters() {
    DataAssets::Register<TeleportLoadSceneInterpreter>(ArenaModes::kLoadArena, [](TeleportLoadSceneInterpreter& i) {
        i.m_LoadableScene = ArenaScene::kName;
        i.playerPoint = ArenaScene::HeroPose();
    });
    // Registered without a callback, so it keeps the defaults of its type.
    DataAssets::Register<DeadIsEndGameInterpreter>(ArenaModes::kDeadIsEnd);
    DataAssets::Register<MapSettingInterpreter>(ArenaModes::kNoSignal, [](MapSettingInterpreter& i) { i.m_HasSignal = false; });
    DataAssets::Register<TutorialInterpreter>(ArenaModes::kTutorialDialog, [](TutorialInterpreter& i) {
        i.m_DeferredCall = 2.0f;
        i.m_TutorialDialog.DialogName = "ArenaTutorial";
        i.m_TutorialDialog.Replics = {{"Coach", "Welcome to the arena! Zombies come out of the green marks."},
                                      {"Coach", "Knock them all down and the roulette is yours."}};
    });
    DataAssets::Register<TutorialNPCGeneratorInterpreter>(ArenaModes::kTutorialZombies, [](TutorialNPCGeneratorInterpreter& i) {
        Spawning(i, 1.5f);
        // The tutorial has a single set and no sequence, so it uses this field where the wave and
        // survival generators use dataArrays.
        i.m_GeneratorData = Asset<GenerableData>(kTutorialData);
    });
    // The number in front of each list is how often it is played, with 0 for no end. Two rounds of
    // three sets cover waves 0 to 5, so wave 6 is D, wave 7 is E and wave 8 is D again. Set A
    // returns as wave 3 with the same zombies but more health, since their modifier goes by the
    // wave number.
    DataAssets::Register<WaveNPCGeneratorInterpreter>(ArenaModes::kWaveZombies, [](WaveNPCGeneratorInterpreter& i) {
        Spawning(i, 1.0f);
        // Waves 0–5 go A, B, C twice over; then D and E in turn for ever.
        i.dataArrays = {{2, {Asset<GenerableData>(kWaveA), Asset<GenerableData>(kWaveB), Asset<GenerableData>(kWaveC)}},
                        {0, {Asset<GenerableData>(kWaveD), Asset<GenerableData>(kWaveE)}}};
    });
    // One endless entry: the crowd of eight and the group of six take turns for as long as the run
    // lasts.
    DataAssets::Register<NonstopNPCGeneratorInterpreter>(ArenaModes::kSurvivalZombies, [](NonstopNPCGeneratorInterpreter& i) {
        Spawning(i, 2.0f);
        i.MaxCount = 10;
        i.dataArrays = {{0, {Asset<GenerableData>(kSurvivalCrowd), Asset<GenerableData>(kSurvivalBrutes)}}};
    });
    DataAssets::Register<SurvivalTimerInterpreter>(ArenaModes::kSurvivalClock);
    DataAssets::Register<ZombiePosionInterpreter>(ArenaModes::kPoison, [](ZombiePosionInterpreter& i) {
        i.IncreaseTime = 5.0f;
        i.DecreaseTime = 3.0f;
        i.MaxTime = 10.0f;
        i.PercentDamagePerSecond = 0.1f;
        // The same generator that kSurvivalRule lists, found by name, so the poison is tied to the
        // zombies of this mode. A rule that uses the poison should list that generator too.
        i.ZombieGenerator = Asset<Game::Missions::NPCGeneratorInterpreter>(ArenaModes::kSurvivalZombies);
    });
    // Reference scores: waves reached (counted from 0), seconds survived.
    DataAssets::Register<Vorbek::GameModes::ResultTableObject>(kWaveScores, [](Vorbek::GameModes::ResultTableObject& t) {
        // The thresholds rise from line to line. Counting from 0, a score of 5 means that the
        // sixth wave was reached.
        t.m_ResultLines = {{"Rookie", 2}, {"Brawler", 5}, {"Hunter", 9}, {"Slayer", 14}, {"Legend", 20}};
    });
    DataAssets::Register<Vorbek::GameModes::ResultTableObject>(kSurvivalScores, [](Vorbek::GameModes::ResultTableObject& t) {
        // These are seconds, while the survival health curve counts minutes: Hunter at 420 s is
        // minute 7, shortly before the curve's last key at minute 8.
        t.m_ResultLines = {{"Rookie", 60}, {"Brawler", 180}, {"Hunter", 420}, {"Slayer", 900}, {"Legend", 1800}};
    });
    DataAssets::Register<WaveResultTableInterpreter>(ArenaModes::kWaveTable, [](WaveResultTableInterpreter& i) {
        // The same table that the mode's VisualGameMode names as its default, so both places show
        // the same reference scores.
        i.DefaultResultTable = Asset<Vorbek::GameModes::ResultTableObject>(kWaveScores);
    });
    DataAssets::Register<SurvivalResultTableInterpreter>(ArenaModes::kSurvivalTable, [](SurvivalResultTableInterpreter& i) {
        i.DefaultResultTable = Asset<Vorbek::GameModes::ResultTableObject>(kSurvivalScores);
    });
    DataAssets::Register<Roulette::WaveRouletteRule>(ArenaModes::kWaveRoulette);
    DataAssets::Register<Roulette::SurvivorRouletteRule>(ArenaModes::kSurvivalRoulette);
}

// Fills a rule with interpreters in the order given. The names are copied into a vector for the
// reason given at Growth.
void RuleOf(const char* name, std::initializer_list<const char*> interpreters) {
    std::vector<const char*> names(interpreters);
    DataAssets::Register<Rule>(name, [names](Rule& rule) {
        for (const char* n : names) rule.m_RuleInterpreters.push_back(Asset<RuleInterpreter>(n));
    });
}

// The same pattern one level up: a mode is an ordered list of rules.
void ModeOf(const char* name, std::initializer_list<const char*> rules) {
    std::vector<const char*> names(rules);
    DataAssets::Register<GameMode>(name, [names](GameMode& mode) {
        for (const char* n : names) mode.m_rules.push_back(Asset<Rule>(n));
    });
}

// Works upwards: rules, then the modes made of them, then the getter and the visual entries that
// point to the modes.
void RegisterModes() {
    // Shared by all three modes, so a change here affects the tutorial, the waves and survival
    // alike.
    RuleOf(kFlowRule, {ArenaModes::kLoadArena, ArenaModes::kDeadIsEnd, ArenaModes::kNoSignal});
    RuleOf(kTutorialRule, {ArenaModes::kTutorialDialog, ArenaModes::kTutorialZombies});
    RuleOf(kWaveRule, {ArenaModes::kWaveZombies, ArenaModes::kWaveTable, ArenaModes::kWaveRoulette});
    RuleOf(kSurvivalRule, {ArenaModes::kSurvivalClock, ArenaModes::kSurvivalZombies, ArenaModes::kPoison,
                           ArenaModes::kSurvivalTable, ArenaModes::kSurvivalRoulette});
    ModeOf(ArenaModes::kTutorialMode, {kFlowRule, kTutorialRule});
    ModeOf(ArenaModes::kWaveMode, {kFlowRule, kWaveRule});
    ModeOf(ArenaModes::kSurvivalMode, {kFlowRule, kSurvivalRule});
    // Register uses this asset as its mark that the registration has been done, so its key must
    // not be registered elsewhere beforehand. It starts out with the wave mode.
    DataAssets::Register<Game::Missions::VariableGameModeGetter>(
        ArenaModes::kGetter, [](Game::Missions::VariableGameModeGetter& g) { g.m_Mode = Asset<GameMode>(ArenaModes::kWaveMode); });

    using Vorbek::GameModes::UI::ProgressStage;
    using Vorbek::GameModes::UI::VisualGameMode;
    // Captured by value in the callbacks below, so these locals need not outlive the function.
    const Engine::Color bronze{0.8f, 0.5f, 0.25f, 1}, silver{0.8f, 0.8f, 0.85f, 1}, gold{1.0f, 0.8f, 0.2f, 1};
    DataAssets::Register<VisualGameMode>(ArenaModes::kWaveVisual, [=](VisualGameMode& v) {
        v.m_ModeName = "WAVES";
        v.m_Description = "Zombies come in waves, each one stronger. How many can you clear?";
        v.m_gameMode = Asset<GameMode>(ArenaModes::kWaveMode);
        v.m_DefaultTable = Asset<Vorbek::GameModes::ResultTableObject>(kWaveScores);
        v.TableKey = "WaveKey";
        v.m_Icon = Icon({0.85f, 0.25f, 0.2f, 1});
        // The limits are in the unit of the mode's score, here waves: bronze from the start,
        // silver at 5, gold at 10.
        v.progressStages = {{Icon(bronze), 0.0f}, {Icon(silver), 5.0f}, {Icon(gold), 10.0f}};
    });
    DataAssets::Register<VisualGameMode>(ArenaModes::kSurvivalVisual, [=](VisualGameMode& v) {
        v.m_ModeName = "SURVIVAL";
        v.m_Description = "Zombies never stop, and their poison gets you if you stop fighting. Stay alive!";
        v.m_gameMode = Asset<GameMode>(ArenaModes::kSurvivalMode);
        v.m_DefaultTable = Asset<Vorbek::GameModes::ResultTableObject>(kSurvivalScores);
        v.TableKey = "SurvivalKey";
        v.m_Icon = Icon({0.3f, 0.7f, 0.3f, 1});
        // In seconds: silver after 3 minutes, gold after 10.
        v.progressStages = {{Icon(bronze), 0.0f}, {Icon(silver), 180.0f}, {Icon(gold), 600.0f}};
    });
    DataAssets::Register<Vorbek::GameModes::UI::WaveInfoManager>(
        ArenaModes::kWaveInfo, [](auto& m) { m.ManagmentObject = Asset<GameMode>(ArenaModes::kWaveMode); });
    DataAssets::Register<Vorbek::GameModes::UI::SurvivalInfoManager>(
        ArenaModes::kSurvivalInfo, [](auto& m) { m.ManagmentObject = Asset<GameMode>(ArenaModes::kSurvivalMode); });
}

// Sets what all prizes share, then lets `fill` set the fields of the concrete type. T has to be
// named by the caller, since it cannot be deduced from a lambda. The description is captured as a
// bare pointer, so pass a string literal or something that lives as long.
template <typename T>
void PrizeOf(const char* name, const char* description, const Engine::Color& colour, void (*fill)(T&)) {
    DataAssets::Register<T>(name, [=](T& prize) {
        prize.m_Description = description;
        prize.m_Icon = Icon(colour);
        fill(prize);
    });
}

// Pairs each prize with its weight. The weights of both lists below add up to 1, so after adding a
// prize the others have to give up some of their share to keep that sum.
void ListOf(const char* name, std::vector<std::pair<const char*, float>> entries) {
    DataAssets::Register<Roulette::PrizeDistribution>(name, [entries](Roulette::PrizeDistribution& list) {
        for (const auto& [prize, weight] : entries) list.m_Distributions.emplace_back(Asset<Roulette::Prize>(prize), weight);
    });
}

// The single prizes come first, as the lists look them up by name.
void RegisterPrizes() {
    // The text and the amount are set separately, so a change to one needs the same change to the
    // other.
    PrizeOf<Roulette::PrizeCurrency>(ArenaModes::kMoneyPrize, "$500", {0.3f, 0.75f, 0.3f, 1}, [](auto& p) { p.m_Money = 500; });
    PrizeOf<Roulette::PrizeCurrency>(ArenaModes::kBigMoneyPrize, "$2000", {0.1f, 0.55f, 0.15f, 1}, [](auto& p) { p.m_Money = 2000; });
    PrizeOf<Roulette::PrizeCurrency>(ArenaModes::kGemsPrize, "5 gems", {0.3f, 0.6f, 1.0f, 1}, [](auto& p) { p.m_Gems = 5; });
    PrizeOf<Roulette::PrizeExperience>(ArenaModes::kExperiencePrize, "300 XP", {0.95f, 0.8f, 0.2f, 1},
                                       [](auto& p) { p.m_Value = 300; });
    PrizeOf<Roulette::PrizeGameItem>(ArenaModes::kHealthKitPrize, "Health kit", {0.9f, 0.2f, 0.25f, 1},
                                     [](auto& p) { p.GameItemID = ArenaModes::kHealthKitItem; });
    ListOf(ArenaModes::kSurvivalPrizes, {{ArenaModes::kMoneyPrize, 0.35f},
                                         {ArenaModes::kGemsPrize, 0.15f},
                                         {ArenaModes::kExperiencePrize, 0.3f},
                                         {ArenaModes::kHealthKitPrize, 0.2f}});
    // Compared with survival, this list adds the big money prize at 0.1 and shifts weight to the
    // gems, from 0.15 to 0.2.
    ListOf(ArenaModes::kWavePrizes, {{ArenaModes::kMoneyPrize, 0.3f},
                                     {ArenaModes::kBigMoneyPrize, 0.1f},
                                     {ArenaModes::kGemsPrize, 0.2f},
                                     {ArenaModes::kExperiencePrize, 0.2f},
                                     {ArenaModes::kHealthKitPrize, 0.2f}});
}

}  // namespace

// Can be called again without harm to the registry: once the getter exists, it returns at once.
// The order of the calls is the order of dependence, with spawn sets before generators and
// interpreters before rules.
void ArenaModes::Register() {
    if (DataAssets::Has(kGetter)) return;
    RegisterSpawnData();
    RegisterInterpreters();
    RegisterModes();
    RegisterPrizes();
}

}  // namespace Content
