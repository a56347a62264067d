#pragma once
// ContentSizeFitter: sizes its own rect to the minimum or preferred size of its layout elements (a text's
// size, a layout group's children), per axis.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine::UI
