/*
 * Compiles a vertex and a fragment stage, links them with fixed attribute slots and records where
 * each active uniform lives. Build runs Compile for both stages, links, then fills the uniform
 * list and the name table that Location reads later. Nothing is stored in the object until the
 * link has succeeded. A GL context must be current for Build and for destroying a built program.
 */
#include "engine/render/detail/GlProgram.h"

namespace Engine::Detail {
namespace {

GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const GLint length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null character.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint logLength = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
        // The reported length counts the closing null and can be 0 when there is no log; at least
        // one character is kept, and the trim below removes the padding.
        std::string log(static_cast<std::size_t>(logLength > 1 ? logLength : 1), '\0');
        glGetShaderInfoLog(shader, logLength, nullptr, log.data());
        while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots take effect only at the next link, so they must be bound before
    // glLinkProgram.
    glBindAttribLocation(program, kAttrPosition, "a_Position");
    glBindAttribLocation(program, kAttrNormal, "a_Normal");
    glBindAttribLocation(program, kAttrUv, "a_Uv");
    glBindAttribLocation(program, kAttrColor, "a_Color");
    glBindAttribLocation(program, kAttrModel0, "a_Model");
    glBindAttribLocation(program, kAttrInstanceColor, "a_InstanceColor");
    glLinkProgram(program);
    // GL keeps an attached shader alive until its program goes, so this only drops our hold on
    // both.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint logLength = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
        std::string log(static_cast<std::size_t>(logLength > 1 ? logLength : 1), '\0');
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
        while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
        error = "link: " + log;
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        std::string uniformName(name, static_cast<std::size_t>(length));
        // GL reports an array with its first index: "u_Bones[0]" is stored as "u_Bones".
        if (auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
        const GLint location = glGetUniformLocation(program, uniformName.c_str());
        if (location < 0) continue;  // uniform blocks
        locations_[uniformName] = location;
        uniforms_.push_back({uniformName, location, type});
    }
    return true;
}

// Unknown names give -1, a location that glUniform calls silently ignore.
GLint GlProgram::Location(const char* name) const {
    auto it = locations_.find(name);
    return it == locations_.end() ? -1 : it->second;
}

}  // namespace Engine::Detail
