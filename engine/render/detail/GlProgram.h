#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include "engine/render/detail/Gl.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Detail {

// Vertex attribute slots shared by every program (the mesh and instance buffers bind to these).
enum AttributeSlot : GLuint {
    kAttrPosition = 0,
    kAttrNormal = 1,
    kAttrUv = 2,
    kAttrColor = 3,
    kAttrModel0 = 4,  // 4..7: per-instance object-to-world matrix columns
    kAttrInstanceColor = 8,
};

struct UniformInfo {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
};

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false with the driver's log in `error` and leaves no program.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    GLuint id() const { return id_; }
    GLint Location(const char* name) const;
    const std::vector<UniformInfo>& uniforms() const { return uniforms_; }

private:
    GLuint id_ = 0;
    std::vector<UniformInfo> uniforms_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace Engine::Detail
