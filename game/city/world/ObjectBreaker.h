#pragma once
// Breakable props ("BigBreakables"): vehicles hand the ones near them over so they sit ready as sleeping
// bodies, and break the ones they hit. Only the registration and the breaking of the body exist so far; the
// pieces, the crash sound and the restoring of props come with the city subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <unordered_map>

class ObjectBreaker : public Engine::Behaviour {
    ENGINE_COMPONENT(ObjectBreaker)
public:
    struct Registered {
        Engine::Ref<Engine::GameObject> object;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        bool broken = false;
    };

    // The scene's breaker, or null.
    static ObjectBreaker* instance();

    // Registers the object once with its pose, makes its body non-kinematic and puts the body to sleep.
    void populateBreakable(Engine::GameObject* object);
    // Breaks the object (registering it first when needed): its body wakes and falls.
    void breakNow(Engine::GameObject* object);
    bool IsRegistered(const Engine::GameObject* object) const;
    bool IsBroken(const Engine::GameObject* object) const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_map<Engine::ObjectId, Registered> registered_;
};
