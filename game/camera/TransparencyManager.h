#pragma once
// TransparencyManager: fades the objects the camera looks through. Camera collision reports each such
// object every frame; while reported, the alpha of its mesh renderer's shared material glides toward
// TransparencyMax, and from 0.1 s after the last report back to the alpha it had when first reported, when
// the object leaves the manager. The shared material is changed, so every object sharing it fades along.
// Whatever is still faded gets its alpha back on quit and when the manager goes away (a scene change), so a
// shared material never stays faded.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace Game::Character {

class TransparencyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TransparencyManager)
public:
    static constexpr const char* ObjectName = "TransparencyManager";
    static constexpr float fadeoutTimerMax = 0.1f;

    struct TransObject {
        float originalAlpha = 1.0f;
        bool fadeIn = true;
        float fadeoutTimer = 0.0f;  // seconds since the last report
    };

    float TransparencyMax = 0.5f;
    float TransparencyFadeOut = 0.2f;  // smoothing seconds back to the original alpha
    float TransparencyFadeIn = 0.1f;   // smoothing seconds toward TransparencyMax
    float fadeVelocity = 0.0f;         // one smoothing velocity shared by every object

    // The live manager, else the one on the camera root's "TransparencyManager" child, made on demand.
    static TransparencyManager* Instance();

    // Alpha of the object's mesh renderer's shared material colour; 1 without renderer or material.
    static float GetAlpha(const Engine::GameObject* object);
    // Writes that alpha (keeping red, green and blue); nothing without renderer or material.
    static void SetAlpha(Engine::GameObject* object, float alpha);

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Reports one object this frame (registers it the first time, with its present alpha).
    void UpdateObject(Engine::GameObject* object);
    bool IsRegistered(const Engine::GameObject* object) const;

private:
    void RestoreAll();

    std::vector<std::pair<Engine::Ref<Engine::GameObject>, TransObject>> objects;
};

}  // namespace Game::Character
