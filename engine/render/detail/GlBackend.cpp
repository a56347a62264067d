/*
 * Draws meshes, dynamic geometry, skies and full-screen copies through OpenGL, and keeps GPU
 * copies of the engine's assets. Uploads happen on first use and again when an asset's version
 * changes; tokens held beside the copies tell the garbage pass when the asset itself is gone. Most
 * draws go through one routine that picks a program variant, sets render state, then frame and
 * material uniforms. The frame uniforms must therefore be given before drawing, and a target
 * bound. The calls need the GL context to be current.
 */
#include "engine/render/detail/GlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace Engine::Detail {
namespace {

// A program without this uniform reports a negative location, so callers can pass a full set of
// values to any variant.
void SetVec4(GLint location, const Vector4& v) {
    if (location >= 0) glUniform4f(location, v.x, v.y, v.z, v.w);
}

GLenum GlTopology(MeshTopology topology) { return topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES; }

// Maps a shader property's default name to a shared texture. Names not listed here give white,
// which leaves colours unchanged when multiplied.
const std::shared_ptr<Texture2D>& DefaultTexture(const std::string& name) {
    if (name == "black") return Texture2D::blackTexture();
    if (name == "grey" || name == "gray") return Texture2D::grayTexture();
    if (name == "bump") return Texture2D::normalTexture();
    return Texture2D::whiteTexture();
}

// Records the layout in the bound vertex array, reading from the buffer bound to GL_ARRAY_BUFFER
// at this moment, so bind both first. Colour bytes are normalised: 255 reaches the shader as 1.0.
void SetVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kAttrNormal);
    glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kAttrColor);
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// Created on the first call rather than at program start, then shared by the copies that bring no
// material of their own.
const Material& CopyMaterial() {
    static const Material copy("Unlit/Texture");
    return copy;
}

}  // namespace

// Creates the objects that do not depend on any asset and sets the depth function and winding
// once. Needs a current GL context.
GlBackend::GlBackend() {
    for (DynamicSlot& slot : dynamic_) {
        glGenVertexArrays(1, &slot.vao);
        glGenBuffers(1, &slot.vbo);
        glGenBuffers(1, &slot.ibo);
        glBindVertexArray(slot.vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot.vbo);
        // The index buffer binding belongs to the vertex array, so it has to be made while that
        // array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.ibo);
        SetVertexLayout();
    }
    // Full-screen triangles read no vertex attributes, yet a core profile context refuses to draw
    // without a bound vertex array.
    glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(0);

    skyProgram_ = std::make_unique<GlProgram>();
    std::string error;
    // Without this program the gradient sky is left out; the rest of the backend works on.
    if (!skyProgram_->Build(kSkyVertex, kSkyFragment, error)) {
        Log::Error("Sky pass failed to compile: {}", error);
        skyProgram_.reset();
    }
    // Front faces wind clockwise on screen, as every mesh is built.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky, which lies exactly on the far plane, pass against a depth buffer
    // cleared to 1.0.
    glDepthFunc(GL_LEQUAL);
}

// The context has to be current still. Names that were never generated are 0, which GL ignores on
// deletion, so targets without depth need no special case.
GlBackend::~GlBackend() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) {
        glDeleteFramebuffers(1, &t.target.framebuffer);
        glDeleteTextures(1, &t.target.colorTexture);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteFramebuffers(1, &screen_.framebuffer);
    glDeleteTextures(1, &screen_.colorTexture);
    glDeleteRenderbuffers(1, &screenDepth_);
    for (auto& [key, b] : instanceBuffers_) glDeleteBuffers(1, &b.vbo);
    for (DynamicSlot& slot : dynamic_) {
        glDeleteBuffers(1, &slot.vbo);
        glDeleteBuffers(1, &slot.ibo);
        glDeleteVertexArrays(1, &slot.vao);
    }
    glDeleteVertexArrays(1, &emptyVao_);
}

namespace {

// Colour texture plus depth-stencil renderbuffer; returns false when the driver refuses the combination.
bool BuildTarget(Target& target, GLuint& depth, int width, int height, bool withDepth) {
    // Existing names are reused on a rebuild, so handles given out earlier stay valid while size
    // and contents change. The framebuffer is left bound.
    if (!target.framebuffer) glGenFramebuffers(1, &target.framebuffer);
    if (!target.colorTexture) glGenTextures(1, &target.colorTexture);
    glBindTexture(GL_TEXTURE_2D, target.colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; as there are none here, sampling would fail
    // without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
    if (withDepth) {
        if (!depth) glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    } else {
        // Detaches a depth buffer left from an earlier build, whose size may no longer match the
        // colour texture.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    target.width = width;
    target.height = height;
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

// Returns the off-screen back buffer, rebuilt when the size changes, which loses its contents.
// Sizes are raised to at least 1 because a framebuffer with an empty attachment is not complete.
Target GlBackend::ScreenTarget(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (screen_.framebuffer == 0 || screen_.width != width || screen_.height != height) {
        if (!BuildTarget(screen_, screenDepth_, width, height, true))
            Log::Error("Render: the {} x {} back buffer is incomplete", width, height);
    }
    return screen_;
}

// Finds or builds the framebuffer of a render texture. It ends up bound only when it was just
// built, so callers must still bind the result before drawing.
Target GlBackend::TextureTarget(RenderTexture& texture) {
    auto& entry = targets_[texture.assetId()];
    if (entry.target.framebuffer == 0 || entry.version != texture.version() ||
        entry.target.width != texture.width() || entry.target.height != texture.height()) {
        entry.alive = texture.aliveToken();
        entry.version = texture.version();
        if (!BuildTarget(entry.target, entry.depth, texture.width(), texture.height(), texture.depth() > 0))
            Log::Error("RenderTexture \"{}\" ({} x {}) cannot be rendered into", texture.name(), texture.width(),
                       texture.height());
        // Newly allocated storage holds undefined pixels, so it is cleared to transparent black
        // before anyone can sample it.
        Bind(entry.target, 0, 0, entry.target.width, entry.target.height);
        Clear(true, true, Color(0, 0, 0, 0));
    }
    texture.MarkRendered();
    return entry.target;
}

void GlBackend::Bind(const Target& target, int x, int y, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor, so this is what confines a clear to a
    // camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

// Clearing obeys the write masks, and an earlier draw may have turned them off. Each mask is
// opened first, or the clear would silently do nothing. Stencil is cleared along with depth.
void GlBackend::Clear(bool color, bool depth, const Color& clearColor) {
    GLbitfield bits = 0;
    if (color) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClearDepth(1.0);
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

// Uploads nothing yet. Raising the stamp marks the programs as out of date, and each takes the new
// values when it is next used, so call this again for another camera.
void GlBackend::BeginFrameUniforms(const FrameUniforms& uniforms) {
    frame_ = uniforms;
    ++frameStamp_;
}

// Draws the three-colour gradient sky. This program lives outside the variant cache, so its
// uniforms are set on each call instead of through the frame stamp.
void GlBackend::DrawSky(const Matrix4x4& inverseViewProj, const Vector4& cameraPos, const Color& sky,
                        const Color& equator, const Color& ground) {
    if (!skyProgram_) return;
    glUseProgram(skyProgram_->id());
    currentProgram_ = skyProgram_->id();
    glUniformMatrix4fv(skyProgram_->Location("u_InvViewProj"), 1, GL_FALSE, &inverseViewProj.m00);
    SetVec4(skyProgram_->Location("u_CameraPos"), cameraPos);
    SetVec4(skyProgram_->Location("u_SkyColor"), sky);
    SetVec4(skyProgram_->Location("u_EquatorColor"), equator);
    SetVec4(skyProgram_->Location("u_GroundColor"), ground);
    // An empty description will do, because the sky branch returns before reading it.
    ApplyRenderState(ShaderDesc{}, StageKind::Sky);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GlBackend::DrawSky(const Material& skybox) {
    if (!Use(skybox, StageKind::Sky)) return;
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

// Brings the GPU copy of a mesh up to date and returns it, or null when there is nothing to draw.
// An unusable mesh is remembered as well, so it is not rebuilt until its geometry version changes.
GlBackend::MeshEntry* GlBackend::UploadMesh(const Mesh& mesh) {
    auto& entry = meshes_[mesh.assetId()];
    if (entry.vao != 0 && entry.version == mesh.geometryVersion()) return entry.valid ? &entry : nullptr;
    entry.alive = mesh.aliveToken();
    entry.version = mesh.geometryVersion();
    // The vertex array remembers buffer names, not contents, so the layout is set once and
    // survives later uploads into the same buffers.
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ibo);
        glBindVertexArray(entry.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
        SetVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
        glBindVertexArray(0);
    }
    const auto& pos = mesh.vertices();
    const auto& nrm = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    const std::size_t n = pos.size();
    std::vector<Vertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex& v = vertices[i];
        v.position[0] = pos[i].x; v.position[1] = pos[i].y; v.position[2] = pos[i].z;
        // An attribute list counts only if it has one entry per vertex. Otherwise the defaults
        // apply: normal up, uv zero, colour white.
        const Vector3 normal = nrm.size() == n ? nrm[i] : Vector3::up;
        v.normal[0] = normal.x; v.normal[1] = normal.y; v.normal[2] = normal.z;
        v.uv[0] = uv.size() == n ? uv[i].x : 0.0f;
        v.uv[1] = uv.size() == n ? uv[i].y : 0.0f;
        v.color = col.size() == n ? Color32(col[i]) : Color32(255, 255, 255, 255);
    }
    std::vector<std::uint32_t> indices;
    entry.ranges.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& list = mesh.GetTriangles(s);
        // Checked here because the GPU would otherwise fetch from outside the vertex buffer. With
        // 4 vertices, indices 0 to 3 pass.
        const bool inRange = std::all_of(list.begin(), list.end(), [n](int i) { return i >= 0 && static_cast<std::size_t>(i) < n; });
        if (!inRange) {
            Log::Error("Mesh \"{}\": sub-mesh {} refers to vertices that no longer exist; not drawn", mesh.name(), s);
            // An empty range keeps the later sub-meshes at their own position in the list, since
            // drawing looks them up by number.
            entry.ranges.push_back({0, 0, mesh.GetTopology(s)});
            continue;
        }
        // Offsets are in bytes, as the draw call expects: a sub-mesh that follows 6 indices starts
        // at 24.
        entry.ranges.push_back({indices.size() * sizeof(std::uint32_t), static_cast<GLsizei>(list.size()), mesh.GetTopology(s)});
        indices.insert(indices.end(), list.begin(), list.end());
    }
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    // Goes into the mesh's own index buffer only because its vertex array is bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.valid = n > 0 && !indices.empty();
    return entry.valid ? &entry : nullptr;
}

// Points the bound vertex array's per-instance attributes at `buffer`.
void GlBackend::BindInstances(GLuint buffer) {
    // An attribute pointer captures the buffer bound at the time. Batches share a mesh's vertex
    // array, so the pointers are set again for each draw.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // A matrix attribute takes four consecutive locations, one per column, 16 bytes apart. Divisor
    // 1 moves on once per instance instead of once per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(kAttrModel0 + c);
        glVertexAttribPointer(kAttrModel0 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(InstanceData, model) + c * 4 * sizeof(float)));
        glVertexAttribDivisor(kAttrModel0 + c, 1);
    }
    glEnableVertexAttribArray(kAttrInstanceColor);
    glVertexAttribPointer(kAttrInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(InstanceData, color)));
    glVertexAttribDivisor(kAttrInstanceColor, 1);
}

// Returns the GL texture for an asset, uploading it when new or changed. An upload binds to the
// active texture unit and replaces what was there, so choose the unit before calling.
GLuint GlBackend::UploadTexture(const Texture& texture) {
    if (texture.isRenderTexture()) {
        auto& rt = const_cast<RenderTexture&>(static_cast<const RenderTexture&>(texture));
        auto it = targets_.find(rt.assetId());
        if (it == targets_.end() || it->second.version != rt.version()) {
            // A target never drawn into samples as cleared; create it now so the handle exists.
            GLint previous = 0;
            // Building the target binds its framebuffer and moves viewport and scissor. They are
            // saved and put back because this can happen in the middle of another target's pass.
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
            GLint viewport[4];
            glGetIntegerv(GL_VIEWPORT, viewport);
            GLint scissor[4];
            glGetIntegerv(GL_SCISSOR_BOX, scissor);
            TextureTarget(rt);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
            glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
            it = targets_.find(rt.assetId());
        }
        return it->second.target.colorTexture;
    }
    const auto& t2d = static_cast<const Texture2D&>(texture);
    auto& entry = textures_[texture.assetId()];
    // Filter and wrap modes are also set only below this point, so a change to them shows once the
    // texture's version has changed.
    if (entry.id != 0 && entry.version == texture.version()) return entry.id;
    entry.alive = texture.aliveToken();
    entry.version = texture.version();
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d.width(), t2d.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2d.GetPixels32().data());
    // Point filtering uses no mipmaps. The filters below may name a mipmap mode only when the
    // levels exist, or the texture could not be sampled.
    const bool mips = t2d.mipmaps() && texture.filterMode() != FilterMode::Point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (texture.filterMode()) {
        case FilterMode::Point: minFilter = magFilter = GL_NEAREST; break;
        // Bilinear picks the nearest mipmap level, trilinear blends two. Magnification has no
        // mipmap modes and stays linear.
        case FilterMode::Bilinear: minFilter = mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
        case FilterMode::Trilinear: minFilter = mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
    }
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                       : texture.wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                       : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return entry.id;
}

GLuint GlBackend::TextureHandle(const Texture& texture) { return UploadTexture(texture); }

// Sets up nested masks. Increment and Decrement draw the mask shape invisibly, changing the
// stencil only where it equals `ref`; TestEqual then draws content inside it. Incrementing with
// ref 0 makes 0 into 1, a nested mask with ref 1 makes 1 into 2, and decrementing with ref 2
// brings that back to 1.
void GlBackend::SetStencil(StencilMode mode, int ref) {
    stencil_ = mode;
    switch (mode) {
        case StencilMode::Off:
            glDisable(GL_STENCIL_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
        case StencilMode::Increment:
        case StencilMode::Decrement:
            glEnable(GL_STENCIL_TEST);
            glStencilMask(0xFF);
            glStencilFunc(GL_EQUAL, ref, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, mode == StencilMode::Increment ? GL_INCR : GL_DECR);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            break;
        case StencilMode::TestEqual:
            glEnable(GL_STENCIL_TEST);
            // Content must not alter the mask it is tested against, so stencil writes are shut.
            glStencilMask(0x00);
            glStencilFunc(GL_EQUAL, ref, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            break;
    }
}

void GlBackend::ClearStencil() {
    // TestEqual leaves the write mask at 0, which would block this clear.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// For use after other code has touched the context. With the cached program forgotten, the next
// draw binds its own again instead of assuming it is still current.
void GlBackend::InvalidateState() {
    currentProgram_ = 0;
    glBindVertexArray(0);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlBackend::Compile(const Shader& shader) {
    GLint previous = 0;
    // Building a program makes it current in order to set its samplers. The caller's program is
    // restored here, and the cached id along with it.
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    ProgramFor(shader, {}, shader.desc().sky ? StageKind::Sky : StageKind::Mesh, VariantOptions{});
    glUseProgram(static_cast<GLuint>(previous));
    currentProgram_ = static_cast<GLuint>(previous);
}

// Returns the program for one combination of shader, keywords, stage and options, compiling it on
// first request. Null means that even the default shader could not be built.
GlBackend::ProgramEntry* GlBackend::ProgramFor(const Shader& shader, const std::vector<std::string>& keywords,
                                               StageKind stage, const VariantOptions& options) {
    // The key spells out whatever affects the source. Asset 7 with keyword FOO, one directional
    // and two point lights and no fog gives "7|FOO#mesh#1.2.0". A new option that changes the
    // source has to be added here, or variants would share a program.
    std::string key = std::to_string(shader.assetId());
    for (const auto& k : keywords) key += "|" + k;
    key += stage == StageKind::Blit ? "#blit" : stage == StageKind::Sky ? "#sky" : "#mesh";
    key += "#" + std::to_string(options.dirLights) + "." + std::to_string(options.pointLights) +
           "." + std::to_string(options.fogMode) + (options.noMainTexture ? "#plain" : "");
    auto it = programs_.find(key);
    if (it != programs_.end()) return &it->second;

    ProgramEntry entry;
    entry.program = std::make_unique<GlProgram>();
    entry.state = shader.desc();
    // Later code reads only the render state from this copy, so the source text is dropped.
    entry.state.vertex.clear();
    entry.state.fragment.clear();
    entry.alive = shader.aliveToken();
    std::string error;
    const std::string vs = BuildVertexSource(shader.desc(), keywords, stage, options);
    const std::string fs = BuildFragmentSource(shader.desc(), keywords, stage, options);
    if (!entry.program->Build(vs, fs, error)) {
        Log::Error("Shader \"{}\" failed to compile; drawing with \"Standard\" instead. {}", shader.name(), error);
        const_cast<Shader&>(shader).MarkUnsupported(error);
        auto fallback = Shader::Default();
        // The default shader has nothing to fall back on; returning here also stops the recursion.
        if (&shader == fallback.get()) return nullptr;
        ProgramEntry* standard = ProgramFor(*fallback, {}, stage, options);
        if (!standard) return nullptr;
        // Remember the failure under this key so the compile is not retried every frame.
        ProgramEntry alias;
        alias.state = standard->state;
        alias.alive = shader.aliveToken();
        alias.fallback = true;
        alias.program = nullptr;
        programs_.emplace(key, std::move(alias));
        return standard;
    }
    // Sampler units are stored in the program and can only be set while it is current. They are
    // assigned once, here.
    glUseProgram(entry.program->id());
    currentProgram_ = entry.program->id();
    int unit = 0;
    for (const auto& u : entry.program->uniforms()) {
        // Names starting with u_ are frame uniforms, set elsewhere; the rest are looked up in the
        // material.
        if (u.name.rfind("u_", 0) == 0) continue;
        Binding b{u.location, u.type, 0, false, -1};
        // "_MainTex_ST" is bound to the property "_MainTex" and marked as its scale and offset.
        // The length test rules out a name that is nothing but the suffix.
        if (u.name.size() > 3 && u.name.compare(u.name.size() - 3, 3, "_ST") == 0) {
            b.propertyId = Shader::PropertyToID(u.name.substr(0, u.name.size() - 3));
            b.scaleOffset = true;
        } else {
            b.propertyId = Shader::PropertyToID(u.name);
        }
        if (u.type == GL_SAMPLER_2D) {
            b.unit = unit++;
            glUniform1i(u.location, b.unit);
        }
        entry.bindings.push_back(b);
    }
    auto [inserted, ok] = programs_.emplace(key, std::move(entry));
    return &inserted->second;
}

// Makes a material ready to draw: chooses the variant, then sets render state, frame uniforms and
// material values. Returns null when no program is usable, and the caller then skips its draw.
// State that should differ from the shader's has to be set after this call.
GlBackend::ProgramEntry* GlBackend::Use(const Material& material, StageKind stage, const Texture* mainTexture) {
    const Shader* shader = material.shader().get();
    if (!shader || !shader->isSupported()) shader = Shader::Default().get();
    VariantOptions options;
    // Light counts stay 0 for unlit shaders and other stages, so they do not compile a new variant
    // whenever the number of lights changes.
    if (shader->desc().lit && stage == StageKind::Mesh) {
        options.dirLights = frame_.dirCount;
        options.pointLights = frame_.pointCount;
    }
    // The mode travels as a float, so adding 0.5 rounds it: 1.9999 becomes 2, not 1.
    if (shader->desc().fog && stage == StageKind::Mesh) options.fogMode = static_cast<int>(frame_.fogParams.x + 0.5f);
    // Built-in fragment stages skip sampling when the material has no main texture (fill rate matters on
    // software rasterisers).
    options.noMainTexture = shader->desc().fragment.empty() && !mainTexture && !material.GetTexture(Material::MainTexId());
    // Keywords belong to the material's own shader, so the default shader standing in for it gets
    // none.
    ProgramEntry* entry = ProgramFor(*shader, shader == material.shader().get() ? material.shaderKeywords()
                                                                                 : std::vector<std::string>{},
                                     stage, options);
    // A remembered failure holds no program, only the mark; the default shader's entry is fetched
    // in its place.
    if (entry && entry->fallback) {
        entry = ProgramFor(*Shader::Default(), {}, stage, options);
    }
    if (!entry || !entry->program) return nullptr;
    // Skips a redundant bind. This relies on the cached id being updated wherever a program is
    // made current.
    if (currentProgram_ != entry->program->id()) {
        glUseProgram(entry->program->id());
        currentProgram_ = entry->program->id();
    }
    ApplyRenderState(entry->state, stage);
    // Uniform values stay with their program, so a second draw with it in the same frame has
    // nothing to send.
    if (entry->frameStamp != frameStamp_) ApplyFrameUniforms(*entry);
    ApplyMaterial(*entry, material, mainTexture);
    return entry;
}

// Locations are tested because the GLSL compiler drops uniforms that a variant does not use.
void GlBackend::ApplyFrameUniforms(ProgramEntry& entry) {
    entry.frameStamp = frameStamp_;
    const GlProgram& p = *entry.program;
    if (GLint l = p.Location("u_ViewProj"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &frame_.viewProj.m00);
    if (GLint l = p.Location("u_View"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &frame_.view.m00);
    SetVec4(p.Location("u_CameraPos"), frame_.cameraPos);
    SetVec4(p.Location("u_CameraForward"), frame_.cameraForward);
    SetVec4(p.Location("u_Time"), frame_.time);
    SetVec4(p.Location("u_ScreenParams"), frame_.screenParams);
    SetVec4(p.Location("u_Ambient"), frame_.ambient);
    if (GLint l = p.Location("u_DirLightCount"); l >= 0) glUniform1i(l, frame_.dirCount);
    // The arrays are sent at full size whatever the light count. This needs the vectors to lie
    // back to back as four floats each.
    if (GLint l = p.Location("u_DirLightDir"); l >= 0) glUniform4fv(l, 2, &frame_.dirDir[0].x);
    if (GLint l = p.Location("u_DirLightColor"); l >= 0) glUniform4fv(l, 2, &frame_.dirColor[0].x);
    if (GLint l = p.Location("u_PointLightCount"); l >= 0) glUniform1i(l, frame_.pointCount);
    if (GLint l = p.Location("u_PointLightPos"); l >= 0) glUniform4fv(l, 8, &frame_.pointPos[0].x);
    if (GLint l = p.Location("u_PointLightColor"); l >= 0) glUniform4fv(l, 8, &frame_.pointColor[0].x);
    if (GLint l = p.Location("u_InvViewProj"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &frame_.invViewProj.m00);
    SetVec4(p.Location("u_FogParams"), frame_.fogParams);
    SetVec4(p.Location("u_FogColor"), frame_.fogColor);
}

void GlBackend::ApplyMaterial(ProgramEntry& entry, const Material& material, const Texture* mainTexture) {
    const Shader& shader = *material.shader();
    const int mainTexId = Material::MainTexId();
    for (const auto& b : entry.bindings) {
        if (b.type == GL_SAMPLER_2D) {
            // The override wins over the material's own texture, which lets sprites and text share
            // one material.
            if (mainTexture && b.propertyId == mainTexId) {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(b.unit));
                glBindTexture(GL_TEXTURE_2D, UploadTexture(*mainTexture));
                continue;
            }
            auto texture = material.GetTexture(b.propertyId);
            // An unset slot takes the default that the shader declares for the property, so a
            // sampler is never left with the texture of an earlier draw.
            if (!texture) {
                const auto* prop = shader.FindProperty(b.propertyId);
                texture = DefaultTexture(prop ? prop->defaultTexture : std::string());
            }
            // The unit is selected before the upload, which binds to the active one and could
            // otherwise displace the texture of a previous sampler.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(b.unit));
            glBindTexture(GL_TEXTURE_2D, UploadTexture(*texture));
            continue;
        }
        // Scale goes into x and y, offset into z and w.
        if (b.scaleOffset) {
            const Vector2 s = material.GetTextureScale(b.propertyId);
            const Vector2 o = material.GetTextureOffset(b.propertyId);
            glUniform4f(b.location, s.x, s.y, o.x, o.y);
            continue;
        }
        switch (b.type) {
            case GL_FLOAT: glUniform1f(b.location, material.GetFloat(b.propertyId)); break;
            case GL_INT:
            // Whole numbers are stored as floats and truncated here: 2.9 is sent as 2.
            case GL_BOOL: glUniform1i(b.location, static_cast<int>(material.GetFloat(b.propertyId))); break;
            case GL_FLOAT_VEC2: {
                const Vector4 v = material.GetVector(b.propertyId);
                glUniform2f(b.location, v.x, v.y);
                break;
            }
            case GL_FLOAT_VEC3: {
                const Vector4 v = material.GetVector(b.propertyId);
                glUniform3f(b.location, v.x, v.y, v.z);
                break;
            }
            case GL_FLOAT_VEC4: SetVec4(b.location, material.GetVector(b.propertyId)); break;
            default: break;
        }
    }
    // Later uploads bind to whichever unit is active, so it goes back to the first.
    glActiveTexture(GL_TEXTURE0);
}

// Sets blending, depth, culling and offset outright each time rather than comparing with the last
// draw, so a previous material's settings do not carry over.
void GlBackend::ApplyRenderState(const ShaderDesc& desc, StageKind stage) {
    if (stage == StageKind::Sky) {
        // Behind everything: only where nothing was drawn (depth still at the far plane).
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        return;
    }
    const bool blit = stage == StageKind::Blit;
    // Full-screen copies ignore the shader's own state: no blending, depth, culling or offset.
    switch (blit ? BlendMode::Opaque : desc.blend) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up. A source of 0.5 over 0.5 gives
            // 0.5 + 0.5 * 0.5 = 0.75; with the colour factors it would be only 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds colour weighted by its alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    // In GL, switching off the depth test also stops depth writes, so zWrite has no effect on a
    // shader without zTest.
    if (blit || !desc.zTest) glDisable(GL_DEPTH_TEST);
    else glEnable(GL_DEPTH_TEST);
    glDepthMask(!blit && desc.zWrite ? GL_TRUE : GL_FALSE);
    if (blit || desc.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(desc.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    if ((desc.blobShadow || desc.decal) && !blit) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the surface slightly towards the viewer, so one lying exactly on the ground does
        // not flicker against it.
        glPolygonOffset(-1.0f, -4.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Draws one sub-mesh once per instance in a single call. `batch` names the buffer that keeps the
// instance data between frames; a group that keeps its id and does not change costs no upload.
void GlBackend::DrawMesh(const Mesh& mesh, int subMesh, const Material& material,
                         std::span<const InstanceData> instances, std::uint64_t batch, bool allowShadows) {
    if (instances.empty()) return;
    const Shader* shader = material.shader().get();
    if (shader && shader->desc().blobShadow && !allowShadows) return;
    MeshEntry* entry = UploadMesh(mesh);
    // A bad sub-mesh number or an empty mesh draws nothing, and leaves before any state is
    // changed.
    if (!entry || subMesh < 0 || subMesh >= static_cast<int>(entry->ranges.size())) return;
    const auto& range = entry->ranges[static_cast<std::size_t>(subMesh)];
    if (range.count == 0) return;
    if (!Use(material, StageKind::Mesh)) return;
    InstanceBuffer& buffer = instanceBuffers_[batch];
    buffer.lastUsed = statsFrame_;
    if (!buffer.vbo) glGenBuffers(1, &buffer.vbo);
    // Sizes are compared first, so the byte comparison stays within both arrays. A mismatch costs
    // only another upload.
    const bool same = buffer.contents.size() == instances.size() &&
                      std::memcmp(buffer.contents.data(), instances.data(), instances.size_bytes()) == 0;
    if (!same) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STATIC_DRAW);
        buffer.contents.assign(instances.begin(), instances.end());
        ++instanceUploads_;
    }
    // Has to come before the instance attributes, which are recorded in the bound vertex array.
    glBindVertexArray(entry->vao);
    BindInstances(buffer.vbo);
    glDrawElementsInstanced(GlTopology(range.topology), range.count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(range.offset), static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    ++drawCalls_;
}

void GlBackend::DrawDynamic(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Material& material, MeshTopology topology, const Texture* mainTexture,
                            bool doubleSided) {
    if (vertices.empty() || indices.empty()) return;
    if (!Use(material, StageKind::Mesh, mainTexture)) return;
    // Comes after the material is applied, because that sets culling from the shader.
    if (doubleSided) glDisable(GL_CULL_FACE);
    // Successive draws rotate through several buffers, so the driver is less likely to wait for
    // one that an earlier draw is still reading.
    const DynamicSlot& slot = dynamic_[dynamicNext_];
    dynamicNext_ = (dynamicNext_ + 1) % kDynamicSlots;
    glBindVertexArray(slot.vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    // The geometry is already in world space: the model matrix attribute holds the identity, the instance
    // colour the material's.
    const Color color = material.color();
    // These locations have no array enabled in the slot's vertex array, so GL uses the constant
    // value for each vertex.
    glVertexAttrib4f(kAttrInstanceColor, color.r, color.g, color.b, color.a);
    glVertexAttrib4f(kAttrModel0 + 0, 1, 0, 0, 0);
    glVertexAttrib4f(kAttrModel0 + 1, 0, 1, 0, 0);
    glVertexAttrib4f(kAttrModel0 + 2, 0, 0, 1, 0);
    glVertexAttrib4f(kAttrModel0 + 3, 0, 0, 0, 1);
    // Indices count from the start of the vertices just uploaded, not from a larger shared list.
    glDrawElements(GlTopology(topology), static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
}

void GlBackend::Blit(const Texture& source, const Target& target, const Material* material) {
    Blit(source, target, 0, 0, target.width, target.height, material);
}

void GlBackend::Blit(const Texture& source, const Target& target, int x, int y, int width, int height,
                     const Material* material) {
    // Resolve the source first: uploading may bind its framebuffer.
    UploadTexture(source);
    Bind(target, x, y, width, height);
    const Material& m = material ? *material : CopyMaterial();
    // `source` stands in for _MainTex even when the material has a texture of its own.
    if (!Use(m, StageKind::Blit, &source)) return;
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

void GlBackend::Present(const Target& source, int windowWidth, int windowHeight) {
    // Drawn as one textured triangle rather than a framebuffer blit: software drivers blit between the
    // back buffer's and the window's formats pixel by pixel on one thread, several times slower.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_SCISSOR_TEST);
    // The textured copy program, its main texture then swapped for the back buffer's colour.
    ProgramEntry* entry = Use(CopyMaterial(), StageKind::Blit, Texture2D::whiteTexture().get());
    // The white texture only served to select the variant that samples. The back buffer is known
    // by its GL name alone, so it is bound by hand to the same unit.
    if (!entry) return;
    for (const auto& b : entry->bindings) {
        if (b.type != GL_SAMPLER_2D || b.propertyId != Material::MainTexId()) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(b.unit));
        glBindTexture(GL_TEXTURE_2D, source.colorTexture);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    InvalidateState();
}

// Scissoring goes off as well, or drawing to the window would stay confined to the last camera's
// rectangle.
void GlBackend::BindWindow() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies the whole target into `pixels`, bottom row first, resizing the list to fit. An empty
// target gives false and leaves the list alone.
bool GlBackend::ReadPixels(const Target& target, std::vector<Color32>& pixels) {
    if (target.width <= 0 || target.height <= 0) return false;
    pixels.resize(static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    // Framebuffer 0 is the window; its back buffer holds the finished picture only until the
    // buffers are swapped.
    if (target.framebuffer == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

// Frees GPU objects whose asset is gone, told by its expired token, and instance buffers that have
// fallen out of use. Deleting here keeps GL calls out of the assets' own destruction.
void GlBackend::CollectGarbage() {
    for (auto it = instanceBuffers_.begin(); it != instanceBuffers_.end();) {
        // Data last used in frame 100 survives frame 220 and goes in frame 221.
        if (statsFrame_ - it->second.lastUsed > 120) {
            glDeleteBuffers(1, &it->second.vbo);
            it = instanceBuffers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.alive.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.alive.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = programs_.begin(); it != programs_.end();) {
        if (it->second.alive.expired()) {
            // GL may give the same id to a new program. A stale cached id would then make it look
            // current and its bind would be skipped.
            if (it->second.program && currentProgram_ == it->second.program->id()) currentProgram_ = 0;
            it = programs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.alive.expired()) {
            glDeleteFramebuffers(1, &it->second.target.framebuffer);
            glDeleteTextures(1, &it->second.target.colorTexture);
            glDeleteRenderbuffers(1, &it->second.depth);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::Detail
