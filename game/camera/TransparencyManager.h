#pragma once
// TransparencyManager: the objects the camera looks through this frame (reported by the camera collision).
// Only the report exists so far; the fading comes with the camera trigger volumes and transparency.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Character {

class TransparencyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TransparencyManager)
public:
    static constexpr const char* ObjectName = "TransparencyManager";

    // The live manager, else the one on the camera root's "TransparencyManager" child, made on demand.
    static TransparencyManager* Instance();

    void Awake() override;
    void OnDestroy() override;
    // Reports one object this frame (registers it the first time).
    void UpdateObject(Engine::GameObject* object);
    bool IsRegistered(const Engine::GameObject* object) const;

private:
    std::vector<Engine::Ref<Engine::GameObject>> objects;
};

}  // namespace Game::Character
