/*
 * Compares two build sources so that SetSource can skip unchanged ones; meshes match by pointer,
 * not by content.
 */
#include "engine/navigation/NavMeshBuildSource.h"

namespace Engine {

bool operator==(const NavMeshBuildSource& a, const NavMeshBuildSource& b) {
    if (a.shape != b.shape || a.area != b.area || a.sourceMesh != b.sourceMesh) return false;
    if (!a.size.Equals(b.size)) return false;
    for (int i = 0; i < 16; ++i)
        if (a.transform[i] != b.transform[i]) return false;
    return true;
}

}  // namespace Engine
