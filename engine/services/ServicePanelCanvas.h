#pragma once
// ServicePanelCanvas: draws the stand-in panels and the banners with the UI toolkit, on an overlay canvas
// above every canvas of the game (kept across scene loads, made again after a runtime reset). A panel is a
// dimmed full-screen sheet with its title, its text and a button per panel button; tapping one presses it.
// A banner is a grey box labelled "Test Ad" where the network places it; tapping it is the banner's click.
//
// Interactive (panels wait for a tap) while a window is open, unless told otherwise; without a window the
// panels still draw (for screenshots) and close by themselves.
#include "engine/core/Ref.h"
#include "engine/services/ServicePanel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class BannerView;
namespace UI {
class Button;
class Text;
}  // namespace UI

class ServicePanelCanvas final : public PanelPresenter {
public:
    static constexpr int kSortingOrder = 32000;

    // Makes one the panel presenter. `interactive` answers whether a person can tap (default: a window is open).
    static std::shared_ptr<ServicePanelCanvas> Install(std::function<bool()> interactive = {});

    bool isInteractive() const override;
    void PanelOpened(ServicePanel& panel) override;
    void PanelClosed(ServicePanel& panel) override;
    void PanelChanged(ServicePanel& panel) override;
    void Update() override { SyncBanners(); }

    // The overlay canvas (made when first needed).
    Canvas* canvas();
    // The view of an open panel, and one of its buttons; null when there is none.
    GameObject* ViewOf(const ServicePanel& panel) const;
    UI::Button* ButtonOf(const ServicePanel& panel, std::string_view buttonId) const;
    UI::Text* TextOf(const ServicePanel& panel) const;
    // Brings the banner boxes in line with the banners on the screen (done every frame).
    void SyncBanners();
    // The banner boxes now drawn, in the order of BannerView::visibleBanners.
    std::vector<GameObject*> bannerViews() const;

private:
    struct ButtonView {
        std::string id;
        Ref<UI::Button> button;
    };
    struct PanelView {
        std::uint64_t panelId = 0;
        Ref<GameObject> root;
        Ref<UI::Text> text;
        std::vector<ButtonView> buttons;
    };
    struct BannerBox {
        const BannerView* banner = nullptr;
        Ref<GameObject> root;
    };

    const PanelView* Find(std::uint64_t panelId) const;

    std::function<bool()> interactive_;
    Ref<GameObject> overlay_;
    std::vector<PanelView> panels_;
    std::vector<BannerBox> banners_;
};

}  // namespace Engine
