#pragma once
// The rows of the shop's vehicle panel: a stat with its icon, name and value (a bar for vehicles), and a line
// of an extra feature.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Prefabs::Managers::Shop::Prefabs {

class StatView : public Engine::Behaviour {
    ENGINE_COMPONENT(StatView)
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> nameStat;
    Engine::Ref<Engine::UI::Text> value;

    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    // The name in upper case.
    void SetNameStat(const std::string& text);
    // Two decimals, "+" before a positive number.
    virtual void SetValue(float number);
};

class StatViewVehicles : public StatView {
    ENGINE_COMPONENT(StatViewVehicles)
public:
    Engine::Ref<Engine::UI::Image> fillImage;
    // The value of a full bar.
    float fillImageMaxValue = 1.0f;

    void SetMaxAmount(float maximum) { fillImageMaxValue = maximum; }
    // The bar filled to value / fillImageMaxValue (empty when there is no scale), the number as it is.
    void SetValue(float number) override;
};

class AdditionalFeatureVehicles : public Engine::Behaviour {
    ENGINE_COMPONENT(AdditionalFeatureVehicles)
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Text> description;

    void SetImage(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetDescription(const std::string& text);
};

}  // namespace Prefabs::Managers::Shop::Prefabs
