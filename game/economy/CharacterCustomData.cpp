/*
 * Puts looks on the hero model and moves them to and from storage. Each setter records its index
 * in a dIndex_ field, changes the objects or materials and, if asked, writes the index through
 * PP2. PP2 holds two looks: the current one (get and set) and the equipped one (getEquipped and
 * setEquip), which setEquippedToCurrent copies over the first. PP2::prefixKey is shared, so Awake,
 * save and load set it to this model's own value. Awake has to run before Start, which reads the
 * stored look.
 */
#include "game/economy/CharacterCustomData.h"

#include "game/economy/PP2.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace Game::Shop {

using Game::GlobalComponent::AppPreferences;

// Visits the whole group, so the previous option goes off in the same pass. An unset reference is
// skipped but keeps its place, leaving the later indexes unchanged.
void CharacterCustomData::type::enableOne(int i) {
    for (std::size_t k = 0; k < transforms.size(); ++k)
        if (Engine::GameObject* object = transforms[k].Get()) object->SetActive(static_cast<int>(k) == i);
}

// The first active object wins; -1 means that none is shown, the same value that enableOne takes
// for hiding them all.
int CharacterCustomData::type::detectIndex() const {
    for (std::size_t k = 0; k < transforms.size(); ++k)
        if (const Engine::GameObject* object = transforms[k].Get(); object && object->activeSelf()) return static_cast<int>(k);
    return -1;
}

void CharacterCustomData::type::randomize() {
    // An optional group's extra choice (past the objects) shows none of them.
    if (getCount() == 0) return;
    // With 3 objects in an optional group getCount is 4, and drawing index 3 matches no object, so
    // the group ends up hidden.
    enableOne(Engine::Random::Range(0, getCount()));
}

void CharacterCustomData::type2::enableOne(int i) {
    Engine::Renderer* renderer = mainRend.Get();
    if (!renderer || i < 0 || i >= static_cast<int>(mats.size())) return;
    // Sets the shared material because detectIndex later looks for the very same material object;
    // a copy with equal content would not match.
    renderer->SetSharedMaterial(mats[static_cast<std::size_t>(i)]);
}

void CharacterCustomData::type2::setOption(int i) {
    // disableAllBParts leaves the costume renderers off, so the chosen part must be switched on
    // again before its material can be seen.
    if (Engine::Renderer* renderer = mainRend.Get(); renderer && bodyPart) renderer->SetEnabled(true);
    enableOne(i);
}

int CharacterCustomData::type2::detectIndex() const {
    const Engine::Renderer* renderer = mainRend.Get();
    if (!renderer) return -1;
    for (std::size_t k = 0; k < mats.size(); ++k)
        if (mats[k] == renderer->sharedMaterial()) return static_cast<int>(k);
    return -1;
}

void CharacterCustomData::type2::randomize(bool force) {
    if (ignoreRand && !force) return;
    if (Engine::Renderer* renderer = mainRend.Get(); renderer && bodyPart) renderer->SetEnabled(true);
    if (!mats.empty()) enableOne(Engine::Random::Range(0, static_cast<int>(mats.size())));
}

void CharacterCustomData::Awake() { PP2::prefixKey = prefixKey; }

void CharacterCustomData::Start() {
    // This also skips the first-run defaults, not just showing the stored look.
    if (overrideIgnoreBool) return;
    // The prefix is part of the key, so each prefix gets its defaults once: prefix 2 uses
    // "kxHeroCharacter_ft2".
    const std::string firstRun = FirstRunKey + std::to_string(prefixKey);
    if (AppPreferences::GetInt(firstRun, 0) == 0) {
        AppPreferences::SetInt(firstRun, FirstRunDone);
        // Must come before the reads below, so that a first run already shows the defaults.
        defaultUnlockedItems();
    }
    const bool equipped = loadEquippedItems;
    auto stored = [equipped](int kind) { return equipped ? PP2::getEquipped(kind) : PP2::get(kind); };
    // Shown without saving: writing here would replace the current look with the equipped one
    // whenever loadEquippedItems is set.
    setFaceIndex(stored(Face), false);
    setHeadGearIndex(stored(HeadGear), false);
    setHairIndex(stored(Hair), false);
    setCostumeIndex(stored(Costume), false);
}

void CharacterCustomData::defaultUnlockedItems() {
    // In the order of kinds 1 to 4. The -1 of headgear and hair is unlocked like an option, so
    // wearing nothing counts as owned and the look screen does not offer it for sale.
    const int defaults[] = {0, -1, -1, 0};
    for (int kind = Face; kind <= Costume; ++kind) {
        const int index = defaults[kind - 1];
        PP2::setItemUnlock(kind, index);
        PP2::set(kind, index);
        PP2::setEquip(kind, index);
        // The player's own choice too: absent it reads 0, and the look screen would put headgear 0 on.
        PP2::setSecondEquip(kind, index);
    }
}

namespace {

// A look index outside its group: shown as the group's rule says (unchanged face, hidden hair), but told.
void WarnOutside(const char* kind, int index, int lowest, int count) {
    // count itself is already outside, so the message names count - 1 as the highest index; lowest
    // is -1 for groups that may show nothing.
    if (index < lowest || index >= count)
        Engine::Log::Warning("CharacterCustomData: {} {} is outside {} to {}", kind, index, lowest, count - 1);
}

}  // namespace

void CharacterCustomData::setFaceIndex(int index, bool save) {
    if (const type2* face = Group2(0)) WarnOutside("face", index, 0, face->getCount());
    dIndex_face = index;
    if (type2* face = Group2(0)) face->setOption(index);
    if (save) PP2::set(Face, index);
}

void CharacterCustomData::setHeadGearIndex(int index, bool save) {
    if (const type* gear = Group(1)) WarnOutside("headgear", index, -1, gear->getOrignalCount());
    dIndex_headg = index;
    // The group order is not the kind order: headgear is kind 2 in group 1, hair is kind 3 in
    // group 0.
    if (type* gear = Group(1)) gear->enableOne(index);
    if (save) PP2::set(HeadGear, index);
}

void CharacterCustomData::setHairIndex(int index, bool save) {
    if (const type* hair = Group(0)) WarnOutside("hair", index, -1, hair->getOrignalCount());
    dIndex_hair = index;
    if (type* hair = Group(0)) hair->enableOne(index);
    if (save) PP2::set(Hair, index);
}

void CharacterCustomData::setCostumeIndex(int index, bool save) {
    if (dataAll.type2Array.size() > 1) WarnOutside("costume", index, 0, getCountCostumes());
    dIndex_costume = index;
    // All parts go off first, since the loop below switches on just one and the previous costume
    // would otherwise stay visible.
    disableAllBParts();
    // The index counts on through the materials of the body parts in order.
    int x = index;
    // A negative index would pass the x < getCount() test of the first part and switch its
    // renderer on, so it is kept out and no part is shown.
    if (x >= 0) {
        for (std::size_t entry = 1; entry < dataAll.type2Array.size(); ++entry) {
            type2& part = dataAll.type2Array[entry];
            // With parts of 3, 4 and 2 materials, index 5 is past the first part, becomes 5 - 3 =
            // 2 and selects material 2 of the second. Index 9 runs past them all and leaves every
            // part off.
            if (x < part.getCount()) {
                part.setOption(x);
                break;
            }
            x -= part.getCount();
        }
    }
    if (save) PP2::set(Costume, index);
}

void CharacterCustomData::apply(int kind, int index) {
    switch (kind) {
        case Face: setFaceIndex(index, false); break;
        case HeadGear: setHeadGearIndex(index, false); break;
        case Hair: setHairIndex(index, false); break;
        case Costume: setCostumeIndex(index, false); break;
        default: Engine::Log::Error("CharacterCustomData: no look kind {}", kind); break;
    }
}

// Objects are kept active and only their renderers go off; detectBodyCostumeIndex relies on this
// when it looks for the part with an enabled renderer.
void CharacterCustomData::disableAllBParts() {
    for (const Engine::Ref<Engine::GameObject>& part : bodyParts) {
        Engine::GameObject* object = part.Get();
        if (!object) continue;
        object->SetActive(true);
        if (auto* renderer = object->GetComponent<Engine::Renderer>()) renderer->SetEnabled(false);
    }
}

void CharacterCustomData::enableDisableBodyPart(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(bodyParts.size())) return;
    if (Engine::GameObject* object = bodyParts[static_cast<std::size_t>(index)].Get())
        if (auto* renderer = object->GetComponent<Engine::Renderer>()) renderer->SetEnabled(on);
}

int CharacterCustomData::getCountCostumes() const {
    int count = 0;
    // Starts at 1 because entry 0 is the face.
    for (std::size_t entry = 1; entry < dataAll.type2Array.size(); ++entry) count += dataAll.type2Array[entry].getCount();
    return count;
}

// The reverse of setCostumeIndex: the materials of the earlier parts plus the place within the
// part. With parts of 3, 4 and 2 materials, material 2 of the second part gives 3 + 2 = 5. If
// several entries match, the last one wins; -1 means no match.
int CharacterCustomData::basicIndex(const Engine::Renderer* renderer) const {
    if (dataAll.type2Array.size() < 2 || !renderer) return -1;
    int result = -1;
    int before = 0;
    for (std::size_t entry = 1; entry < dataAll.type2Array.size(); ++entry) {
        const type2& part = dataAll.type2Array[entry];
        if (part.mainRend.Get() == renderer)
            for (std::size_t k = 0; k < part.mats.size(); ++k)
                if (part.mats[k] == renderer->sharedMaterial()) result = before + static_cast<int>(k);
        before += part.getCount();
    }
    return result;
}

int CharacterCustomData::detectBodyCostumeIndex() const {
    const Engine::Renderer* chosen = nullptr;
    for (const Engine::Ref<Engine::GameObject>& part : bodyParts) {
        const Engine::GameObject* object = part.Get();
        if (!object || !object->activeSelf()) continue;
        const auto* renderer = object->GetComponent<Engine::Renderer>();
        if (renderer && renderer->enabled()) {
            chosen = renderer;
            break;
        }
    }
    // With no visible part, the first body part stands in, and the material it carries decides the
    // index.
    if (!chosen && !bodyParts.empty() && bodyParts.front()) chosen = bodyParts.front()->GetComponent<Engine::Renderer>();
    return basicIndex(chosen);
}

void CharacterCustomData::detectIndexes() {
    const type* gear = Group(1);
    const type* hair = Group(0);
    const type2* face = Group2(0);
    dIndex_headg = gear ? gear->detectIndex() : -1;
    dIndex_hair = hair ? hair->detectIndex() : -1;
    dIndex_face = face ? face->detectIndex() : -1;
    dIndex_costume = detectBodyCostumeIndex();
}

void CharacterCustomData::save() {
    // Reads the indexes from the model itself, so what gets stored is what it shows, even if that
    // was changed without the setters, as randomize does.
    detectIndexes();
    PP2::prefixKey = prefixKey;
    const int face = dIndex_face, gear = dIndex_headg, hair = dIndex_hair, costume = dIndex_costume;
    setFaceIndex(face, true);
    setHeadGearIndex(gear, true);
    setHairIndex(hair, true);
    setCostumeIndex(costume, true);
}

void CharacterCustomData::load() {
    // Set again because another model may have changed the shared prefix since Awake.
    PP2::prefixKey = prefixKey;
    setFaceIndex(PP2::get(Face), false);
    setHeadGearIndex(PP2::get(HeadGear), false);
    setHairIndex(PP2::get(Hair), false);
    setCostumeIndex(PP2::get(Costume), false);
    populateDIndexes();
}

// Refreshes the fields from the stored current look and leaves the model's appearance alone.
void CharacterCustomData::populateDIndexes() {
    dIndex_face = PP2::get(Face);
    dIndex_headg = PP2::get(HeadGear);
    dIndex_hair = PP2::get(Hair);
    dIndex_costume = PP2::get(Costume);
}

// Changes storage only; the model shows the copied look once something applies it.
void CharacterCustomData::setEquippedToCurrent() {
    for (int kind = Face; kind <= Costume; ++kind) PP2::set(kind, PP2::getEquipped(kind));
}

// Changes the model without touching the dIndex_ fields or storage. cancelAllOverrides lifts both
// the ignoreRand marks and dontChangeBodyAndFace.
void CharacterCustomData::randomize() {
    for (type& group : dataAll.typesArray)
        if (cancelAllOverrides || !group.ignoreRand) group.randomize();
    // Hair and headgear have already been drawn by now; this stops only the face and the costume.
    if (dontChangeBodyAndFace && !cancelAllOverrides) return;
    for (type2& group : dataAll.type2Array)
        if (!group.bodyPart) group.randomize(cancelAllOverrides);
    // Body parts were left out of the loop above because just one of them may show: all go off,
    // then one entry from 1 on is drawn, forced past its ignoreRand.
    disableAllBParts();
    if (dataAll.type2Array.size() > 1)
        dataAll.type2Array[static_cast<std::size_t>(Engine::Random::Range(1, static_cast<int>(dataAll.type2Array.size())))].randomize(true);
}

void CharacterCustomData::utilEnable(Engine::GameObject* object) {
    if (!object) return;
    Engine::Log::Info("{}", object->name());
    object->SetActive(true);
}

// These forwards are static and belong to no model, so unlike save and load they leave
// PP2::prefixKey as it was last set.
bool CharacterCustomData::getLockStatus(int kind, int index) { return PP2::getItemUnlockStatus(kind, index); }
void CharacterCustomData::setItemUnlock(int kind, int index) { PP2::setItemUnlock(kind, index); }
void CharacterCustomData::setItemEquipped(int kind, int index) { PP2::setEquip(kind, index); }
int CharacterCustomData::getItemEquipped(int kind) { return PP2::getEquipped(kind); }
void CharacterCustomData::setItem2ndEquipped(int kind, int index) { PP2::setSecondEquip(kind, index); }
int CharacterCustomData::getItem2ndEquipped(int kind) { return PP2::getSecondEquipped(kind); }
int CharacterCustomData::getWVideoNumber(int kind, int index) { return PP2::getItemWatchVideos(kind, index); }
void CharacterCustomData::incrementWVideoNumber(int kind, int index) { PP2::incrItemWatchVideos(kind, index); }

}  // namespace Game::Shop
