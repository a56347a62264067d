#pragma once
// Full-screen passes. A component on a camera's object that also derives from IImageEffect receives each
// frame the camera drew (source) and writes what is shown (destination), usually through Graphics::Blit with
// a material whose fragment shader reads _MainTex.
#include <memory>

namespace Engine {

class Material;
class RenderTexture;
class Texture;

class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

class Graphics {
public:
    // Draws source over the whole destination, through material when given (its _MainTex is the source).
    // Without a GL device it does nothing.
    static void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr);
};

}  // namespace Engine
