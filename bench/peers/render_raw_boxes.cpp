/*
 * Draws a fixed set of lit boxes with one instanced call in a hidden window. Open does all the
 * setup once: window, context, shader program, cube, per-box buffer and fixed GL state. Draw then
 * only clears and issues the call, relying on the program, vertex array and state that Open left
 * bound in this context. Frame presents that image and waits for it, while ReadPixels copies it
 * back to memory. Close releases everything and also serves as the clean-up for a failed Open.
 */
#include "bench/peers/render_raw_boxes.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstddef>

namespace Peers {
namespace {

// The locations must match the attribute calls in Open: the matrix fills 2 to 5, which puts the
// colour at 6. s holds the squared scale of each axis, so dividing the normal by it before
// applying the matrix leaves a net division by the scale. With x scaled by 2, a normal x of 1
// becomes 1 / 4 * 2 = 0.5, which keeps normals perpendicular on stretched boxes. This holds while
// the matrix columns are at right angles.
const char* const kVertex = R"(#version 330 core
uniform mat4 u_ViewProj;
uniform vec3 u_Ambient;
uniform vec3 u_ToLight;
uniform vec3 u_LightColor;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in mat4 a_Model;
layout(location = 6) in vec4 a_Color;
out vec4 v_Color;
void main() {
    mat3 m = mat3(a_Model);
    vec3 s = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (a_Normal / s));
    v_Color = vec4(a_Color.rgb * (u_Ambient + u_LightColor * max(dot(n, u_ToLight), 0.0)), a_Color.a);
    gl_Position = u_ViewProj * (a_Model * vec4(a_Position, 1.0));
}
)";

// Lighting is done per vertex; the four corners of a face share one normal, so each face comes out
// in a single shade.
const char* const kFragment = R"(#version 330 core
in vec4 v_Color;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = v_Color; }
)";

// The compile status is not read here. A shader that failed to compile makes the link fail, and
// Open checks that.
unsigned Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

RawBoxes::~RawBoxes() { Close(); }

bool RawBoxes::Open(const RawBoxScene& scene, std::string& error) {
    // SDL counts these calls, so each success needs one matching quit; other users of the video
    // subsystem are not shut down.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("raw boxes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scene.width,
                                          scene.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = SDL_GetError();
        // Close quits the subsystem only when there is a window, so this path has to do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Stored before the context is made, so that Close can destroy the window if the context
    // fails.
    window_ = window;
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        error = SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context_));
    // Swaps do not wait for the display's refresh, which would otherwise set the frame time.
    SDL_GL_SetSwapInterval(0);
    width_ = scene.width;
    height_ = scene.height;
    clear_ = scene.clearColor;

    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Only marks the shaders for deletion; they live on while attached to the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "the box program does not link";
        Close();
        return false;
    }
    // The uniform calls write to the program in use, so this comes first. They are set once, as
    // the camera and light stay fixed.
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "u_ViewProj"), 1, GL_FALSE, scene.viewProj.data());
    glUniform3fv(glGetUniformLocation(program_, "u_Ambient"), 1, scene.ambient.data());
    glUniform3fv(glGetUniformLocation(program_, "u_ToLight"), 1, scene.toLight.data());
    glUniform3fv(glGetUniformLocation(program_, "u_LightColor"), 1, scene.lightColor.data());

    // A unit cube, four vertices a face, wound as the engine's cube (front faces clockwise on screen).
    struct V { float p[3]; float n[3]; };
    // Corners are not shared between faces because their normals differ: 6 faces give 24 vertices
    // and 36 indices.
    std::vector<V> vertices;
    std::vector<std::uint32_t> indices;
    const float axes[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : axes) {
        // u = up x n (or +x on the top and bottom faces), w = n x u
        float u[3] = {1, 0, 0};
        // The zero test is exact because the axes are literals. For the face (0, 0, 1), u is (1,
        // 0, 0) and w is (0, 1, 0), so its first corner is (-0.5, -0.5, 0.5).
        if (n[1] == 0) u[0] = n[2], u[1] = 0, u[2] = -n[0];
        const float w[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (const auto& c : corners) {
            V v{};
            for (int k = 0; k < 3; ++k) {
                v.p[k] = n[k] * 0.5f + u[k] * c[0] + w[k] * c[1];
                v.n[k] = n[k];
            }
            vertices.push_back(v);
        }
        // Two triangles per face, offset by the vertices already stored: the second face has base
        // 4 and gives 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glGenVertexArrays(1, &vao_);
    // Bound before the buffers, so that it records the attribute layout and the index buffer for
    // Draw.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // An attribute remembers the array buffer bound at this moment, so the cube's pointers must be
    // set before instances_ is bound.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, p)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, n)));
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // The boxes are uploaded as they lie in memory, so the strides and offsets below follow RawBox
    // itself.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.boxes.size() * sizeof(RawBox)), scene.boxes.data(),
                 GL_STATIC_DRAW);
    // A mat4 attribute takes four locations, one per column: c = 2 is location 4, 32 bytes into
    // the model. The divisor of 1 moves on once per box instead of once per vertex.
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(2 + c);
        glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(RawBox),
                              reinterpret_cast<void*>(offsetof(RawBox, model) + sizeof(float) * 4 * c));
        glVertexAttribDivisor(2 + c, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(RawBox), reinterpret_cast<void*>(offsetof(RawBox, color)));
    glVertexAttribDivisor(6, 1);
    boxCount_ = static_cast<int>(scene.boxes.size());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Must agree with the corner order above and with the handedness of viewProj; changing one
    // alone would cull the visible faces.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glViewport(0, 0, width_, height_);
    return true;
}

void RawBoxes::Draw() const {
    // Another renderer in the process may have made its own context current since the last call.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
    glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The null pointer is an offset of zero into the bound index buffer, not a missing array.
    glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_INT, nullptr, boxCount_);
}

void RawBoxes::Frame() {
    Draw();
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    // The swap can return while the GPU is still working; blocking here lets a caller's clock
    // cover the whole frame.
    glFinish();
}

// Draws without swapping, because the back buffer's contents are undefined after a swap. At 960 x
// 540 the result is 2,073,600 bytes.
std::vector<std::uint8_t> RawBoxes::ReadPixels() const {
    Draw();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Goes from the inside out: GL objects, context, window, then the subsystem. Clearing the pointers
// makes a second call do nothing, so an explicit Close followed by the destructor works.
void RawBoxes::Close() {
    if (context_) {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteBuffers(1, &instances_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace Peers
