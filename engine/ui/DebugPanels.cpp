#include "engine/ui/DebugPanels.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/render/internal/RenderHooks.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Panel {
    int id;
    std::string title;
    std::function<void()> draw;
};

struct Settings {
    KeyCode toggleKey = KeyCode::BackQuote;
};

Settings& Config() {
    static Settings s;
    return s;
}

// ImGui needs zero-terminated strings.
std::string Z(std::string_view s) { return std::string(s); }

class DebugPanelSystem final : public EngineSystem {
public:
    DebugPanelSystem() {
        listener_ = RenderHooks::AddEventListener([this](const void* e) {
            if (context_) ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(e));
        }, -10);
        present_ = RenderHooks::AddPresentHook([this] { Present(); }, 100);
        // Before the window closes at a reset, while its GL context still exists.
        resetting_ = Runtime::resetting().Add([this] { Shutdown(true); });
    }
    ~DebugPanelSystem() override {
        Runtime::resetting().Remove(resetting_);
        if (listener_) RenderHooks::RemoveEventListener(listener_);
        if (present_) RenderHooks::RemovePresentHook(present_);
        Shutdown(RenderHooks::NativeWindow() == window_);
    }

    static DebugPanelSystem& Get() { return Runtime::GetOrCreateSystem<DebugPanelSystem>(); }
    static DebugPanelSystem* Find() { return Runtime::FindSystem<DebugPanelSystem>(); }

    int order() const override { return -85; }  // after the input system read the keys

    void Input() override {
        if (Engine::Input::GetKeyDown(Config().toggleKey)) visible = !visible;
        if (auto* input = InputInternal::InputSystem::Find()) {
            const bool shown = visible && !panels.empty() && context_;
            input->overlayCapturesMouse = shown && wantsMouse;
            input->overlayCapturesKeyboard = shown && wantsKeyboard;
        }
    }

    void Reset() override { panels.clear(); }

    std::vector<Panel> panels;
    int nextId = 1;
    bool visible = false;
    int framesDrawn = 0;
    bool inFrame = false;
    bool wantsMouse = false;
    bool wantsKeyboard = false;

private:
    bool EnsureContext() {
        void* window = RenderHooks::NativeWindow();
        if (!window) return false;
        if (context_ && window == window_) return true;
        // Another window: its GL objects went with the old context, so only the ImGui state is dropped.
        if (context_) Shutdown(false);
        IMGUI_CHECKVERSION();
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        ImGui::StyleColorsDark();
        if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window), RenderHooks::GlContext()) ||
            !ImGui_ImplOpenGL3_Init("#version 330 core")) {
            Log::Error("Debug panels: the immediate-mode interface could not start on this window");
            ImGui::DestroyContext(context_);
            context_ = nullptr;
            failedWindow_ = window;
            return false;
        }
        window_ = window;
        return true;
    }

    void Shutdown(bool withGl) {
        if (!context_) return;
        ImGui::SetCurrentContext(context_);
        if (withGl) ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context_);
        context_ = nullptr;
        window_ = nullptr;
        wantsMouse = wantsKeyboard = false;
    }

    void FeedPointer() {
        ImGuiIO& io = ImGui::GetIO();
        auto* input = InputInternal::InputSystem::Find();
        if (!input || Cursor::lockState() == CursorLockMode::Locked) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
        const float sw = static_cast<float>(std::max(Screen::width(), 1)), sh = static_cast<float>(std::max(Screen::height(), 1));
        const Vector2 m = input->mouse();
        io.MousePos = ImVec2(m.x * static_cast<float>(w) / sw, (sh - m.y) * static_cast<float>(h) / sh);
        for (int i = 0; i < 3; ++i) io.MouseDown[i] = io.MouseDown[i] || input->rawMouseHeld(i);
    }

    void Present() {
        if (!visible || panels.empty()) {
            wantsMouse = wantsKeyboard = false;
            return;
        }
        if (RenderHooks::NativeWindow() == failedWindow_) return;
        if (!EnsureContext()) return;
        ImGui::SetCurrentContext(context_);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        FeedPointer();
        ImGui::NewFrame();
        const std::vector<Panel> snapshot = panels;
        float y = 10.0f;
        for (const Panel& p : snapshot) {
            ImGui::SetNextWindowPos(ImVec2(10.0f, y), ImGuiCond_FirstUseEver);
            y += 30.0f;
            if (ImGui::Begin(p.title.c_str())) {
                inFrame = true;
                const bool ok = GuardedCall(nullptr, "debug panel", [&] { p.draw(); });
                inFrame = false;
                // A panel that threw may have left trees or groups open: close them so End() balances.
                if (!ok) ImGui::ErrorCheckEndWindowRecover(nullptr);
            }
            ImGui::End();
        }
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        const ImGuiIO& io = ImGui::GetIO();
        wantsMouse = io.WantCaptureMouse;
        wantsKeyboard = io.WantCaptureKeyboard;
        ++framesDrawn;
    }

    int listener_ = 0;
    int present_ = 0;
    Subscription resetting_;
    ImGuiContext* context_ = nullptr;
    void* window_ = nullptr;
    void* failedWindow_ = nullptr;
};

bool InPanel() {
    auto* s = DebugPanelSystem::Find();
    return s && s->inFrame;
}

}  // namespace

int DebugPanels::Add(std::string title, std::function<void()> draw) {
    auto& s = DebugPanelSystem::Get();
    if (title.empty()) title = "Panel";
    // ImGui keys windows by title: keep them apart.
    title += "##" + std::to_string(s.nextId);
    const int id = s.nextId++;
    s.panels.push_back(Panel{id, std::move(title), std::move(draw)});
    return id;
}

void DebugPanels::Remove(int id) {
    auto* s = DebugPanelSystem::Find();
    if (!s) return;
    s->panels.erase(std::remove_if(s->panels.begin(), s->panels.end(), [id](const Panel& p) { return p.id == id; }),
                    s->panels.end());
}

int DebugPanels::panelCount() {
    auto* s = DebugPanelSystem::Find();
    return s ? static_cast<int>(s->panels.size()) : 0;
}

bool DebugPanels::visible() {
    auto* s = DebugPanelSystem::Find();
    return s && s->visible;
}
void DebugPanels::SetVisible(bool visible) { DebugPanelSystem::Get().visible = visible; }
KeyCode DebugPanels::toggleKey() { return Config().toggleKey; }
void DebugPanels::SetToggleKey(KeyCode key) { Config().toggleKey = key; }
bool DebugPanels::isAvailable() { return RenderHooks::NativeWindow() != nullptr; }
int DebugPanels::framesDrawn() {
    auto* s = DebugPanelSystem::Find();
    return s ? s->framesDrawn : 0;
}
bool DebugPanels::wantsPointer() {
    auto* s = DebugPanelSystem::Find();
    return s && s->wantsMouse;
}
bool DebugPanels::wantsKeyboard() {
    auto* s = DebugPanelSystem::Find();
    return s && s->wantsKeyboard;
}

namespace DebugUI {

void Text(std::string_view text) {
    if (InPanel()) ImGui::TextUnformatted(text.data(), text.data() + text.size());
}
void TextColored(float r, float g, float b, std::string_view text) {
    if (InPanel()) ImGui::TextColored(ImVec4(r, g, b, 1), "%s", Z(text).c_str());
}
bool Button(std::string_view label) { return InPanel() && ImGui::Button(Z(label).c_str()); }
bool Checkbox(std::string_view label, bool& value) { return InPanel() && ImGui::Checkbox(Z(label).c_str(), &value); }
bool SliderFloat(std::string_view label, float& value, float min, float max) {
    return InPanel() && ImGui::SliderFloat(Z(label).c_str(), &value, min, max);
}
bool SliderInt(std::string_view label, int& value, int min, int max) {
    return InPanel() && ImGui::SliderInt(Z(label).c_str(), &value, min, max);
}
bool InputInt(std::string_view label, int& value) { return InPanel() && ImGui::InputInt(Z(label).c_str(), &value); }
void SameLine() {
    if (InPanel()) ImGui::SameLine();
}
void Separator() {
    if (InPanel()) ImGui::Separator();
}
bool CollapsingHeader(std::string_view label) { return InPanel() && ImGui::CollapsingHeader(Z(label).c_str()); }
void PlotLines(std::string_view label, std::span<const float> values) {
    if (InPanel() && !values.empty())
        ImGui::PlotLines(Z(label).c_str(), values.data(), static_cast<int>(values.size()));
}
Vector2 LastItemCenter() {
    if (!InPanel()) return Vector2::zero;
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    return Vector2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
}

}  // namespace DebugUI
}  // namespace Engine
