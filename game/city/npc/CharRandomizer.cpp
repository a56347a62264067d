/*
 * Dresses an NPC by switching on at most one variant object per group, and puts one material from
 * a list on its skin renderer. charRandomizer saves each group's raw roll and works the variant
 * out again in LOAD; charRandomizerV2 saves the chosen index, so their saveOptions can't be
 * exchanged. Skin options roll in their own Start and report the result upwards to a
 * charRandomizerV2. LoadPref repeats a saved look without rolling.
 */
#include "game/city/npc/CharRandomizer.h"

#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Enemy {

namespace {

void HideAll(const std::vector<Engine::Ref<Engine::GameObject>>& variants) {
    for (const auto& v : variants)
        if (Engine::GameObject* go = v.Get()) go->SetActive(false);
}

void ShowOne(const std::vector<Engine::Ref<Engine::GameObject>>& variants, int k) {
    if (k < 0 || k >= static_cast<int>(variants.size())) return;
    if (Engine::GameObject* go = variants[static_cast<std::size_t>(k)].Get()) go->SetActive(true);
}

}  // namespace

// ---- charRandomizer ----

void charRandomizer::RUVO() {
    saveOptions.assign(allItems.size(), 0);
    for (std::size_t g = 0; g < allItems.size(); ++g) {
        const int n = static_cast<int>(allItems[g].itemArray.size());
        if (n < 1) continue;
        // With 3 variants the roll runs from 0 to 199, and 151 to 199 show nothing.
        saveOptions[g] = Engine::Random::Range(0, 50 * n + 50);
    }
    LOAD();
}

void charRandomizer::LOAD() {
    // Stops at the shorter list, so a group without a saved roll keeps its objects as they are.
    for (std::size_t g = 0; g < allItems.size() && g < saveOptions.size(); ++g) {
        const auto& variants = allItems[g].itemArray;
        const int n = static_cast<int>(variants.size());
        if (n < 1) continue;
        HideAll(variants);
        const int r = saveOptions[g];
        // The first variant whose upper bound reaches the roll wins: for r = 120, 50 and 100 fall
        // short and 150 fits, so variant 2 is shown. A roll above 50n leaves the group hidden.
        for (int k = 0; k < n; ++k)
            if (50 * (k + 1) >= r) {
                ShowOne(variants, k);
                break;
            }
    }
}

void charRandomizer::LoadPref(const std::vector<int>& options) {
    saveOptions = options;
    LOAD();
}

// ---- charRandSkinMatOptions ----

void charRandSkinMatOptions::Start() {
    if (!randomizeInStart) return;
    randomize();
    // Comes after the roll, whose index it passes on. With nested randomizers just the nearest one
    // above stores it.
    for (Engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* owner = t->gameObject()->GetComponent<charRandomizerV2>()) {
            owner->Register(this, index);
            break;
        }
}

void charRandSkinMatOptions::randomize() {
    if (matsList.empty()) return;
    loadSkin(Engine::Random::Range(0, static_cast<int>(matsList.size())));
}

void charRandSkinMatOptions::loadSkin(int i) {
    if (i < 0 || i >= static_cast<int>(matsList.size())) return;  // a stored index from other skins
    index = i;
    if (Engine::SkinnedMeshRenderer* r = renderer_.Get()) r->SetSharedMaterial(matsList[static_cast<std::size_t>(i)]);
}

// ---- charRandomizerV2 ----

void charRandomizerV2::Awake() {
    // −1 marks an option that has not reported yet; LoadSkins leaves its material alone.
    skinIndexes_.assign(skinOpts_.size(), -1);
    // Has to happen before the options' own Start, which reads the flag to decide whether to roll.
    if (randomizeInStart)
        for (const auto& option : skinOpts_)
            if (charRandSkinMatOptions* o = option.Get()) o->randomizeInStart = true;
}

void charRandomizerV2::Start() {
    if (randomizeInStart) RUVO();
}

void charRandomizerV2::RUVO() {
    saveOptions.assign(allItems.size(), -1);
    randomize();
}

void charRandomizerV2::randomize() {
    if (saveOptions.size() < allItems.size()) saveOptions.resize(allItems.size(), -1);
    for (std::size_t g = 0; g < allItems.size(); ++g) {
        if (allItems[g].itemArray.empty()) continue;
        if (allItems[g].DontHideFirstOpt) randomizeMustOne(static_cast<int>(g));
        else randomizeOne(static_cast<int>(g));
    }
}

// The group must be valid and saveOptions long enough to hold it; the callers see to both. The
// saved index matches what is shown, −1 for none.
void charRandomizerV2::Show(int group, int chosen) {
    const auto& variants = allItems[static_cast<std::size_t>(group)].itemArray;
    saveOptions[static_cast<std::size_t>(group)] = -1;
    HideAll(variants);
    if (chosen < 0) return;
    ShowOne(variants, chosen);
    saveOptions[static_cast<std::size_t>(group)] = chosen;
}

void charRandomizerV2::randomizeOne(int group) {
    if (group < 0 || group >= static_cast<int>(allItems.size())) return;
    if (saveOptions.size() < allItems.size()) saveOptions.resize(allItems.size(), -1);
    const int n = static_cast<int>(allItems[static_cast<std::size_t>(group)].itemArray.size());
    // With 3 variants the roll is 0 to 39: 0–10 gives variant 0, 11–20 variant 1, 21–30 variant 2,
    // and 31–39 leaves chosen at −1.
    const int r = Engine::Random::Range(0, 10 * n + 10);
    int chosen = -1;
    for (int k = 0; k < n && chosen < 0; ++k)
        if (10 * (k + 1) >= r) chosen = k;
    Show(group, chosen);
}

void charRandomizerV2::randomizeMustOne(int group) {
    if (group < 0 || group >= static_cast<int>(allItems.size())) return;
    if (saveOptions.size() < allItems.size()) saveOptions.resize(allItems.size(), -1);
    const int n = static_cast<int>(allItems[static_cast<std::size_t>(group)].itemArray.size());
    if (n < 1) return;
    // No spare range here: 3 variants roll 0 to 29, ten rolls each, so one is chosen every time.
    const int r = Engine::Random::Range(0, 10 * n);
    int chosen = -1;
    for (int k = 0; k < n && chosen < 0; ++k)
        if (r < 10 * (k + 1)) chosen = k;
    Show(group, chosen);
}

void charRandomizerV2::LOAD() {
    for (std::size_t g = 0; g < allItems.size(); ++g) {
        const auto& variants = allItems[g].itemArray;
        if (variants.empty()) continue;
        HideAll(variants);
        ShowOne(variants, g < saveOptions.size() ? saveOptions[g] : -1);
    }
}

void charRandomizerV2::LoadPref(const std::vector<int>& options) {
    saveOptions = options;
    LOAD();
    LoadSkins();
}

// Takes the skin indexes along with the variants. Both are matched by position, so the two objects
// need their groups and skin options in the same order.
void charRandomizerV2::LoadPref(const charRandomizerV2& other) {
    saveOptions = other.saveOptions;
    skinIndexes_ = other.skinIndexes_;
    LOAD();
    LoadSkins();
}

void charRandomizerV2::LoadSkins() {
    for (std::size_t i = 0; i < skinOpts_.size() && i < skinIndexes_.size(); ++i)
        if (charRandSkinMatOptions* o = skinOpts_[i].Get(); o && skinIndexes_[i] != -1) o->loadSkin(skinIndexes_[i]);
}

// Called from an option's Start; an option that is not in skinOpts_ is ignored.
void charRandomizerV2::Register(const charRandSkinMatOptions* option, int skinIndex) {
    if (skinIndexes_.size() < skinOpts_.size()) skinIndexes_.resize(skinOpts_.size(), -1);
    for (std::size_t i = 0; i < skinOpts_.size(); ++i)
        if (skinOpts_[i].Get() == option) {
            skinIndexes_[i] = skinIndex;
            return;
        }
}

void charRandomizerV2::registerAllSkinOpts() {
    skinOpts_.clear();
    for (charRandSkinMatOptions* o : gameObject()->GetComponentsInChildren<charRandSkinMatOptions>(true)) skinOpts_.emplace_back(o);
    skinIndexes_.assign(skinOpts_.size(), -1);
}

}  // namespace Game::Enemy
