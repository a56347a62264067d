#pragma once
// Converts an old save into the current profile once, when a new version of the game meets a profile without
// the current version key: old money (plus 3000 per old weapon) and experience are carried over at the
// exchange rates after a progress reset.
#include "game/foundation/Hook.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Game::GlobalComponent {

class SyncStoredData : public Engine::Behaviour {
    ENGINE_COMPONENT(SyncStoredData)
public:
    static constexpr const char* VersionKeyHesh = "VersionKey";

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 1.0f;
    float ExpExchangeRate = 1.0f;
    // The label that shows the migration's messages.
    Engine::Ref<Engine::UI::Text> debug;
    // The last message shown.
    std::string message;
    Engine::Ref<Engine::GameObject> Panel;
    int currentMoney = 0;
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
    std::vector<std::string> WeaponsNames;

    // The old profile's weapons, lent by the shop: their names, and whether the old profile owned one.
    static inline Game::GlobalComponent::Hook<void(std::vector<std::string>&)> OldWeaponNames;
    static inline Game::GlobalComponent::Hook<bool(const std::string&)> OwnedOldWeapon;

    bool UserHaventActualVersionKey() const;
    bool HaveDataForSave() const { return currentMoney != 0 || currentExp != 0; }
    void UpdateData();
    void ConvertStats();
    void AddVersionKey();
    void ShowMessage(const std::string& message);
    void DisablePanel();
    void ClearAllPrefs();

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Start() override;
};

}  // namespace Game::GlobalComponent
