/*
 * Turns a mesh into text, either as a JSON resource or as a Wavefront OBJ, and leaves writing it
 * to the caller.
 */
#include "app/gametools/MeshFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace GameTools {

namespace {
nlohmann::ordered_json Vec(const Engine::Vector3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }
}  // namespace

std::string MeshResourceJson(const Engine::Mesh& mesh, std::string_view name, std::string_view material) {
    // The ordered variant keeps the keys in the order they are added, so the same mesh gives the
    // same text.
    nlohmann::ordered_json j;
    j["name"] = name;
    j["material"] = material;
    j["vertices"] = nlohmann::ordered_json::array();
    for (const auto& v : mesh.vertices()) j["vertices"].push_back(Vec(v));
    j["normals"] = nlohmann::ordered_json::array();
    for (const auto& n : mesh.normals()) j["normals"].push_back(Vec(n));
    j["uv"] = nlohmann::ordered_json::array();
    for (const auto& t : mesh.uv()) j["uv"].push_back(nlohmann::ordered_json::array({t.x, t.y}));
    j["triangles"] = mesh.triangles();
    j["bounds"] = {{"center", Vec(mesh.bounds().center())}, {"size", Vec(mesh.bounds().size())}};
    return j.dump(2) + "\n";
}

std::string MeshObj(const Engine::Mesh& mesh, std::string_view name) {
    std::string out = fmt::format("# {}: {} vertices, {} triangles\no {}\n", name, mesh.vertexCount(),
                                  mesh.triangles().size() / 3, name);
    for (const auto& v : mesh.vertices()) out += fmt::format("v {} {} {}\n", v.x, v.y, v.z);
    for (const auto& n : mesh.normals()) out += fmt::format("vn {} {} {}\n", n.x, n.y, n.z);
    // Face lines may refer to normals only if there is one per vertex, because the same index is
    // used for both.
    const bool normals = mesh.normals().size() == mesh.vertices().size();
    const std::vector<int> t = mesh.triangles();
    // Takes three indices at a time; one or two left over at the end make no face.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (normals)
            out += fmt::format("f {0}//{0} {1}//{1} {2}//{2}\n", t[i] + 1, t[i + 1] + 1, t[i + 2] + 1);
        else
            out += fmt::format("f {} {} {}\n", t[i] + 1, t[i + 1] + 1, t[i + 2] + 1);
    }
    return out;
}

}  // namespace GameTools
