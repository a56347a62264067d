#pragma once
// What a camera draws in one pass: renderers add mesh draws (batched into instanced calls) and CPU-built
// geometry; the system sorts opaque draws by state and transparent ones back to front.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/GlBackend.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
class Material;
class Renderer;
class Texture;
}  // namespace Engine

namespace Engine::Detail {

struct CameraView {
    const Camera* camera = nullptr;
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
    Matrix4x4 viewProjection = Matrix4x4::identity;
    Vector3 position;
    Vector3 forward = Vector3::forward;
    Vector3 right = Vector3::right;
    Vector3 up = Vector3::up;
    std::array<Plane, 6> planes{};
    int cullingMask = -1;
    std::array<float, 32> layerDistances{};
    bool spherical = false;
    float farClip = 1000.0f;
    float drawDistance = 0.0f;
    int pixelWidth = 1;
    int pixelHeight = 1;
    bool orthographic = false;
    float time = 0.0f;
};

struct DrawItem {
    enum class Kind : std::uint8_t { Mesh, Dynamic };
    Kind kind = Kind::Mesh;
    const Material* material = nullptr;
    int queue = 2000;
    int sortingOrder = 0;
    float depth = 0.0f;
    // Mesh draws. Draws of one mesh whose materials differ at most in colour share a call (batchKey groups
    // them), each instance with its material's colour.
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Matrix4x4 model = Matrix4x4::identity;
    Vector4 color{1, 1, 1, 1};
    std::uint64_t batchKey = 0;
    const Renderer* renderer = nullptr;  // who drew it (null for draws the system adds, such as decals)
    // Dynamic draws: ranges of the collector's buffers; indices are relative to firstVertex.
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    const Texture* mainTexture = nullptr;  // replaces the material's _MainTex (sprites, text)
};

class DrawCollector {
public:
    void Clear() {
        items_.clear();
        vertices_.clear();
        indices_.clear();
    }
    void AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& model, float depth,
                 int sortingOrder, const Renderer* renderer);
    // Build geometry into vertices()/indices() (indices absolute), then close it with EndDynamic.
    std::uint32_t BeginDynamic() const { return static_cast<std::uint32_t>(vertices_.size()); }
    // The new item, or null when nothing was built.
    DrawItem* EndDynamic(std::uint32_t firstVertex, std::uint32_t firstIndex, const Material& material, float depth,
                    int sortingOrder, MeshTopology topology = MeshTopology::Triangles);
    std::uint32_t indexMark() const { return static_cast<std::uint32_t>(indices_.size()); }
    std::vector<Vertex>& vertices() { return vertices_; }
    std::vector<std::uint32_t>& indices() { return indices_; }
    std::vector<DrawItem>& items() { return items_; }

private:
    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine::Detail
