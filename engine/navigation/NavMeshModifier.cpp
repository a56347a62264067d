/*
 * Each setter, and switching the component on or off, marks the navigation system's sources dirty
 * without comparing values, so setting the same value again marks them too.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/navigation/NavigationSystem.h"

namespace Engine {

namespace {
void SourcesChanged() {
    // Without a navigation system there is nothing to mark.
    if (NavigationSystem* s = NavigationSystem::Find()) s->MarkSourcesDirty();
}
}  // namespace

void NavMeshModifier::SetOverrideArea(bool on) {
    overrideArea_ = on;
    SourcesChanged();
}
void NavMeshModifier::SetArea(int areaIndex) {
    area_ = areaIndex;
    SourcesChanged();
}
void NavMeshModifier::SetIgnoreFromBuild(bool ignore) {
    ignoreFromBuild_ = ignore;
    SourcesChanged();
}
void NavMeshModifier::OnEngineEnable() { SourcesChanged(); }
void NavMeshModifier::OnEngineDisable() { SourcesChanged(); }

}  // namespace Engine
