/*
 * Keeps the stack of open panels and carries presses to their handlers, with drawing left to an
 * optional presenter. Opening a panel adds it to the stack, tells the presenter and, if it has a
 * default button, starts a timer that presses it when nobody can. A press runs the handler, whose
 * answer decides whether the panel closes. Closing takes the panel off the stack and tells the
 * presenter. The state has no lock, so calls belong on one thread.
 */
#include "engine/services/ServicePanel.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/services/detail/ServiceScheduler.h"
#include "engine/services/detail/ServiceState.h"

#include <algorithm>

namespace Engine {
namespace {

// The last entry of open is the top panel. Ids start at 1, so 0 marks a panel that was never
// opened; they keep counting across resets.
struct PanelState {
    std::vector<std::shared_ptr<ServicePanel>> open;
    std::shared_ptr<PanelPresenter> presenter;
    std::uint64_t nextId = 1;
};

PanelState& P() {
    static PanelState p;
    return p;
}

[[maybe_unused]] const bool g_resetHook = [] {
    Detail::ServiceScheduler::AddResetHook([] {
        // Close erases from the list, so the loop walks a copy. The presenter is left installed.
        const auto open = P().open;
        for (auto& panel : open) ServicePanels::Close(*panel);
    });
    return true;
}();

}  // namespace

// Real time, not slowed by the game's time scale: 2,500,000,000 nanoseconds give 2.5.
double ServicePanel::openSeconds() const {
    return static_cast<double>(Time::unscaledTimeNanos() - openedAt_) / 1e9;
}

// True means the button exists and was pressed, not that the panel closed. Without a handler a
// press closes the panel.
bool ServicePanel::Press(std::string_view buttonId) {
    if (!open_) return false;
    const bool has = std::any_of(buttons_.begin(), buttons_.end(), [&](const PanelButton& b) { return b.id == buttonId; });
    if (!has) return false;
    // Held while its handler runs: the handler may close it.
    std::shared_ptr<ServicePanel> self;
    for (auto& p : P().open) {
        if (p.get() == this) self = p;
    }
    // A copy runs: the handler may close the panel, which lets go of its handler.
    const auto handler = onPress_;
    const bool close = handler ? handler(buttonId) : true;
    // open_ is tested again because the handler may already have closed the panel.
    if (close && open_) ServicePanels::Close(*this);
    return true;
}

void ServicePanel::SetText(std::string text) {
    // Unchanged text causes no presenter call. On a closed panel the new text is just stored.
    if (text == text_) return;
    text_ = std::move(text);
    if (open_ && P().presenter) GuardedCall(nullptr, "panel presenter", [&] { P().presenter->PanelChanged(*this); });
}

std::shared_ptr<ServicePanel> ServicePanels::Open(Spec spec) {
    PanelState& p = P();
    auto panel = std::make_shared<ServicePanel>();
    panel->kind_ = spec.kind;
    panel->title_ = std::move(spec.title);
    panel->text_ = std::move(spec.text);
    panel->buttons_ = std::move(spec.buttons);
    panel->defaultButton_ = std::move(spec.defaultButton);
    panel->onPress_ = std::move(spec.onPress);
    panel->openedAt_ = Time::unscaledTimeNanos();
    panel->id_ = p.nextId++;
    panel->open_ = true;
    p.open.push_back(panel);
    Detail::ServiceScheduler::Attach();
    // Told after the fields are filled and the panel is on the stack, so the presenter can read it
    // fully and find it in openPanels().
    if (p.presenter) GuardedCall(nullptr, "panel presenter", [&] { p.presenter->PanelOpened(*panel); });

    if (!panel->defaultButton_.empty()) {
        const double floor = Detail::WithServiceSettings([](const ServiceSettings& s) { return s.panels.headlessCloseSeconds; });
        // A weak reference, so the timer does not keep a closed panel alive.
        std::weak_ptr<ServicePanel> weak = panel;
        // The longer wait wins: a floor of 1 with a request for 5 waits 5, with 0 it waits 1.
        // Interactivity is judged when the timer fires, and the timer is not set again.
        Detail::ServiceScheduler::Instance().After(std::max(floor, spec.headlessSeconds), [weak] {
            auto panel = weak.lock();
            if (!panel || !panel->isOpen() || isInteractive()) return;
            panel->Press(panel->defaultButton());
        });
    }
    return panel;
}

void ServicePanels::Close(ServicePanel& panel) {
    if (!panel.open_) return;
    // Cleared first, so a nested Close, for instance from the presenter, returns at once.
    panel.open_ = false;
    // The handler holds its owner (a shown ad holds itself through it): a closed panel keeps nobody alive.
    panel.onPress_ = nullptr;
    PanelState& p = P();
    std::shared_ptr<ServicePanel> held;
    for (auto it = p.open.begin(); it != p.open.end(); ++it) {
        if (it->get() == &panel) {
            // The list may own the last reference, and the presenter is still handed the panel
            // below.
            held = *it;
            p.open.erase(it);
            break;
        }
    }
    if (p.presenter) GuardedCall(nullptr, "panel presenter", [&] { p.presenter->PanelClosed(panel); });
}

ServicePanel* ServicePanels::Top() {
    auto& open = P().open;
    return open.empty() ? nullptr : open.back().get();
}

std::vector<std::shared_ptr<ServicePanel>> ServicePanels::openPanels() { return P().open; }

bool ServicePanels::PressOnTop(std::string_view buttonId) {
    ServicePanel* top = Top();
    return top && top->Press(buttonId);
}

// Null removes the presenter; isInteractive() then answers false and default buttons press
// themselves.
void ServicePanels::SetPresenter(std::shared_ptr<PanelPresenter> presenter) { P().presenter = std::move(presenter); }

void ServicePanels::UpdatePresenter() {
    // The local copy keeps the presenter alive if its own update replaces it.
    if (auto p = P().presenter) GuardedCall(nullptr, "panel presenter", [&] { p->Update(); });
}

PanelPresenter* ServicePanels::presenter() { return P().presenter.get(); }

bool ServicePanels::isInteractive() { return P().presenter && P().presenter->isInteractive(); }

}  // namespace Engine
