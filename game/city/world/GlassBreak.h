#pragma once
// A pane of glass whose children are its shards: breaking lets them fall, a refresh snaps them back and holds
// them. The fly-ring mission breaks and refreshes its panes at the rings.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class AudioSource;
class RigidBody;
}  // namespace Engine

namespace Game::World {
class GlassBreak : public Engine::Behaviour {
    ENGINE_COMPONENT(GlassBreak)
public:
    // One element per child, in child order (captured by getArrays).
    std::vector<Engine::Ref<Engine::RigidBody>> arrayRB;
    std::vector<Engine::Vector3> arrayPos;
    std::vector<Engine::Vector3> arrayRot;  // local Euler angles
    Engine::Ref<Engine::AudioSource> audioSource;

    // Breaks the pane: the sound, and the shards' bodies let go.
    void coll();
    // Every shard back at its captured local pose, held (kinematic).
    void refresh();
    // Captures the shards' bodies and local poses; again whenever shards are added or removed.
    void getArrays();
};

}  // namespace Game::World
