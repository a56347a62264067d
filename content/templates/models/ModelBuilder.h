#pragma once
// Builds simple models from parts: each part an unscaled child object with its shape's shared mesh, a
// material from the model's palette and, when asked, a collider matching the shape; named points are empty
// child objects that code finds by name (seats, door points, muzzles, the centre of mass).
//
//     ModelBuilder kit({{"Paint", {0.8f, 0.1f, 0.1f, 1}}, {"Glass", {0.1f, 0.15f, 0.2f, 1}}});
//     kit.AddPart(root, {.name = "Body", .shape = PartShape::RoundedBox, .position = {0, 0.6f, 0},
//                        .size = {1.8f, 0.6f, 4.5f}, .material = "Paint", .radius = 0.08f});
//     ModelBuilder::AddPoint(root, "Muzzle", {0, 0.1f, 0.6f});
//
// Materials are shared per colour across every model, so equal parts draw as one instanced call. A part whose
// slot is not in the palette raises Engine::Error naming both.
#include "content/templates/models/ModelPart.h"

#include "engine/math/Color.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Material;
class Transform;
}  // namespace Engine

namespace Content::Models {

class ModelBuilder {
public:
    using Palette = std::map<std::string, Engine::Color>;

    explicit ModelBuilder(Palette palette);

    // The part as a new child of parent (on parent's layer).
    Engine::GameObject* AddPart(Engine::GameObject* parent, const ModelPart& part) const;
    // Only the part's collider (solid, or a trigger when the part asks for one), on a new child of parent
    // placed as the part would be: for collider objects that stand apart from the visible model.
    static Engine::GameObject* AddCollider(Engine::GameObject* parent, const ModelPart& part);
    static Engine::GameObject* AddPoint(Engine::GameObject* parent, const std::string& name,
                                        const Engine::Vector3& position, const Engine::Vector3& euler = Engine::Vector3::zero);

    const std::shared_ptr<Engine::Material>& MaterialFor(const std::string& slot) const;

private:
    Palette palette_;
};

}  // namespace Content::Models
