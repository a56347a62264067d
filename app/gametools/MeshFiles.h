#pragma once
// A mesh as the files a designer keeps or looks at: the mesh resource (JSON: vertices, normals, uv,
// triangles, bounds, material) and a Wavefront OBJ.
#include "engine/render/Mesh.h"

#include <string>
#include <string_view>

namespace GameTools {

std::string MeshResourceJson(const Engine::Mesh& mesh, std::string_view name, std::string_view material);
std::string MeshObj(const Engine::Mesh& mesh, std::string_view name);

}  // namespace GameTools
