#pragma once
// Everything that talks GL: uploaded copies of meshes and textures, render targets, program variants with
// their uniform bindings, and the draw calls. One instance lives with the device.
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/GlProgram.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Material;
class Shader;
class Texture;
class RenderTexture;
}  // namespace Engine

namespace Engine::Detail {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    Color32 color;
};
static_assert(sizeof(Vertex) == 36);

// One instance of an instanced mesh draw: its object-to-world matrix and its material's colour.
struct InstanceData {
    Matrix4x4 model;
    Vector4 color;
};
static_assert(sizeof(InstanceData) == 80);

struct FrameUniforms {
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 viewProj = Matrix4x4::identity;
    Matrix4x4 invViewProj = Matrix4x4::identity;
    Vector4 cameraPos{0, 0, 0, 1};
    Vector4 cameraForward{0, 0, 1, 0};
    Vector4 time{0, 0, 0, 0};
    Vector4 screenParams{1, 1, 2, 2};
    Vector4 ambient{0.2f, 0.2f, 0.2f, 1};
    int dirCount = 0;
    Vector4 dirDir[2]{};
    Vector4 dirColor[2]{};
    int pointCount = 0;
    Vector4 pointPos[8]{};
    Vector4 pointColor[8]{};
    Vector4 fogParams{0, 0, 0, 0};
    Vector4 fogColor{0.5f, 0.5f, 0.5f, 1};
};

enum class StencilMode { Off, Increment, Decrement, TestEqual };

struct Target {
    GLuint framebuffer = 0;
    GLuint colorTexture = 0;
    int width = 0;
    int height = 0;
};

class GlBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // The internal back buffer that cameras without a target texture draw into when the frame is not drawn
    // at the window's size (resized on demand).
    Target ScreenTarget(int width, int height);
    // The window's own framebuffer.
    Target WindowTarget(int width, int height) const { return Target{0, 0, width, height}; }
    // The framebuffer of a render texture, created or recreated when its size changed.
    Target TextureTarget(RenderTexture& texture);
    // Viewport in pixels of the target; the scissor follows it so clears stay inside.
    void Bind(const Target& target, int x, int y, int width, int height);
    void Clear(bool color, bool depth, const Color& clearColor);

    void BeginFrameUniforms(const FrameUniforms& uniforms);
    void DrawSky(const Matrix4x4& inverseViewProj, const Vector4& cameraPos, const Color& sky, const Color& equator,
                 const Color& ground);
    // The skybox material over everything not drawn yet (the sky stage of its shader).
    void DrawSky(const Material& skybox);
    // Draws one sub-mesh once per instance. The instances live in a buffer kept under `batch` (one per batch
    // of a camera's pass), rewritten only when they differ from what it holds.
    void DrawMesh(const Mesh& mesh, int subMesh, const Material& material, std::span<const InstanceData> instances,
                  std::uint64_t batch, bool allowShadows);
    // World-space geometry built on the CPU (lines, trails, particles, sprites, text).
    // Dynamic geometry is drawn from both sides; mainTexture (when given) replaces the material's _MainTex.
    void DrawDynamic(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const Material& material, MeshTopology topology = MeshTopology::Triangles,
                     const Texture* mainTexture = nullptr, bool doubleSided = true);
    // Copies `source` into `target` (whole target), through `material` when given (its _MainTex is the source).
    void Blit(const Texture& source, const Target& target, const Material* material);
    void Blit(const Texture& source, const Target& target, int x, int y, int width, int height, const Material* material);
    void Present(const Target& source, int windowWidth, int windowHeight);
    // The window's framebuffer, whole (no scissor), as Present leaves it.
    void BindWindow();
    // Bottom row first.
    bool ReadPixels(const Target& target, std::vector<Color32>& pixels);
    GLuint TextureHandle(const Texture& texture);
    // Builds the shader's plain variant if it is not built yet.
    void Compile(const Shader& shader);
    // Drops GL copies of assets that no longer exist, and instance buffers no batch used for a while.
    void CollectGarbage();

    // Stencil for interface masks: Increment / Decrement change it where stencil == ref and write no colour;
    // TestEqual draws only where stencil == ref.
    void SetStencil(StencilMode mode, int ref);
    void ClearStencil();
    // Forget cached GL state (another module drew with GL in between).
    void InvalidateState();

    int drawCalls() const { return drawCalls_; }
    // Instance buffers rewritten since the last reset.
    int instanceUploads() const { return instanceUploads_; }
    void ResetStats() {
        drawCalls_ = 0;
        instanceUploads_ = 0;
        ++statsFrame_;
    }

private:
    struct MeshEntry {
        std::weak_ptr<void> alive;
        std::uint64_t version = 0;
        GLuint vao = 0, vbo = 0, ibo = 0;
        struct Range { std::size_t offset; GLsizei count; MeshTopology topology; };
        std::vector<Range> ranges;
        bool valid = false;
    };
    struct TextureEntry {
        std::weak_ptr<void> alive;
        std::uint64_t version = 0;
        GLuint id = 0;
    };
    struct TargetEntry {
        std::weak_ptr<void> alive;
        std::uint64_t version = 0;
        Target target;
        GLuint depth = 0;
    };
    struct Binding {
        GLint location;
        GLenum type;
        int propertyId;     // material property the uniform reads
        bool scaleOffset;   // the uniform is <texture>_ST
        int unit;           // texture unit for samplers
    };
    struct InstanceBuffer {
        GLuint vbo = 0;
        std::vector<InstanceData> contents;  // what the buffer holds
        std::uint64_t lastUsed = 0;
    };
    struct ProgramEntry {
        std::unique_ptr<GlProgram> program;
        std::vector<Binding> bindings;
        std::uint64_t frameStamp = 0;
        std::uint64_t lastMaterial = 0;
        std::uint64_t lastMaterialVersion = 0;
        ShaderDesc state;  // render state of the shader (sources dropped)
        std::weak_ptr<void> alive;
        bool fallback = false;
    };

    MeshEntry* UploadMesh(const Mesh& mesh);
    GLuint UploadTexture(const Texture& texture);
    ProgramEntry* ProgramFor(const Shader& shader, const std::vector<std::string>& keywords, StageKind stage,
                             const VariantOptions& options);
    ProgramEntry* Use(const Material& material, StageKind stage, const Texture* mainTexture = nullptr);
    void ApplyFrameUniforms(ProgramEntry& entry);
    void ApplyMaterial(ProgramEntry& entry, const Material& material, const Texture* mainTexture);
    void ApplyRenderState(const ShaderDesc& desc, StageKind stage);
    void BindInstances(GLuint buffer);

    std::unordered_map<std::uint64_t, MeshEntry> meshes_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    std::unordered_map<std::uint64_t, TargetEntry> targets_;
    std::unordered_map<std::string, ProgramEntry> programs_;
    std::unordered_map<std::uint64_t, InstanceBuffer> instanceBuffers_;
    Target screen_;
    GLuint screenDepth_ = 0;
    // Dynamic geometry (particles, lines, trails) streams through a ring of buffers: re-filling the one buffer
    // a queued draw still reads makes a deferred renderer (llvmpipe) finish everything queued before it,
    // once per dynamic draw.
    struct DynamicSlot {
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
    static constexpr std::size_t kDynamicSlots = 64;
    std::array<DynamicSlot, kDynamicSlots> dynamic_{};
    std::size_t dynamicNext_ = 0;
    GLuint emptyVao_ = 0;
    std::unique_ptr<GlProgram> skyProgram_;
    FrameUniforms frame_;
    std::uint64_t frameStamp_ = 0;
    GLuint currentProgram_ = 0;
    StencilMode stencil_ = StencilMode::Off;
    int drawCalls_ = 0;
    int instanceUploads_ = 0;
    std::uint64_t statsFrame_ = 0;
};

}  // namespace Engine::Detail
