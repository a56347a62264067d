/*
 * Shows a texture, or the part of it chosen by uvRect_, as a single quad stretched over the
 * element's rect; setters store the value and mark the vertices dirty for OnPopulateMesh to
 * rebuild.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // With the anchors collapsed, sizeDelta is the whole size: a texture 256 wide with uvRect_ 0.5
    // wide gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(std::round(static_cast<float>(texture_->width()) * uvRect_.width()),
                             std::round(static_cast<float>(texture_->height()) * uvRect_.height())));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    if (!(r.width() > 0) || !(r.height() > 0)) return;
    vh.AddQuad(r.min(), r.max(), Color32(color()), uvRect_.min(), uvRect_.max());
}

}  // namespace Engine::UI
