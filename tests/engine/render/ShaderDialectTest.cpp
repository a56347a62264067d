// Every built-in program, in the variants the renderer builds, compiles and links as GLSL ES 3.00 too (an ES 3.0
// context of the offscreen driver), so a phone build stays possible.
#include "engine/render/detail/BuiltinShaders.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/GlProgram.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using namespace Detail;

std::string AsEs(std::string source) {
    const std::string desktop = "#version 330 core\n";
    EXPECT_EQ(source.rfind(desktop, 0), 0u) << "every program starts with the desktop version line";
    return "#version 300 es\n" + source.substr(desktop.size());
}

class ShaderDialectTest : public Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << "no OpenGL ES 3.0 context: " << SDL_GetError();
        SDL_GL_MakeCurrent(window, context);
        ASSERT_FALSE(epoxy_is_desktop_gl());
    }
    void TearDown() override {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The engine's window asks for a desktop core context again.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        TestWorld::TearDown();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

TEST_F(ShaderDialectTest, BuiltinProgramsCompileAsGlslEs300) {
    const VariantOptions variants[] = {
        {0, 0, true, 0},   // unlit-looking: no light, no texture, no fog
        {1, 0, false, 1},  // the sun, a texture, linear fog
        {2, 8, false, 2},  // every light, exponential fog
        {1, 3, true, 3},   // exponential squared
    };
    int built = 0;
    for (const ShaderDesc& desc : BuiltinShaderDescs()) {
        SCOPED_TRACE(desc.name);
        const StageKind stages[] = {desc.sky ? StageKind::Sky : StageKind::Mesh, StageKind::Blit};
        for (const StageKind stage : stages) {
            // A fragment stage that reads outputs of its own vertex stage (decals) is never blitted with.
            if (stage == StageKind::Blit && (desc.sky || !desc.vertex.empty())) continue;
            for (const auto& options : variants) {
                for (const auto& keywords : {std::vector<std::string>{}, std::vector<std::string>{"_ALPHATEST_ON"}}) {
                    GlProgram program;
                    std::string error;
                    EXPECT_TRUE(program.Build(AsEs(BuildVertexSource(desc, keywords, stage, options)),
                                              AsEs(BuildFragmentSource(desc, keywords, stage, options)), error))
                        << "stage " << static_cast<int>(stage) << ", lights " << options.dirLights << "+"
                        << options.pointLights << ", fog " << options.fogMode << ": " << error;
                    ++built;
                }
            }
        }
    }
    EXPECT_GT(built, 100);
    GlProgram sky;
    std::string error;
    EXPECT_TRUE(sky.Build(AsEs(kSkyVertex), AsEs(kSkyFragment), error)) << error;
}

}  // namespace
}  // namespace Engine
