#include "engine/ui/DebugPanels.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/detail/InputSystem.h"
#include "engine/render/detail/RenderHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <array>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Panel {
    int id;
    std::string title;
    std::function<void()> draw;
    // An engine panel's size and height where it first opens, along the window's right edge; added panels
    // stack down the left edge.
    float width = 0, height = 0, top = 0;
};

// A size a panel added by code usually has, for finding it room before it is first drawn.
constexpr float kAddedWidth = 320.0f, kAddedHeight = 140.0f, kTitleHeight = 22.0f, kEdge = 10.0f;

bool Intersects(const ImRect& a, const ImRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// The window rects (top-left origin, window pixels) of the buttons the scene shows now: anything pressable
// that draws itself on a screen-overlay canvas (the clear touch areas of sticks and pads do not count).
std::vector<ImRect> ShownButtons(float windowWidth, float windowHeight) {
    const float sx = windowWidth / static_cast<float>(std::max(Screen::width(), 1));
    const float sy = windowHeight / static_cast<float>(std::max(Screen::height(), 1));
    std::vector<ImRect> out;
    const auto add = [&](Component* c) {
        GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) return;
        const auto* graphic = go->GetComponent<UI::Graphic>();
        const auto* rect = go->GetComponent<RectTransform>();
        const auto* canvas = go->GetComponentInParent<Canvas>();
        if (!graphic || !graphic->enabled() || graphic->color().a < 0.05f || !rect || !canvas) return;
        if (canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay) return;
        const auto corners = rect->GetWorldCorners();
        const float h = static_cast<float>(Screen::height());
        out.emplace_back(ImVec2(corners[0].x * sx, (h - corners[2].y) * sy), ImVec2(corners[2].x * sx, (h - corners[0].y) * sy));
    };
    for (auto* selectable : Object::FindObjectsOfType<UI::Selectable>()) add(selectable);
    for (auto* trigger : Object::FindObjectsOfType<EventSystems::EventTrigger>()) add(trigger);
    return out;
}

// The first spot of a width x height panel inside the window that covers none of the taken rects: rows from
// the top, along a row from the right edge (fromRight) or the left. Nothing when none is free.
std::optional<ImVec2> FreeSpot(float width, float height, const std::vector<ImRect>& taken, bool fromRight) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    constexpr float kStep = 10.0f;
    for (float y = kEdge; y + height <= display.y - kEdge; y += kStep) {
        for (float i = kEdge; i + width <= display.x - kEdge; i += kStep) {
            const float x = fromRight ? display.x - width - i : i;
            const ImRect spot(ImVec2(x, y), ImVec2(x + width, y + height));
            if (std::none_of(taken.begin(), taken.end(), [&](const ImRect& r) { return Intersects(spot, r); })) return ImVec2(x, y);
        }
    }
    return std::nullopt;
}

struct Settings {
    KeyCode toggleKey = KeyCode::BackQuote;
    bool enginePanels = true;
};

Settings& Config() {
    static Settings s;
    return s;
}

// ImGui needs zero-terminated strings.
std::string Z(std::string_view s) { return std::string(s); }

// The last lines the log wrote, kept from the program's start (from any thread).
class LogTail {
public:
    // Made once and kept for the whole process: the log may still write while statics are destroyed.
    static LogTail& Instance() {
        static LogTail* tail = new LogTail();
        return *tail;
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return {lines_.begin(), lines_.end()};
    }

private:
    LogTail() {
        Log::Subscribe([this](const LogLine& line) {
            static constexpr const char* kLevels[] = {"trace", "debug", "info", "warning", "error", "off"};
            std::lock_guard lock(mutex_);
            lines_.push_back(fmt::format("[{}] {}", kLevels[static_cast<int>(line.level)], line.text));
            if (lines_.size() > kKept) lines_.pop_front();
        });
    }
    static constexpr std::size_t kKept = 100;
    std::mutex mutex_;
    std::deque<std::string> lines_;
};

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
        frameTimes_[frameCursor_] = Time::unscaledDeltaTime() * 1000.0f;
        frameCursor_ = (frameCursor_ + 1) % frameTimes_.size();
        framesTimed_ = std::min(framesTimed_ + 1, frameTimes_.size());
        // Without the input system nothing was pressed (and asking would make one).
        auto* input = Detail::InputSystem::Find();
        if (!input) return;
        if (Engine::Input::GetKeyDown(Config().toggleKey)) visible = !visible;
        const bool shown = visible && context_;
        input->overlayCapturesMouse = shown && wantsMouse;
        input->overlayCapturesKeyboard = shown && wantsKeyboard;
    }

    void Reset() override {
        panels.clear();
        counters.clear();
    }

    std::vector<Panel> panels;
    std::vector<std::pair<std::string, std::function<int()>>> counters;
    std::vector<DebugPanels::DrawnPanel> drawn;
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
        auto* input = Detail::InputSystem::Find();
        if (!input || Cursor::lockState() == CursorLockMode::Locked) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
        const float sw = static_cast<float>(std::max(Screen::width(), 1)), sh = static_cast<float>(std::max(Screen::height(), 1));
        const Vector2 m = input->mouse();
        io.MousePos = ImVec2(m.x * static_cast<float>(w) / sw, (sh - m.y) * static_cast<float>(h) / sh);
        for (int i = 0; i < 3; ++i) io.MouseDown[i] = io.MouseDown[i] || input->rawMouseHeld(i);
    }

    void Present() {
        if (!visible) {
            wantsMouse = wantsKeyboard = false;
            placed_.clear();  // opened again, they find room again over what shows then
            drawn.clear();
            return;
        }
        if (RenderHooks::NativeWindow() == failedWindow_) return;
        if (!EnsureContext()) return;
        ImGui::SetCurrentContext(context_);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        FeedPointer();
        ImGui::NewFrame();
        std::vector<Panel> snapshot = panels;
        if (Config().enginePanels) {
            const std::vector<Panel> own = EnginePanels();
            snapshot.insert(snapshot.begin(), own.begin(), own.end());
        }
        const std::vector<Placement> placements = Place(snapshot);
        drawn.clear();
        for (const Panel& p : snapshot) {
            for (const Placement& at : placements) {
                if (at.title != p.title) continue;
                ImGui::SetNextWindowPos(at.position, ImGuiCond_Always);
                if (at.size.x > 0) ImGui::SetNextWindowSize(at.size, ImGuiCond_Always);
                ImGui::SetNextWindowCollapsed(at.collapsed, ImGuiCond_Always);
            }
            const bool open = ImGui::Begin(p.title.c_str());
            const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
            drawn.push_back({p.title.substr(0, p.title.find("##")), Rect(at.x, at.y, size.x, size.y)});
            if (open) {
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

    // A panel opens where it covers none of the buttons showing as it opens, nor another panel: engine panels
    // from the top right, added ones from the top left; where a whole one does not fit, its title bar alone
    // (collapsed), and where not even that fits, its usual place. Once open, it stays where the player drags it.
    struct Placement {
        std::string title;
        ImVec2 position, size;  // size 0: the panel's own
        bool collapsed = false;
    };
    std::vector<Placement> Place(const std::vector<Panel>& snapshot) {
        std::vector<Placement> out;
        std::vector<ImRect> taken;
        bool looked = false;
        for (const Panel& p : snapshot)
            if (std::find(placed_.begin(), placed_.end(), p.title) != placed_.end())
                if (ImGuiWindow* w = ImGui::FindWindowByName(p.title.c_str())) taken.push_back(w->Rect());
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        float fallbackY = kEdge;
        for (const Panel& p : snapshot) {
            if (std::find(placed_.begin(), placed_.end(), p.title) != placed_.end()) continue;
            if (!looked) {
                const std::vector<ImRect> buttons = ShownButtons(display.x, display.y);
                taken.insert(taken.end(), buttons.begin(), buttons.end());
                looked = true;
            }
            const bool engine = p.width > 0;
            const float width = std::min(engine ? p.width : kAddedWidth, display.x - 2 * kEdge);
            const float height = engine ? p.height : kAddedHeight;
            bool collapsed = false;
            std::optional<ImVec2> spot = FreeSpot(width, height, taken, engine);
            if (!spot) {
                spot = FreeSpot(width, kTitleHeight, taken, engine);
                collapsed = spot.has_value();
            }
            if (!spot) {
                spot = engine ? ImVec2(std::max(kEdge, display.x - width - kEdge), p.top) : ImVec2(kEdge, fallbackY);
                fallbackY += 30.0f;
            }
            out.push_back({p.title, *spot, engine ? ImVec2(width, height) : ImVec2(0, 0), collapsed});
            taken.emplace_back(*spot, ImVec2(spot->x + width, spot->y + (collapsed ? kTitleHeight : height)));
            placed_.push_back(p.title);
        }
        return out;
    }

    // The engine's own panels, there in every scene: frame time, the log's tail, the loaded scenes.
    std::vector<Panel> EnginePanels() {
        return {Panel{0, "Frame time##engine", [this] { DrawFrameTime(); }, 410, 100, 10},
                Panel{0, "Scenes##engine", [] { DrawScenes(); }, 410, 110, 120},
                Panel{0, "Log##engine", [] { DrawLogTail(); }, 600, 200, 240}};
    }

    void DrawFrameTime() {
        std::vector<float> samples;
        for (std::size_t i = 0; i < framesTimed_; ++i)
            samples.push_back(frameTimes_[(frameCursor_ + frameTimes_.size() - framesTimed_ + i) % frameTimes_.size()]);
        float total = 0;
        for (float ms : samples) total += ms;
        const float mean = samples.empty() ? 0.0f : total / static_cast<float>(samples.size());
        ImGui::Text("%s", fmt::format("{:.2f} ms a frame, {:.0f} frames a second (last {} frames)", mean,
                                      mean > 0 ? 1000.0f / mean : 0.0f, samples.size())
                              .c_str());
        if (!samples.empty())
            ImGui::PlotLines("ms", samples.data(), static_cast<int>(samples.size()), 0, nullptr, 0.0f, FLT_MAX,
                             ImVec2(0, 40));
    }

    static void DrawLogTail() {
        const std::vector<std::string> lines = LogTail::Instance().Lines();
        if (lines.empty()) ImGui::TextUnformatted("(nothing logged)");
        for (const std::string& line : lines) ImGui::TextUnformatted(line.c_str());
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);  // follow the newest
    }

    static void DrawScenes() {
        const Scene active = SceneManager::GetActiveScene();
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            const Scene scene = SceneManager::GetSceneAt(i);
            ImGui::Text("%s", fmt::format("{}{}: {} root objects", scene.name(), scene == active ? " (active)" : "",
                                          scene.rootCount())
                                  .c_str());
        }
        const std::vector<std::string> counts = DebugPanels::counterLines();
        if (!counts.empty()) ImGui::Separator();
        for (const std::string& line : counts) ImGui::TextUnformatted(line.c_str());
    }

    std::vector<std::string> placed_;  // titles of the panels placed since they were last shown
    std::array<float, 120> frameTimes_{};
    std::size_t frameCursor_ = 0;
    std::size_t framesTimed_ = 0;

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

// The panels' key works in every scene: the system is there from the first frame of every run.
[[maybe_unused]] const bool g_standing = [] {
    Runtime::AddStandingSystem([] { DebugPanelSystem::Get(); });
    LogTail::Instance();  // the log's tail starts with the program
    return true;
}();

}  // namespace

// Named by the engine's link options, so that every program linking the interface module keeps this file
// (and the registration above) even when nothing else calls it.
extern "C" void superhero_engine_debug_panels() {}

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

void DebugPanels::SetCounter(std::string label, std::function<int()> count) {
    auto& counters = DebugPanelSystem::Get().counters;
    auto it = std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c.first == label; });
    if (it != counters.end()) it->second = std::move(count);
    else counters.emplace_back(std::move(label), std::move(count));
}

void DebugPanels::RemoveCounter(std::string_view label) {
    auto* s = DebugPanelSystem::Find();
    if (!s) return;
    std::erase_if(s->counters, [&](const auto& c) { return c.first == label; });
}

std::vector<std::string> DebugPanels::counterLines() {
    std::vector<std::string> lines;
    auto* s = DebugPanelSystem::Find();
    if (!s) return lines;
    const auto counters = s->counters;  // a count may set or remove counters
    for (const auto& [label, count] : counters) {
        int value = 0;
        GuardedCall(nullptr, "debug counter '" + label + "'", [&] { value = count ? count() : 0; });
        lines.push_back(fmt::format("{}: {}", label, value));
    }
    return lines;
}

std::vector<std::string> DebugPanels::enginePanelTitles() { return {"Frame time", "Scenes", "Log"}; }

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
bool DebugPanels::enginePanelsShown() { return Config().enginePanels; }
void DebugPanels::SetEnginePanelsShown(bool shown) { Config().enginePanels = shown; }
void DebugPanels::SetToggleKey(KeyCode key) { Config().toggleKey = key; }
bool DebugPanels::isAvailable() { return RenderHooks::NativeWindow() != nullptr; }
int DebugPanels::framesDrawn() {
    auto* s = DebugPanelSystem::Find();
    return s ? s->framesDrawn : 0;
}
std::vector<DebugPanels::DrawnPanel> DebugPanels::drawnPanels() {
    auto* s = DebugPanelSystem::Find();
    return s ? s->drawn : std::vector<DrawnPanel>{};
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
void OverlayLine(Vector2 from, Vector2 to, const Color& color, float thickness) {
    if (!InPanel()) return;
    ImGui::GetForegroundDrawList()->AddLine(ImVec2(from.x, from.y), ImVec2(to.x, to.y),
                                            ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)),
                                            thickness);
}

}  // namespace DebugUI
}  // namespace Engine
