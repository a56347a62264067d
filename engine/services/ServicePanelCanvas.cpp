/*
 * Draws open panels and visible banners as UI objects under one overlay canvas. Panels are driven
 * by events: opening builds a view, closing destroys it, and a tap is sent back to the panel by
 * id. Banners are polled: the frame update compares the boxes with the visible banners, then adds,
 * removes and places them. The canvas is made on demand, and making it anew forgets the old views,
 * so canvas() has to run before either list is used to add something.
 */
#include "engine/services/ServicePanelCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Window.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/BannerView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {
namespace {

const Color kSheet{0.05f, 0.05f, 0.08f, 0.92f};
const Color kButton{0.85f, 0.85f, 0.88f, 1.0f};
const Color kBanner{0.78f, 0.78f, 0.80f, 1.0f};
const Color kLabel{0.1f, 0.1f, 0.1f, 1.0f};

// Makes the rect fill the part of its parent between two anchors, given as fractions: with a zero
// size delta and position there is no margin, so {0, 0} to {1, 1} covers the whole parent.
RectTransform* Stretch(RectTransform* rt, Vector2 min, Vector2 max) {
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

UI::Text* AddText(RectTransform* parent, const std::string& name, const std::string& text, int size, Color color,
                  Vector2 min, Vector2 max) {
    RectTransform* rt = Stretch(RectTransform::Create(name, parent), min, max);
    auto* t = rt->gameObject()->AddComponent<UI::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Labels let taps through, so a tap on a button's label reaches the button under it.
    t->SetRaycastTarget(false);
    return t;
}

}  // namespace

// The caller and the panel state share ownership. The interactive test is stored before the
// presenter is installed, so the first question already gets the right answer.
std::shared_ptr<ServicePanelCanvas> ServicePanelCanvas::Install(std::function<bool()> interactive) {
    auto presenter = std::make_shared<ServicePanelCanvas>();
    presenter->interactive_ = std::move(interactive);
    ServicePanels::SetPresenter(presenter);
    return presenter;
}

bool ServicePanelCanvas::isInteractive() const { return interactive_ ? interactive_() : Window::isOpen(); }

Canvas* ServicePanelCanvas::canvas() {
    // The reference turns up empty once the overlay has been destroyed, and a new one is then
    // built below.
    if (GameObject* go = overlay_.Get()) return go->GetComponent<Canvas>();
    RectTransform* rt = RectTransform::Create("ServicesOverlay");
    GameObject* go = rt->gameObject();
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(kSortingOrder);
    go->AddComponent<UI::GraphicRaycaster>();
    // Taps need an event system; the game's is used when it has one.
    if (!EventSystems::EventSystem::current()) {
        // A child of the overlay, so it lives and dies with it, scene loads included.
        GameObject* events = GameObject::Create("ServicesEventSystem", go->transform());
        events->AddComponent<EventSystems::EventSystem>();
        events->AddComponent<EventSystems::StandaloneInputModule>();
    }
    DontDestroyOnLoad(go);
    overlay_ = go;
    // The recorded views hung under the previous overlay and went with it. SyncBanners builds its
    // boxes again in the same pass.
    panels_.clear();
    banners_.clear();
    return c;
}

void ServicePanelCanvas::PanelOpened(ServicePanel& panel) {
    // Fetched before anything is recorded, because making a new canvas empties panels_.
    Canvas* c = canvas();
    // Added as the last child, so the newest panel is drawn over earlier ones and over the
    // banners.
    RectTransform* root = Stretch(RectTransform::Create("Panel " + std::to_string(panel.id()), c->rectTransform()),
                                  {0, 0}, {1, 1});
    auto* sheet = root->gameObject()->AddComponent<UI::Image>();
    sheet->SetColor(kSheet);  // and it takes the taps meant for the game below
    AddText(root, "Title", panel.title(), 44, Color::white, {0.05f, 0.80f}, {0.95f, 0.95f});
    UI::Text* text = AddText(root, "Text", panel.text(), 26, Color::white, {0.1f, 0.35f}, {0.9f, 0.78f});

    PanelView view;
    view.panelId = panel.id();
    view.root = root->gameObject();
    view.text = text;
    const auto& buttons = panel.buttons();
    const float n = static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        RectTransform* b = RectTransform::Create("Button " + buttons[i].id, root);
        b->SetAnchorMin({0.5f, 0.15f});
        b->SetAnchorMax({0.5f, 0.15f});
        b->SetSizeDelta({280, 72});
        // Centres the row at a spacing of 320, which leaves 40 between buttons 280 wide. One
        // button sits at 0, two at -160 and 160, three at -320, 0 and 320. The sum is done in
        // float, as an unsigned index could not go below zero.
        b->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) / 2.0f) * 320.0f, 0});
        b->gameObject()->AddComponent<UI::Image>()->SetColor(kButton);
        auto* button = b->gameObject()->AddComponent<UI::Button>();
        AddText(b, "Label", buttons[i].label, 28, kLabel, {0, 0}, {1, 1});
        // Looked up at the tap: the panel may have closed in between.
        button->onClick().AddListener([id = panel.id(), button = buttons[i].id] {
            // openPanels() returns a copy of the list, so a press that closes the panel does not
            // disturb the loop. The listener holds just the id and the button's id, no pointer to
            // the panel.
            for (auto& p : ServicePanels::openPanels()) {
                if (p->id() == id) p->Press(button);
            }
        });
        view.buttons.push_back({buttons[i].id, button});
    }
    // Recorded last, when the view is complete, so the lookups by id find text and buttons
    // together.
    panels_.push_back(std::move(view));
}

void ServicePanelCanvas::PanelClosed(ServicePanel& panel) {
    auto it = std::find_if(panels_.begin(), panels_.end(), [&](const PanelView& v) { return v.panelId == panel.id(); });
    // No record means the overlay was made again since the panel opened, and its view is already
    // gone.
    if (it == panels_.end()) return;
    if (GameObject* root = it->root.Get()) {
        // Switched off first, so it leaves the screen and takes no more taps, whenever the
        // destruction takes effect.
        root->SetActive(false);
        Destroy(root);
    }
    panels_.erase(it);
}

void ServicePanelCanvas::PanelChanged(ServicePanel& panel) {
    if (const PanelView* v = Find(panel.id())) {
        if (UI::Text* t = v->text.Get()) t->SetText(panel.text());
    }
}

// A record whose root object was destroyed counts as no view. The pointer leads into panels_, so
// it is good only until a panel is added or removed.
const ServicePanelCanvas::PanelView* ServicePanelCanvas::Find(std::uint64_t panelId) const {
    for (const auto& v : panels_) {
        if (v.panelId == panelId && v.root.Get()) return &v;
    }
    return nullptr;
}

GameObject* ServicePanelCanvas::ViewOf(const ServicePanel& panel) const {
    const PanelView* v = Find(panel.id());
    return v ? v->root.Get() : nullptr;
}

// Null covers three cases: no view for the panel, no button of that id, or a button object that
// has been destroyed.
UI::Button* ServicePanelCanvas::ButtonOf(const ServicePanel& panel, std::string_view buttonId) const {
    const PanelView* v = Find(panel.id());
    if (!v) return nullptr;
    for (const auto& b : v->buttons) {
        if (b.id == buttonId) return b.button.Get();
    }
    return nullptr;
}

UI::Text* ServicePanelCanvas::TextOf(const ServicePanel& panel) const {
    const PanelView* v = Find(panel.id());
    return v ? v->text.Get() : nullptr;
}

void ServicePanelCanvas::SyncBanners() {
    const std::vector<BannerView*> visible = BannerView::visibleBanners();
    // Keeps the overlay from being made before there is a banner to draw. With boxes left but no
    // visible banner, the pass goes on so they are removed.
    if (visible.empty() && banners_.empty()) return;
    // If the overlay was destroyed, this also empties banners_, and the loop below makes all boxes
    // anew.
    Canvas* c = canvas();
    // Boxes of banners no longer on the screen go.
    std::erase_if(banners_, [&](BannerBox& box) {
        // The banner pointer is just compared, not followed, as the banner may no longer exist. A
        // box whose object was destroyed goes too, and a still visible banner gets a new one
        // below.
        const bool keep = box.root.Get() && std::find(visible.begin(), visible.end(), box.banner) != visible.end();
        if (!keep && box.root.Get()) {
            box.root->SetActive(false);
            Destroy(box.root.Get());
        }
        return !keep;
    });
    // Rebuilt in the order of the visible list, reusing existing boxes, so bannerViews() follows
    // that order even when banners_ had another.
    std::vector<BannerBox> ordered;
    for (BannerView* banner : visible) {
        auto it = std::find_if(banners_.begin(), banners_.end(), [&](const BannerBox& b) { return b.banner == banner; });
        BannerBox box;
        if (it != banners_.end()) {
            box = *it;
        } else {
            RectTransform* rt = RectTransform::Create("Banner " + banner->adUnitId(), c->rectTransform());
            rt->gameObject()->AddComponent<UI::Image>()->SetColor(kBanner);
            auto* button = rt->gameObject()->AddComponent<UI::Button>();
            const AdSize size = banner->adSize();
            AddText(rt, "Label",
                    std::string(banner->GetResponseInfo().isTestAd() ? "Test Ad" : "Ad") + " " +
                        std::to_string(size.width) + " x " + std::to_string(size.height),
                    18, kLabel, {0, 0}, {1, 1});
            // The listener holds a plain pointer, so it is looked up among the visible banners
            // before it is used.
            button->onClick().AddListener([banner] {
                const auto now = BannerView::visibleBanners();
                if (std::find(now.begin(), now.end(), banner) != now.end()) banner->Click();
            });
            box.banner = banner;
            box.root = rt->gameObject();
            // Panels stay above banners.
            rt->SetAsFirstSibling();
        }
        // Done for reused boxes as well, so a moved or resized banner, or a new canvas scale,
        // shows in the next pass.
        if (auto* rt = box.root->GetComponent<RectTransform>()) {
            const Rect r = banner->screenRect();
            // Screen pixels are divided by the scale to get canvas units: 640 pixels at scale 2
            // become 320. A scale of zero or less counts as 1, which avoids dividing by zero.
            const float scale = c->scaleFactor() > 0 ? c->scaleFactor() : 1.0f;
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            // With anchors and pivot at the same corner, the position is the rect's own x and y,
            // with no offset for its size.
            rt->SetPivot({0, 0});
            rt->SetSizeDelta({r.width() / scale, r.height() / scale});
            rt->SetAnchoredPosition({r.x() / scale, r.y() / scale});
        }
        ordered.push_back(box);
    }
    banners_ = std::move(ordered);
}

std::vector<GameObject*> ServicePanelCanvas::bannerViews() const {
    std::vector<GameObject*> out;
    for (const auto& b : banners_) {
        // Boxes whose object was destroyed since the last pass are left out, so the list can be
        // shorter than the visible banners.
        if (GameObject* go = b.root.Get()) out.push_back(go);
    }
    return out;
}

}  // namespace Engine
