#pragma once
// ServicePanel: the full-screen stand-in a service puts up where the phone would show its own screen (a
// full-screen ad, the consent form, the ad inspector). The panel is a model: a title, a text and buttons.
// A presenter draws it (the UI toolkit's one when a window is open); without an interactive presenter the
// panel presses its default button by itself after panels.headlessCloseSeconds of real time, so headless
// runs and tests never wait for a person.
//
// Panels stack: the one opened last is on top. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PanelKind { Interstitial = 0, Rewarded = 1, AppOpen = 2, ConsentForm = 3, PrivacyOptions = 4, AdInspector = 5 };

struct PanelButton {
    std::string id;
    std::string label;
};

class ServicePanel {
public:
    PanelKind kind() const { return kind_; }
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    const std::vector<PanelButton>& buttons() const { return buttons_; }
    // The button a headless run presses.
    const std::string& defaultButton() const { return defaultButton_; }
    bool isOpen() const { return open_; }
    std::uint64_t id() const { return id_; }
    // Seconds of real time since the panel opened.
    double openSeconds() const;

    // A tap on a button. False when the panel is closed or has no button of that id.
    bool Press(std::string_view buttonId);

    // For the service that owns the panel.
    void SetText(std::string text);

private:
    friend class ServicePanels;
    PanelKind kind_ = PanelKind::Interstitial;
    std::string title_;
    std::string text_;
    std::vector<PanelButton> buttons_;
    std::string defaultButton_;
    std::function<bool(std::string_view)> onPress_;
    std::int64_t openedAt_ = 0;
    std::uint64_t id_ = 0;
    bool open_ = false;
};

// Draws panels. Installed by the app (or a test); kept across runtime resets.
class PanelPresenter {
public:
    virtual ~PanelPresenter() = default;
    // A person can press the buttons: panels then wait for them instead of closing by themselves.
    virtual bool isInteractive() const = 0;
    virtual void PanelOpened(ServicePanel& panel) = 0;
    virtual void PanelClosed(ServicePanel& panel) = 0;
    // The panel's text changed.
    virtual void PanelChanged(ServicePanel& panel) { (void)panel; }
    // Once a frame, before Update (banners come and go).
    virtual void Update() {}
};

class ServicePanels {
public:
    struct Spec {
        PanelKind kind = PanelKind::Interstitial;
        std::string title;
        std::string text;
        std::vector<PanelButton> buttons;
        // Pressed by itself after `headlessSeconds` (at the earliest panels.headlessCloseSeconds) unless the
        // presenter is interactive then. Empty: never.
        std::string defaultButton;
        double headlessSeconds = 0.0;
        // A button was pressed; answer true to close the panel.
        std::function<bool(std::string_view buttonId)> onPress;
    };

    static std::shared_ptr<ServicePanel> Open(Spec spec);
    // Closes a panel without a press (its owner went away).
    static void Close(ServicePanel& panel);

    // The panel on top, or null.
    static ServicePanel* Top();
    static std::vector<std::shared_ptr<ServicePanel>> openPanels();
    // Presses a button of the top panel. False when none is open or it has no such button.
    static bool PressOnTop(std::string_view buttonId);

    static void SetPresenter(std::shared_ptr<PanelPresenter> presenter);
    // The frame's presenter update (the services' frame step calls it).
    static void UpdatePresenter();
    static PanelPresenter* presenter();
    static bool isInteractive();
};

}  // namespace Engine
