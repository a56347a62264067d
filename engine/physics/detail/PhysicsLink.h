#pragma once
// A component's entry in the physics world: which world (by serial, so an entry made before a runtime reset
// is never mistaken for one of the new world) and which record in it. Copying a component copies none of
// it, so an Instantiate copy registers afresh and never shares Bullet objects with its original.
#include <cstdint>

namespace Engine::Detail {

struct PhysicsLink {
    std::uint32_t world = 0;  // serial of the world the record lives in; 0: not registered
    std::uint32_t index = 0;  // record slot in that world

    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }

    explicit operator bool() const { return world != 0; }
    void Clear() { world = 0; index = 0; }
};

}  // namespace Engine::Detail
