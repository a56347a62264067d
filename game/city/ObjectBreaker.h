#pragma once
// The breakable props near the hero. Only the record of nearby props and the break call exist so far; the
// crash sound, the prop damage and the restore timer come with the city's props.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class ObjectBreaker : public Engine::Behaviour {
    ENGINE_COMPONENT(ObjectBreaker)
public:
    // Set when the breaker is created; null before.
    static ObjectBreaker* instance();

    // Props recorded near the hero, each once.
    std::vector<Engine::Ref<Engine::GameObject>> breakables;

    void populateBreakable(Engine::GameObject* breakable);
    // Breaks the prop: it hears "destructed".
    void breakNow(Engine::GameObject* g);

    void Awake() override;
    void OnDestroy() override;
};
