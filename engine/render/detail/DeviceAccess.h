#pragma once
// Hooks from assets to the live GL device (there may be none: then they report false).
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace Engine {
class RenderTexture;
class Shader;
}

namespace Engine::Detail {

// Reads a render texture's pixels, bottom row first. False without a device or when the texture was never drawn.
bool ReadRenderTexture(const RenderTexture& texture, std::vector<Color32>& pixels);
// Pool behind RenderTexture::GetTemporary / ReleaseTemporary (textures unused for a while are dropped).
std::shared_ptr<RenderTexture> TakeTemporary(int width, int height, int depthBits);
void GiveBackTemporary(const std::shared_ptr<RenderTexture>& texture);
// Compiles the shader's plain variant now when a device exists (a failure marks it unsupported).
void CompileNow(const Shader& shader);

}  // namespace Engine::Detail
