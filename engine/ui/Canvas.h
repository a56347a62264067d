#pragma once
// Canvas: the root of a tree of interface elements, and how it is shown:
// - ScreenSpaceOverlay: over everything the cameras drew; the canvas rect is the screen divided by the scale
//   factor, so world units are screen pixels.
// - ScreenSpaceCamera: on a plane `planeDistance` in front of worldCamera, filling its view (without a camera
//   it behaves as an overlay).
// - WorldSpace: a rect placed in the world like any object, seen through worldCamera (or the main camera).
// The interface is drawn after the cameras: world-space canvases first, then camera canvases (by camera
// depth), then overlays, each group in ascending sortingOrder. A canvas nested in another is part of it,
// unless it overrides sorting (then it is drawn and hit-tested on its own sortingOrder).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas)
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // Canvas units per screen pixel of a screen-space root (the scaler sets it); > 0.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value > 0 ? value : 100.0f; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

    bool isRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself when it is a root).
    Canvas* rootCanvas() const;
    // Position of this root canvas in the last drawn frame (0 first).
    int renderOrder() const { return renderOrder_; }
    // The screen area of a screen-space canvas, in pixels.
    Rect pixelRect() const;
    // The camera that shows this canvas; null for an overlay (world units are screen pixels then).
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // Lays out and rebuilds every canvas now (normally done once a frame, after LateUpdate).
    static void ForceUpdateCanvases();
    // Raised each frame just before the canvases are laid out and batched.
    static Event<>& willRenderCanvases();

    // Engine use.
    void EngineUpdateRootRect();
    void EngineSetRenderOrder(int order) { renderOrder_ = order; }

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    bool pixelPerfect_ = false;
    int renderOrder_ = 0;
};

}  // namespace Engine
