/*
 * Fills the text and image widgets of the stat and feature rows, skipping a widget that is not
 * assigned. StatViewVehicles replaces the signed two-decimal value with a bar and a plain number.
 */
#include "game/economy/StatView.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace Prefabs::Managers::Shop::Prefabs {

void StatView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (icon.Get()) icon->SetSprite(sprite);
}

void StatView::SetNameStat(const std::string& text) {
    if (!nameStat.Get()) return;
    std::string upper = text;
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    // Conversion goes byte by byte.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    nameStat->SetText(upper);
}

void StatView::SetValue(float number) {
    if (!value.Get()) return;
    char buffer[48];
    // 2.5 gives "+2.50" and -1.25 gives "-1.25". The largest float has 39 digits before the point,
    // so 48 bytes are enough.
    std::snprintf(buffer, sizeof buffer, number > 0.0f ? "+%.2f" : "%.2f", static_cast<double>(number));
    // A value that rounds to zero shows 0.00, never -0.00.
    std::string shown = buffer;
    if (shown == "-0.00") shown = "0.00";
    value->SetText(shown);
}

void StatViewVehicles::SetValue(float number) {
    // With a maximum of 200, a value of 150 fills 0.75. SetMaxAmount does not redraw, so it
    // belongs before this call.
    if (fillImage.Get()) fillImage->SetFillAmount(fillImageMaxValue > 0.0f ? number / fillImageMaxValue : 0.0f);
    if (!value.Get()) return;
    std::ostringstream out;
    out << number;
    value->SetText(out.str());
}

void AdditionalFeatureVehicles::SetImage(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (image.Get()) image->SetSprite(sprite);
}

void AdditionalFeatureVehicles::SetDescription(const std::string& text) {
    if (description.Get()) description->SetText(text);
}

}  // namespace Prefabs::Managers::Shop::Prefabs
