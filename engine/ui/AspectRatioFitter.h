#pragma once
// AspectRatioFitter: keeps its rect at aspectRatio (width / height, 0.001..1000): one side follows the other,
// or the rect fits inside (or envelops) its parent's rect, centred.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class AspectRatioFitter : public Behaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(AspectRatioFitter)
public:
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

    AspectMode aspectMode() const { return mode_; }
    void SetAspectMode(AspectMode m) { mode_ = m; }
    float aspectRatio() const { return ratio_; }
    void SetAspectRatio(float r);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { UpdateRect(); }

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void UpdateRect();
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
};

}  // namespace Engine::UI
