#pragma once
// Projector: projects its material's main texture, tinted by the material's colour, along its forward axis
// onto the surfaces inside its volume (a decal: rings, circles and markers on the ground). Orthographic
// projectors cover a box of 2 x orthographicSize (times aspectRatio across) between the near and far planes;
// perspective ones a frustum of fieldOfView. Only opaque surfaces that face the projector receive it, and none
// on the layers in ignoreLayers. A volume of no size draws nothing.
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Matrix4x4.h"

#include <memory>

namespace Engine {

class Material;

class Projector : public Behaviour {
    ENGINE_COMPONENT(Projector)
public:
    Projector() = default;
    Projector(const Projector& other);

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float aspectRatio() const { return aspect_; }
    void SetAspectRatio(float ratio) { aspect_ = ratio; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    int ignoreLayers() const { return ignoreLayers_; }
    void SetIgnoreLayers(int mask) { ignoreLayers_ = mask; }

    // False when the volume has no size (or a setting is not a finite number): nothing is drawn then.
    bool HasVolume() const;
    // World space to the projector's clip space: the volume is the cube -1..1 after the divide by w.
    Matrix4x4 worldToProjectorMatrix() const;
    // World-space box around the volume.
    Bounds volumeBounds() const;
    // The material drawn over the receivers: "Projector/Decal" with this projector's matrix and the texture and
    // colour of material() (kept up to date here).
    const Material* PrepareDrawMaterial();

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    std::shared_ptr<Material> material_;
    float near_ = 0.1f;
    float far_ = 100.0f;
    float fieldOfView_ = 60.0f;
    float aspect_ = 1.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 10.0f;
    int ignoreLayers_ = 0;
    std::shared_ptr<Material> drawMaterial_;  // run-time copy, never shared with a clone
};

}  // namespace Engine
