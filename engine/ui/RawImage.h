#pragma once
// RawImage: draws a texture (a generated one, or a camera's render texture) over its rect, the part uvRect
// names (0..1 of the texture, may repeat or flip).
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

class RawImage : public MaskableGraphic {
    ENGINE_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r);
    const Texture* mainTexture() const override { return texture_.get(); }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine::UI
