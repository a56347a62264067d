#pragma once
// An off-screen colour (and depth) target that cameras render into and materials sample.
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

class RenderTexture : public Texture {
public:
    // A size below 1 logs an error and makes a 1 x 1 target.
    RenderTexture(int width, int height, int depthBits = 24);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    int depth() const { return depth_; }
    // Changing the size of a created texture recreates it on its next use.
    void SetSize(int width, int height);
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }
    bool isRenderTexture() const override { return true; }

    // The current contents, top row first (the order of an image file). Empty without a GL device.
    std::vector<Color32> ReadPixels() const;

    void MarkRendered() { created_ = true; }

private:
    int depth_;
    bool created_ = false;
};

}  // namespace Engine
