/*
 * Stores the box and its area and marks the navigation system's sources dirty after each change;
 * the mesh itself is not touched here.
 */
#include "engine/navigation/NavMeshModifierVolume.h"

#include "engine/navigation/NavigationSystem.h"

namespace Engine {

// Setters must store their value first and then call this; without a navigation system it does
// nothing.
void NavMeshModifierVolume::Changed() {
    if (NavigationSystem* s = NavigationSystem::Find()) s->MarkSourcesDirty();
}
void NavMeshModifierVolume::SetCenter(const Vector3& center) {
    center_ = center;
    Changed();
}
void NavMeshModifierVolume::SetSize(const Vector3& size) {
    size_ = size;
    Changed();
}
void NavMeshModifierVolume::SetArea(int areaIndex) {
    area_ = areaIndex;
    Changed();
}
void NavMeshModifierVolume::OnEngineEnable() { Changed(); }
void NavMeshModifierVolume::OnEngineDisable() { Changed(); }

}  // namespace Engine
