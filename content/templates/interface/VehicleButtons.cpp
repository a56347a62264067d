/*
 * Makes the HUD's enter and exit vehicle buttons and draws the vehicle icons in code, without
 * image files. Icon paints boxes, discs and rings into a small texture, and Icons builds the whole
 * set on its first call and keeps it. Round makes the frame common to both buttons, and Build adds
 * the vehicle picture and the advert badge to the enter button. The buttons share one spot and
 * start hidden, so whoever shows one should hide the other.
 */
#include "content/templates/interface/VehicleButtons.h"

#include "content/templates/interface/HudCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

using Game::Character::CharacterController::SpritesForGetInButton;

namespace Content {

namespace {

using Engine::Color;
using Engine::RectTransform;

const Color kButton{0.1f, 0.12f, 0.16f, 0.6f};
const Color kBadge{0.95f, 0.75f, 0.1f, 1.0f};
constexpr int kIconSize = 64;

// Shapes of an icon on a 64 x 64 grid, (0, 0) at the bottom left.
struct Shape {
    enum Kind { Box, Disc, Ring } kind;
    float x, y, w, h;  // box: corner and size; disc and ring: centre, radius (w) and ring width (h)
};

// Tests each pixel against each shape and paints it white if it lies in at least one. Shapes may
// overlap, and their order doesn't matter.
std::shared_ptr<Engine::Sprite> Icon(std::initializer_list<Shape> shapes) {
    auto texture = std::make_shared<Engine::Texture2D>(kIconSize, kIconSize, false);
    // Clear pixels are white as well, so smoothing along an edge blends alpha and brings in no
    // dark fringe.
    texture->Fill(Engine::Color32(255, 255, 255, 0));
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            // Tests the pixel's centre, so a box from x = 6 with width 52 covers columns 6 to 57,
            // exactly 52 of them.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            for (const Shape& s : shapes) {
                bool inside = false;
                const float r = std::hypot(px - s.x, py - s.y);
                if (s.kind == Shape::Box) inside = px >= s.x && px <= s.x + s.w && py >= s.y && py <= s.y + s.h;
                // A disc has no use for h, which is why the tables below pass 0 there.
                if (s.kind == Shape::Disc) inside = r <= s.w;
                // The width is taken inwards from the radius: radius 10 with width 4 fills
                // distances 6 to 10 from the centre.
                if (s.kind == Shape::Ring) inside = r <= s.w && r >= s.w - s.h;
                if (inside) texture->SetPixel(x, y, Color(1, 1, 1, 1));
            }
        }
    }
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    // SetPixel changes the copy in memory; Apply sends the finished picture to the GPU.
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

// The position is an offset from the parent's top right corner, so negative values move the button
// into the screen. The input name is used to look up the desktop key shown on the button; it isn't
// the caption.
RectTransform* Round(RectTransform* parent, const std::string& name, const std::string& caption, std::string_view input,
                     Engine::Vector2 position) {
    RectTransform* rect = HudCanvas::Place(name, parent, {1, 1}, {84, 84}, position);
    HudCanvas::Paint(rect, kButton);
    rect->gameObject()->AddComponent<Engine::UI::Button>();
    Engine::UI::Text* label = HudCanvas::AddText(rect->transform(), "Label", caption, 14);
    auto* labelRect = label->GetComponent<RectTransform>();
    // The caption hangs from the bottom edge, leaving the middle of the button free for a picture.
    labelRect->SetAnchorMin({0.5f, 0.0f});
    labelRect->SetAnchorMax({0.5f, 0.0f});
    labelRect->SetAnchoredPosition({0, 14});
    label->SetRaycastTarget(false);
    HudCanvas::AddKeyLabel(rect, Engine::DesktopKeyMap::ButtonLabel(input));
    rect->gameObject()->SetActive(false);
    return rect;
}

}  // namespace

const SpritesForGetInButton& VehicleButtons::Icons() {
    // Drawn once and then shared, since filling every icon pixel by pixel is too much work to
    // repeat on each call.
    static const SpritesForGetInButton icons = [] {
        SpritesForGetInButton s;
        // The body spans x 6 to 58 and y 18 to 32, and the cabin starts at y 30, so the two
        // overlap by 2 and leave no gap. The wheels are centred on the body's lower edge and stick
        // out 7 below it.
        s.Car = Icon({{Shape::Box, 6, 18, 52, 14}, {Shape::Box, 16, 30, 30, 12}, {Shape::Disc, 18, 18, 7, 0}, {Shape::Disc, 46, 18, 7, 0}});
        s.Motorbike = Icon({{Shape::Ring, 14, 20, 10, 4}, {Shape::Ring, 50, 20, 10, 4}, {Shape::Box, 18, 26, 28, 7},
                            {Shape::Box, 40, 30, 4, 14}, {Shape::Box, 36, 42, 12, 3}});
        s.Bicycle = Icon({{Shape::Ring, 14, 20, 11, 3}, {Shape::Ring, 50, 20, 11, 3}, {Shape::Box, 14, 28, 36, 3},
                          {Shape::Box, 30, 20, 3, 12}, {Shape::Box, 44, 28, 3, 14}});
        s.Tank = Icon({{Shape::Box, 6, 12, 52, 12}, {Shape::Box, 18, 24, 24, 12}, {Shape::Box, 40, 29, 20, 4}});
        s.Copter = Icon({{Shape::Disc, 28, 28, 12, 0}, {Shape::Box, 36, 26, 24, 4}, {Shape::Box, 6, 44, 46, 3},
                         {Shape::Box, 27, 38, 3, 8}, {Shape::Box, 16, 12, 28, 3}});
        s.Mech = Icon({{Shape::Box, 20, 30, 24, 18}, {Shape::Box, 22, 8, 6, 22}, {Shape::Box, 36, 8, 6, 22},
                       {Shape::Box, 12, 34, 6, 12}, {Shape::Box, 46, 34, 6, 12}});
        s.Boat = Icon({{Shape::Box, 8, 16, 48, 10}, {Shape::Box, 30, 26, 3, 26}, {Shape::Box, 33, 30, 16, 18}});
        return s;
    }();
    return icons;
}

VehicleButtonsObjects VehicleButtons::Build(RectTransform* parent) {
    VehicleButtonsObjects out;
    RectTransform* in = Round(parent, "GetInButton", "ENTER", "GetIn", {-20, -120});
    out.getIn = in->GetComponent<Engine::UI::Button>();
    // Raised 8 above the centre to make room for the caption.
    RectTransform* logo = HudCanvas::Place("VehicleLogo", in, {0.5f, 0.5f}, {48, 48}, {0, 8});
    out.logo = logo->gameObject()->AddComponent<Engine::UI::Image>();
    // The car is a starting picture, so the image has a sprite before a vehicle is offered.
    out.logo->SetSprite(Icons().Car);
    out.logo->SetRaycastTarget(false);
    // Anchored to the button's top right corner and pushed 8 outwards both ways, so the badge juts
    // over the edge.
    RectTransform* badge = HudCanvas::Place("AdIcon", in, {1, 1}, {30, 30}, {8, 8});
    HudCanvas::Paint(badge, kBadge)->SetRaycastTarget(false);
    Engine::UI::Text* ad = HudCanvas::AddText(badge->transform(), "Label", "AD", 12);
    ad->SetColor({0.1f, 0.05f, 0.0f, 1.0f});
    ad->SetRaycastTarget(false);
    // The badge has its own switch: showing the enter button leaves it hidden until adIcon is
    // activated too.
    badge->gameObject()->SetActive(false);
    out.adIcon = badge->gameObject();
    // Same offset as the enter button, so the exit button appears in its place.
    out.getOut = Round(parent, "GetOutButton", "EXIT", "GetOut", {-20, -120})->GetComponent<Engine::UI::Button>();
    return out;
}

}  // namespace Content
