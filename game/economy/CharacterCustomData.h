#pragma once
// The looks of a hero model: option groups of child objects (hair, headgear) and of materials on one renderer
// (face; the costume's body parts). Applies an option by index, detects what the model shows, and shows the
// stored look when it starts (writing the first-run defaults once per prefix).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Shop {

class CharacterCustomData : public Engine::Behaviour {
    ENGINE_COMPONENT(CharacterCustomData)
public:
    // Look kinds as the keys number them.
    static constexpr int Face = 1, HeadGear = 2, Hair = 3, Costume = 4;
    static constexpr const char* FirstRunKey = "kxHeroCharacter_ft";
    static constexpr int FirstRunDone = 100;

    // One group of objects, one per option.
    struct type {
        std::string name;
        bool ignoreRand = false;
        bool optionalPart = false;
        std::vector<Engine::Ref<Engine::GameObject>> transforms;

        // Object i only; -1 (or any index outside) hides them all.
        void enableOne(int i);
        void setOption(int i) { enableOne(i); }
        int getCount() const { return static_cast<int>(transforms.size()) + (optionalPart ? 1 : 0); }
        int getOrignalCount() const { return static_cast<int>(transforms.size()); }
        int detectIndex() const;
        void randomize();
        void randomizeForce() { randomize(); }
    };
    // One group of materials on one renderer.
    struct type2 {
        std::string name;
        bool ignoreRand = false;
        bool bodyPart = false;
        Engine::Ref<Engine::Renderer> mainRend;
        std::vector<std::shared_ptr<Engine::Material>> mats;

        // An index outside the materials leaves the renderer's material as it is.
        void enableOne(int i);
        void setOption(int i);
        int getCount() const { return static_cast<int>(mats.size()); }
        int detectIndex() const;
        void randomize(bool force);
    };
    struct data {
        std::vector<type> typesArray;   // 0 hair, 1 headgear
        std::vector<type2> type2Array;  // 0 face, 1 and on the costume's body parts
    };

    data dataAll;
    bool dontChangeBodyAndFace = false;
    std::vector<bool> friendlyHeadGears;
    int prefixKey = 0;
    bool cancelAllOverrides = false;
    bool overrideIgnoreBool = false;
    bool loadEquippedItems = false;
    std::vector<Engine::Ref<Engine::GameObject>> bodyParts;
    int dIndex_face = 0, dIndex_headg = -1, dIndex_hair = -1, dIndex_costume = 0;

    void setFaceIndex(int index, bool save);
    void setHeadGearIndex(int index, bool save);
    void setHairIndex(int index, bool save);
    void setCostumeIndex(int index, bool save);
    // Applies index to look kind 1 to 4 without saving; any other kind does nothing.
    void apply(int kind, int index);

    void save();
    void load();
    void detectIndexes();
    void populateDIndexes();
    void setEquippedToCurrent();
    void randomize();
    int getCountCostumes() const;
    int detectBodyCostumeIndex() const;
    int basicIndex(const Engine::Renderer* renderer) const;
    void disableAllBParts();
    void enableDisableBodyPart(int index, bool on);
    static void utilEnable(Engine::GameObject* object);

    static bool getLockStatus(int kind, int index);
    static void setItemUnlock(int kind, int index);
    static void setItemEquipped(int kind, int index);
    static int getItemEquipped(int kind);
    static void setItem2ndEquipped(int kind, int index);
    static int getItem2ndEquipped(int kind);
    static int getWVideoNumber(int kind, int index);
    static void incrementWVideoNumber(int kind, int index);

    void Awake() override;
    void Start() override;

private:
    void defaultUnlockedItems();
    type* Group(std::size_t i) { return i < dataAll.typesArray.size() ? &dataAll.typesArray[i] : nullptr; }
    type2* Group2(std::size_t i) { return i < dataAll.type2Array.size() ? &dataAll.type2Array[i] : nullptr; }
};

}  // namespace Game::Shop
