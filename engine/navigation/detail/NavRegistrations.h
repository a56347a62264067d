#pragma once
// The registered areas and agent types, applied to each new navigation world.
namespace Engine {
class NavMeshWorld;
namespace Detail {
void ApplyRegistrations(NavMeshWorld& world);
}
}  // namespace Engine
