#pragma once
// Random clothing and accessory variants of a pooled NPC, and its skin materials; the ragdoll takes the living
// NPC's rolls so both look the same.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Game::Enemy {

// One roll per group: variant 0 takes 0–50, variant k ≥ 1 takes 50k + 1 to 50(k + 1), and the 49 rolls above
// 50n leave the group empty.
class charRandomizer : public Engine::Behaviour {
    ENGINE_COMPONENT(charRandomizer)
public:
    struct itemType {
        std::string name;
        std::vector<Engine::Ref<Engine::GameObject>> itemArray;  // the variants of one group
        bool debug = false;
    };
    std::vector<itemType> allItems;
    std::vector<int> saveOptions;  // one roll per group

    void Start() override { RUVO(); }
    void RUVO();
    void LOAD();
    void LoadPref(const std::vector<int>& options);
};

class charRandomizerV2;

class charRandSkinMatOptions : public Engine::Behaviour {
    ENGINE_COMPONENT(charRandSkinMatOptions)
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> renderer_;
    std::vector<std::shared_ptr<Engine::Material>> matsList;
    int index = 0;
    bool randomizeInStart = false;

    void Start() override;
    void randomize();
    void loadSkin(int i);
};

// Variants chosen by index (−1: none), ten chances per variant; a group that must show one gives each the same
// chance. Skin materials are remembered per skin option.
class charRandomizerV2 : public Engine::Behaviour {
    ENGINE_COMPONENT(charRandomizerV2)
public:
    struct itemType {
        std::string name;
        bool DontHideFirstOpt = false;  // the group always shows exactly one variant
        std::vector<Engine::Ref<Engine::GameObject>> itemArray;
        bool debug = false;
    };
    std::vector<itemType> allItems;
    std::vector<int> saveOptions;  // chosen index per group, −1 for none
    std::vector<Engine::Ref<charRandSkinMatOptions>> skinOpts_;
    std::vector<int> skinIndexes_;  // chosen material per skin option, −1 when none registered
    bool randomizeInStart = false;

    void Awake() override;
    void Start() override;
    void RUVO();
    void randomize();
    void randomizeOne(int group);
    void randomizeMustOne(int group);
    void LOAD();
    void LoadPref(const std::vector<int>& options);
    void LoadPref(const charRandomizerV2& other);
    void LoadSkins();
    // ("register" itself is a keyword.)
    void Register(const charRandSkinMatOptions* option, int skinIndex);
    void registerAllSkinOpts();

private:
    void Show(int group, int chosen);
};

}  // namespace Game::Enemy
