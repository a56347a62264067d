/*
 * Fills a collector's draw list, either with a mesh and its model matrix or with geometry that a
 * caller wrote straight into the shared vertex and index buffers. Both routes copy queue, sorting
 * order and depth into the item. Dynamic geometry takes three steps: note both buffer sizes,
 * append, then close the range with those marks before another range begins.
 */
#include "engine/render/detail/DrawList.h"

#include "engine/render/Material.h"

namespace Engine::Detail {

void DrawCollector::AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& model,
                            float depth, int sortingOrder, const Renderer* renderer) {
    DrawItem item;
    item.kind = DrawItem::Kind::Mesh;
    item.material = &material;
    item.queue = material.renderQueue();
    item.sortingOrder = sortingOrder;
    item.depth = depth;
    item.mesh = &mesh;
    item.subMesh = subMesh;
    item.model = model;
    item.renderer = renderer;
    const Color c = material.color();
    item.color = Vector4(c.r, c.g, c.b, c.a);
    // Shaders with stages of their own may read _Color as a uniform: only the standard stages batch by colour.
    const Shader& shader = *material.shader();
    // Otherwise the key is the material's address, so two materials of such a shader do not merge
    // even when they differ in colour alone.
    item.batchKey = shader.desc().vertex.empty() && shader.desc().fragment.empty()
                        ? material.colorlessKey()
                        : static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&material));
    items_.push_back(item);
}

DrawItem* DrawCollector::EndDynamic(std::uint32_t firstVertex, std::uint32_t firstIndex, const Material& material,
                               float depth, int sortingOrder, MeshTopology topology) {
    const auto vertexCount = static_cast<std::uint32_t>(vertices_.size()) - firstVertex;
    const auto indexCount = static_cast<std::uint32_t>(indices_.size()) - firstIndex;
    // A half-built range is cut off again, leaving both buffers as they were at the marks.
    if (vertexCount == 0 || indexCount == 0) {
        vertices_.resize(firstVertex);
        indices_.resize(firstIndex);
        return nullptr;
    }
    // With firstVertex 100, index 104 becomes 4, counted from the item's own first vertex.
    for (std::uint32_t i = firstIndex; i < firstIndex + indexCount; ++i) indices_[i] -= firstVertex;
    DrawItem item;
    item.kind = DrawItem::Kind::Dynamic;
    item.material = &material;
    item.queue = material.renderQueue();
    item.sortingOrder = sortingOrder;
    item.depth = depth;
    item.firstVertex = firstVertex;
    item.vertexCount = vertexCount;
    item.firstIndex = firstIndex;
    item.indexCount = indexCount;
    item.topology = topology;
    items_.push_back(item);
    // Points into items_: the next item added may reallocate the list, so finish any changes
    // through it before then.
    return &items_.back();
}

}  // namespace Engine::Detail
