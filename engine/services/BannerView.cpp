/*
 * Keeps each banner in a shared State that delayed loads and queued events hold only weakly, so
 * they can tell when the view is gone. LoadAd waits out the network's delay, takes DecideLoad's
 * answer and queues the events through DeliverTo, with live() checked again at each stage. A
 * registry of weak pointers lets visibleBanners find the views without owning them.
 */
#include "engine/services/BannerView.h"

#include "engine/core/Screen.h"
#include "engine/jobs/MainThreadQueue.h"
#include "engine/services/detail/AdNetworkState.h"
#include "engine/services/detail/ServiceScheduler.h"

#include <algorithm>

namespace Engine {

struct BannerView::State {
    BannerView* owner = nullptr;
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    ResponseInfo response;
    // The queue's generation when the view was made; once the queue moves on, the view counts as
    // dead.
    std::uint64_t generation = 0;
    // Number of the newest LoadAd call; an answer with an older number is ignored.
    int loadSequence = 0;
    bool loaded = false;
    bool hidden = false;
    bool destroyed = false;
    bool impressionRecorded = false;

    bool live() const { return owner && !destroyed && generation == MainThreadQueue::generation(); }
};

namespace {

using Detail::ServiceScheduler;
using State = BannerView::State;

// Holds weak pointers, so an entry never keeps a banner's state alive.
std::vector<std::weak_ptr<State>>& Registry() {
    static std::vector<std::weak_ptr<State>> banners;
    return banners;
}

[[maybe_unused]] const bool g_resetHook = [] {
    ServiceScheduler::AddResetHook([] { Registry().clear(); });
    return true;
}();

// Hands an event of the view to the game, unless the view is gone by then.
template <typename F>
void DeliverTo(const std::shared_ptr<State>& state, F f) {
    // Captured weakly so that a queued event does not prolong the state's life; live() is tested
    // at delivery because the view may be destroyed after queuing.
    std::weak_ptr<State> weak = state;
    ServiceScheduler::Deliver([weak, f = std::move(f)] {
        auto s = weak.lock();
        if (s && s->live()) f(*s->owner);
    });
}

// Called both when an ad loads and on Show, so the impression counts at whichever comes last. The
// flag limits it to one per loaded ad, and the paid event follows the impression event.
void RecordImpression(const std::shared_ptr<State>& s, const AdSettings& ads) {
    if (!s->live() || !s->loaded || s->hidden || s->impressionRecorded) return;
    s->impressionRecorded = true;
    const AdValue value{AdValue::PrecisionType::Estimated, ads.impressionValueMicros, ads.currencyCode};
    DeliverTo(s, [](BannerView& v) { v.OnAdImpressionRecorded.Invoke(); });
    DeliverTo(s, [value](BannerView& v) { v.OnAdPaid.Invoke(value); });
}

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : state_(std::make_shared<State>()) {
    state_->owner = this;
    state_->unitId = std::move(adUnitId);
    state_->size = size;
    state_->position = position;
    state_->generation = MainThreadQueue::generation();
    auto& reg = Registry();
    std::erase_if(reg, [](const std::weak_ptr<State>& w) { return w.expired(); });
    reg.push_back(state_);
    ServiceScheduler::Attach();
}

// Clears the owner even when Destroy ran earlier and returns at once, since others may still hold
// the state for a moment.
BannerView::~BannerView() {
    Destroy();
    state_->owner = nullptr;
}

void BannerView::LoadAd(const AdRequest& request) {
    (void)request;
    if (!state_->live()) return;
    // With two quick calls numbered 1 and 2, the answer to 1 finds loadSequence at 2 and is
    // dropped without an event. Both still count as load requests.
    const int sequence = ++state_->loadSequence;
    const double delay = Detail::AdNetworkState::Instance().BeginLoad();
    std::weak_ptr<State> weak = state_;
    ServiceScheduler::Instance().After(delay, [weak, sequence] {
        auto s = weak.lock();
        if (!s || !s->live() || s->loadSequence != sequence) return;
        auto& net = Detail::AdNetworkState::Instance();
        Detail::LoadDecision d = net.DecideLoad(Detail::AdFormat::Banner, s->unitId);
        // A failed reload leaves loaded and response alone, so an ad from an earlier load stays
        // up.
        if (!d.filled) {
            DeliverTo(s, [error = std::move(d.error)](BannerView& v) { v.OnBannerAdLoadFailed.Invoke(error); });
            return;
        }
        s->loaded = true;
        s->response = std::move(d.response);
        // A new ad earns its own impression. The loaded event is queued before RecordImpression
        // queues its two.
        s->impressionRecorded = false;
        DeliverTo(s, [](BannerView& v) { v.OnBannerAdLoaded.Invoke(); });
        RecordImpression(s, net.ads());
    });
}

void BannerView::Show() {
    if (!state_->live()) return;
    state_->hidden = false;
    RecordImpression(state_, Detail::AdNetworkState::Instance().ads());
}

// The ad stays loaded and a load under way continues; its impression waits for Show.
void BannerView::Hide() {
    if (!state_->live()) return;
    state_->hidden = true;
}

// May be called again without effect. From here live() is false, so pending loads and queued
// events end without reaching the game. The sweep also removes expired entries.
void BannerView::Destroy() {
    if (state_->destroyed) return;
    state_->destroyed = true;
    state_->loaded = false;
    std::erase_if(Registry(), [this](const std::weak_ptr<State>& w) {
        auto s = w.lock();
        return !s || s == state_;
    });
}

bool BannerView::isLoaded() const { return state_->loaded && state_->live(); }
bool BannerView::isHidden() const { return state_->hidden; }
bool BannerView::isDestroyed() const { return state_->destroyed; }
bool BannerView::isVisible() const { return isLoaded() && !state_->hidden; }
const ResponseInfo& BannerView::GetResponseInfo() const { return state_->response; }
const std::string& BannerView::adUnitId() const { return state_->unitId; }
const AdSize& BannerView::adSize() const { return state_->size; }
AdPosition BannerView::position() const { return state_->position; }

// Sizes are in units of 1/160 inch: 320 wide at 320 dpi is 640 pixels.
float BannerView::GetWidthInPixels() const { return static_cast<float>(state_->size.width) * Screen::dpi() / 160.0f; }
float BannerView::GetHeightInPixels() const { return static_cast<float>(state_->size.height) * Screen::dpi() / 160.0f; }

// The origin is the bottom-left corner, so the top positions use y = sh - h. Both axes start
// centered and each case changes only what differs: a 640 x 100 banner at Top on a 1080 x 1920
// screen gets x 220, y 1820.
Rect BannerView::screenRect() const {
    const float w = GetWidthInPixels(), h = GetHeightInPixels();
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float x = (sw - w) / 2.0f, y = (sh - h) / 2.0f;
    switch (state_->position) {
        case AdPosition::Top: y = sh - h; break;
        case AdPosition::Bottom: y = 0; break;
        case AdPosition::TopLeft: x = 0; y = sh - h; break;
        case AdPosition::TopRight: x = sw - w; y = sh - h; break;
        case AdPosition::BottomLeft: x = 0; y = 0; break;
        case AdPosition::BottomRight: x = sw - w; y = 0; break;
        case AdPosition::Center: break;
    }
    return {x, y, w, h};
}

void BannerView::Click() {
    if (!isVisible()) return;
    DeliverTo(state_, [](BannerView& v) { v.OnAdClicked.Invoke(); });
}

// The pointers are not owned and hold only as long as their views exist, so use the list at once
// and do not store it.
std::vector<BannerView*> BannerView::visibleBanners() {
    std::vector<BannerView*> out;
    for (auto& w : Registry()) {
        auto s = w.lock();
        if (s && s->owner && s->owner->isVisible()) out.push_back(s->owner);
    }
    return out;
}

}  // namespace Engine
