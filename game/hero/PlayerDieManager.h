#pragma once
// Takes over when the hero dies: fails a running zone mission, tells its listeners, calms the police and runs
// the death sequence (black screen over the death panel, the enemies around him cleared away, the hospital
// bill, resurrection at the hospital, the police station or the nearest port, the typed death message, the
// fade back and, 2 s later, the cause of death for the quest hub). Game modes may install their own
// sequence. It also picks the special ragdoll of a final death by a given damage type.
#include "game/hero/damage/DamageType.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::GlobalComponent::Qwest {
enum class DethType;
}

namespace Game::Character::CharacterController {

class PlayerDieManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerDieManager)
public:
    // Seconds of game time between the fade-back and the death report.
    static constexpr float DeadEventDelay = 2.0f;
    // Metres around the hero cleared of NPCs and vehicles.
    static constexpr float ClearAroundRadius = 160.0f;

    class RagdolChanger {
    public:
        DamageType LastHitDamageType = DamageType::Instant;
        Engine::Ref<Engine::GameObject> ChangedRagdoll;
    };

    class UILinks {
    public:
        Engine::Ref<Game::UI::MenuPanelManager> MenuManager;
        Engine::Ref<Engine::Animator> DeadPanel;
        Engine::Ref<Engine::UI::Image> BlackScreen;
        Engine::Ref<Engine::UI::Text> DeadMessageText;
    };

    // Makes a death sequence; a game mode installs its own through SetPlayerDieCoroutine.
    using SequenceFactory = std::function<Engine::Routine()>;

    UILinks Links;
    // Opacity the black screen fades up to.
    float BlackScreenLevel = 1.0f;
    // Opacity per frame of the fade-in; the fade-out goes twice as fast.
    float FadeSpeed = 0.1f;
    std::string DeadMessage;
    // Real-time seconds per typed character (half per erased one).
    float TextTypingDelay = 0.2f;
    // Real-time seconds the whole message stays.
    float WaitingTime = 1.0f;
    // A drowned hero or one killed by the police loses the weapon in his hand.
    bool LostWeaponAfterDead = true;
    // Charged for every resurrection, wherever he wakes.
    int HospitalRessurectCost = 1000;
    int PoliceRessurectCost = 1000;
    Engine::Ref<Engine::GameObject> HospitalRessurectPoint;
    Engine::Ref<Engine::GameObject> PoliceRessurectPoint;
    // After drowning he wakes at the nearest one; without any, at the hospital.
    std::vector<Engine::Ref<Engine::GameObject>> Ports;
    // The current death happened at the wheel.
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    // Raised once per death with the game time.
    Engine::Event<float> PlayerDiedEvent;
    // Raised after every resurrection with the game time.
    Engine::Event<float> PlayerResurrectEvent;
    // The current death has been handled; cleared when the sequence re-arms.
    bool deadEventTriggered = false;

    // The registered manager, else one found in the scene (then kept); null when none.
    static PlayerDieManager* Instance();

    // The ragdoll template of the first changer for that damage type; null when none.
    Engine::GameObject* GetSpecificRagdoll(DamageType lastDamageType) const;
    // The hero's death entry: a running zone mission fails on every call; the rest runs once until re-armed.
    void OnPlayerDie();
    // Lets the next death be handled again (a replacement sequence must call it).
    void ResetDeadEventTriggered() { deadEventTriggered = false; }
    // The installed replacement sequence, else the manager's own.
    SequenceFactory PlayerDieCoroutine();
    // Installs a replacement sequence; an empty factory brings back the manager's own.
    void SetPlayerDieCoroutine(SequenceFactory factory) { m_PlayerDieCoroutine = std::move(factory); }

    // With answer false and at least 1 money: pays up to HospitalRessurectCost and shows "-" + the cost.
    void PayRessurectCost(bool answer);
    // Resurrects the hero and moves him to the point his last hit decides.
    void RessurectPlayer();

    void Awake() override;
    void OnDestroy() override;

private:
    // The manager's own death sequence.
    Engine::Routine DeathSequence();
    // Runs one step of the sequence; an error in it is logged and the sequence goes on.
    void RunStep(std::string_view what, const std::function<void()>& step);
    float BlackScreenAlpha() const;
    void SetBlackScreenAlpha(float alpha);
    void SetDeadMessageText(const std::string& text);
    // The cause the quest hub hears; a death at the wheel counts once.
    Game::GlobalComponent::Qwest::DethType TakeDeathCause();
    // The port nearest him after drowning (the hospital without ports), the police point after a police
    // officer's hit, else the hospital; null when the scene has none.
    Engine::GameObject* RessurectPoint() const;

    SequenceFactory m_PlayerDieCoroutine;
    // The factory of the running sequence, kept while it runs (its routine may use what it captured).
    SequenceFactory runningSequence_;
    // This sequence forbade the yes/no dialogs and has not allowed them again.
    bool dialogsHeld_ = false;
};

}  // namespace Game::Character::CharacterController
