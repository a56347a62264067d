#pragma once
// The minimap and the full map: one orthographic camera over the map plane and the mark sprites (layer
// "MiniMap"), rendering into the HUD's map image. Every frame the rig follows the target (the hero, or what he
// drives) and turns the arrow and the view cone, or the whole map; with the full map open the player scrolls
// and zooms instead, inside bounds from the world rectangle. The map can lose its signal, which blanks it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace Engine {
class Camera;
class Material;
class RectTransform;
class Texture;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game::UI {

class MarkForMiniMap;

class MiniMap : public Engine::Behaviour {
    ENGINE_COMPONENT(MiniMap)
public:
    static constexpr int AdditionalBorderSize = 1000;
    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr const char* ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr const char* ShaderEmissionPropertyName = "_Emission";
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";
    // The layer named "MiniMap"; -1 until the first map is created.
    static inline int miniMapLayerNumber = -1;

    // The registered minimap, else the first one in the scene (then kept); null when none.
    static MiniMap* Instance();
    static bool HasInstance();
    // The registered map without a scene search (null when none): for callers that ask every frame.
    static MiniMap* Registered();

    // What the map follows; other subsystems write it.
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::GameObject> GameCamera;
    Engine::Ref<Engine::Camera> MiniMapCamera;
    // The map's world rectangle: parent of the mark sprites, centre of the full map, width bounding the zoom.
    Engine::Ref<Engine::RectTransform> WorldSpace;
    Engine::Ref<Engine::UI::Image> PlayerIcon;
    Engine::Ref<Engine::UI::Image> VisibleAreaImage;
    float MiniMapOrthographicSize = 120.0f;
    float FullMapOrthographicSize = 550.0f;
    Engine::Ref<Engine::UI::Image> m_NoSignalPanel;
    float ScrollSpeed = 2.0f;
    float ZoomSpeed = 10.0f;
    float MinOrthographicSize = 250.0f;
    float MaxOrthographicSize = 1600.0f;  // the largest full-map size is computed from WorldSpace instead
    Engine::Ref<Engine::GameObject> UserMark;
    Engine::Ref<MarkForMiniMap> PlayerMark;
    std::shared_ptr<Engine::Texture> MapTexture;
    Engine::Vector2 MapTextureResolution{1024.0f, 1024.0f};
    bool IsFullScreen = false;
    bool m_hasSignal = true;
    Engine::Color tintColor{1.0f, 1.0f, 1.0f, 0.9f};
    Engine::Color specularColor{1.0f, 1.0f, 1.0f, 0.9f};
    Engine::Color emessiveColor{0.0f, 0.0f, 0.0f, 0.9f};
    Engine::Event<bool> OnChangeSignal;
    bool rotateMapInsteadOfPlayer = false;
    Engine::Ref<Engine::Transform> mapImageOrMask;
    Engine::Ref<Engine::RectTransform> mapImageRect;
    std::shared_ptr<Engine::Material> mapMaterial;
    Engine::Ref<Engine::GameObject> mapRenderPlane;
    Engine::Vector3 zero_opt;
    Engine::Vector3 eulerAngles_opt;

    // The current hero's object.
    Engine::GameObject* firstTarget() const;
    void SetTarget(Engine::GameObject* target) { Target = target; }
    void ResetTarget() { Target = firstTarget(); }

    bool HasSignal() const { return m_hasSignal; }
    void SetHasSignal(bool value);

    // Opens (true) or closes the full map.
    void ChangeMapSize(bool fullScreen);
    // Places the user mark where the downward ray from the camera plus this offset meets the map.
    void LocateUserMark(const Engine::Vector3& offset);
    // Clicks the mark button the downward ray from the camera plus this offset meets, if any.
    void MarkOnClick(const Engine::Vector3& offset);
    // Builds a map plane of its own instead of the scene's.
    void CreateMapPlane();
    // The largest full-map size: AdditionalBorderSize + half of WorldSpace's width.
    float MaxFullMapSize() const;

    static void RotationControl(Engine::Transform* rotated, const Engine::Transform* source);
    static void RotationControlReverse(Engine::Transform* rotated, const Engine::Transform* source);
    static void RotationControlAddition(Engine::Transform* rotated, const Engine::Transform* source,
                                        const Engine::Transform* player);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FullMapControl();
    // The downward ray from the camera plus offset against its culling mask; null on no hit.
    Engine::GameObject* MapHit(const Engine::Vector3& offset, Engine::Vector3* point) const;
};

}  // namespace Game::UI
