/*
 * Drives a top-down map camera in two modes picked by IsFullScreen: following Target in x and z,
 * or moving under the player's scroll and zoom axes. ChangeMapSize flips the mode and sets the
 * camera's size, and Update reads the flag on the next frame. Marks are picked through physics:
 * MapHit casts a ray down from the camera, and LocateUserMark and MarkOnClick act on what it
 * returns. The registered map lives in g_instance, which Awake or the first successful Instance
 * call fills and OnDestroy clears.
 */
#include "game/interface/hud/MiniMap.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/interface/hud/MarkButton.h"
#include "game/interface/hud/MarkForMiniMap.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Game::UI {

namespace {
Engine::Ref<MiniMap> g_instance;

bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An axis as the map reads it: a broken writer's NaN or infinity counts as no input.
float MapAxis(const char* name) {
    const float value = Engine::CrossPlatformInputManager::GetAxis(name);
    return std::isfinite(value) ? value : 0.0f;
}
}  // namespace

MiniMap* MiniMap::Instance() {
    // The scene is searched only while nothing is registered; a search that finds nothing is
    // repeated on the next call.
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<MiniMap>();
    return g_instance.Get();
}

bool MiniMap::HasInstance() { return g_instance.Get() != nullptr; }

MiniMap* MiniMap::Registered() { return g_instance.Get(); }

// Null while there is no manager or no hero. Awake asks only once, so after a null the map idles
// in Update until Target is set from outside or by ResetTarget.
Engine::GameObject* MiniMap::firstTarget() const {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    auto* hero = players ? players->Player.Get() : nullptr;
    return hero ? hero->gameObject() : nullptr;
}

void MiniMap::Awake() {
    // The number is static, so once one map has found the layer, later maps skip the lookup. If it
    // stays negative, the camera's mask and the plane's layer are left as they were.
    if (miniMapLayerNumber == -1) miniMapLayerNumber = Engine::LayerMask::TryNameToLayer(MiniMapLayerName);
    // The first map to wake keeps the registration; a later one does not replace it, and OnDestroy
    // clears only the map's own entry.
    if (!g_instance.Get()) g_instance = this;
    Engine::Camera* camera = MiniMapCamera.Get();
    if (camera) camera->SetOrthographicSize(MiniMapOrthographicSize);
    if (MarkForMiniMap* mark = PlayerMark.Get()) mark->gameObject()->SetActive(false);
    if (Engine::GameObject* plane = mapRenderPlane.Get()) {
        plane->SetActive(true);
        if (miniMapLayerNumber >= 0) {
            // A mask with one bit: layer 8 would give 1 << 8 = 256. MapHit reuses this mask, so it
            // also decides which colliders a tap can reach.
            if (camera) camera->SetCullingMask(1 << miniMapLayerNumber);
            plane->SetLayer(miniMapLayerNumber);
        }
    }
    if (!Target.Get()) Target = firstTarget();
}

void MiniMap::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void MiniMap::Update() {
    Engine::GameObject* target = Target.Get();
    // Without a signal neither following nor scrolling runs; once it returns, the next frame takes
    // the target's position afresh.
    if (!target || !m_hasSignal) return;
    if (IsFullScreen) {
        FullMapControl();
        return;
    }
    Engine::Transform* t = target->transform();
    const Engine::Vector3 at = t->position();
    if (!Finite(at)) return;  // a broken target never drags the camera off the map
    transform()->SetPosition({at.x, 0.0f, at.z});
    const float heading = t->eulerAngles().y;
    if (rotateMapInsteadOfPlayer) {
        // The map turns by +heading and the arrow by -heading, since turning the map one way looks
        // like turning the arrow the other. Heading 90 gives the map z 90, or the arrow z -90. In
        // this mode the arrow and the cone are not touched.
        if (Engine::RectTransform* map = mapImageRect.Get()) map->SetEulerAngles({0.0f, 0.0f, heading});
        return;
    }
    if (Engine::UI::Image* arrow = PlayerIcon.Get()) arrow->transform()->SetEulerAngles({0.0f, 0.0f, -heading});
    if (Engine::UI::Image* cone = VisibleAreaImage.Get()) {
        const Engine::GameObject* gameCamera = GameCamera.Get();
        const float look = gameCamera ? gameCamera->transform()->eulerAngles().y : 0.0f;
        cone->transform()->SetEulerAngles({0.0f, 0.0f, -look});
    }
}

float MiniMap::MaxFullMapSize() const {
    const Engine::RectTransform* world = WorldSpace.Get();
    // The orthographic size is a half extent, hence half the width: a world 3000 wide gives 1000 +
    // 1500 = 2500. Without WorldSpace the bound is 1000.
    return static_cast<float>(AdditionalBorderSize) + (world ? world->rect().width() * 0.5f : 0.0f);
}

void MiniMap::FullMapControl() {
    Engine::Camera* camera = MiniMapCamera.Get();
    if (!camera) return;
    const float h = MapAxis(HorizontalScrollAxis);
    const float v = MapAxis(VerticalScrollAxis);
    float z = MapAxis(ZoomAxis) * ZoomSpeed;
    if (!std::isfinite(z)) z = 0.0f;
    const float s = camera->orthographicSize();
    Engine::Transform* rig = transform();
    const Engine::Vector3 here = rig->position();
    // Scrolling scales with the current size, so one input moves the same share of the view at
    // every zoom: with speed 2 and input 0.1, size 250 moves 50 units and size 500 moves 100.
    Engine::Vector3 proposed = here - Engine::Vector3(h * ScrollSpeed * s, 0.0f, v * ScrollSpeed * s);
    if (!Finite(proposed)) proposed = {std::isfinite(proposed.x) ? proposed.x : INFINITY, 0.0f,
                                       std::isfinite(proposed.z) ? proposed.z : INFINITY};
    const float u = MaxFullMapSize();
    // The lower bound is applied last, so it wins if the two ever cross. With u = 2500, size 2495
    // and z = 10 stop at 2500.
    const float n = std::max(std::min(s + z, u), MinOrthographicSize);
    const Engine::RectTransform* world = WorldSpace.Get();
    const Engine::Vector3 centre = world ? world->transform()->position() : Engine::Vector3::zero;
    const Engine::Vector2 off(proposed.x - centre.x, proposed.z - centre.z);
    // A NaN distance would compare false below and take the branch that moves the rig, so a
    // non-finite offset becomes infinity and the move is refused.
    const float distance = std::isfinite(off.x) && std::isfinite(off.y) ? off.magnitude() : INFINITY;
    // The view's centre must stay within u - n of the world's centre: u = 2500 and n = 550 allow
    // 1950 units, and at n = u nothing but the centre is left. A scroll ending outside is dropped
    // whole, while the new size still applies.
    if (distance > u - n) {
        if (z > 0.0f && n != u) {
            // Zooming out near the edge pulls the view back toward the middle.
            const Engine::Vector3 goal(centre.x, 0.0f, centre.z);
            // Between the size limits, zooming out by z shrinks the allowed radius by z, so a step
            // of z inward keeps pace: from size 550 to 560 the radius falls from 1950 to 1940 and
            // the rig moves 10. It starts from here, not proposed, so the refused scroll has no
            // part in it.
            rig->SetPosition(Engine::Vector3::MoveTowards(here, goal, z));
        }
    } else {
        rig->SetPosition({proposed.x, 0.0f, proposed.z});
    }
    camera->SetOrthographicSize(n);
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    Engine::Camera* camera = MiniMapCamera.Get();
    MarkForMiniMap* mark = PlayerMark.Get();
    if (fullScreen) {
        if (camera) camera->SetOrthographicSize(FullMapOrthographicSize);
        const Engine::GameObject* target = Target.Get();
        if (mark && target && Finite(target->transform()->position())) {
            // The mark is placed once, on opening; the full-map branch of Update does not move it
            // afterwards.
            mark->transform()->SetPosition(target->transform()->position());
            mark->RotateIcon(target->transform()->eulerAngles());
        }
    } else if (camera) {
        camera->SetOrthographicSize(MiniMapOrthographicSize);
    }
    if (mark) mark->gameObject()->SetActive(fullScreen);
}

void MiniMap::SetHasSignal(bool value) {
    // A repeated value raises no event. As m_hasSignal starts true, a first call with true does
    // nothing.
    if (value == m_hasSignal) return;
    m_hasSignal = value;
    Engine::Camera* camera = MiniMapCamera.Get();
    if (!value && camera) {
        // One render that sees nothing clears the picture to the background.
        const float nearPlane = camera->nearClipPlane();
        const float farPlane = camera->farClipPlane();
        // This must come before the camera's object is switched off below. Both planes are put
        // back at once, because MapHit uses the far plane as its ray length.
        camera->SetNearClipPlane(0.0f);
        camera->SetFarClipPlane(0.01f);
        camera->Render();
        camera->SetNearClipPlane(nearPlane);
        camera->SetFarClipPlane(farPlane);
    }
    if (camera) camera->gameObject()->SetActive(value);
    if (Engine::UI::Image* panel = m_NoSignalPanel.Get()) panel->gameObject()->SetActive(!value);
    // Raised last, so listeners find the camera and the panel already switched.
    OnChangeSignal(value);
}

Engine::GameObject* MiniMap::MapHit(const Engine::Vector3& offset, Engine::Vector3* point) const {
    const Engine::Camera* camera = MiniMapCamera.Get();
    if (!camera || !Finite(offset)) return nullptr;
    Engine::RaycastHit hit;
    const Engine::Vector3 origin = camera->transform()->position() + offset;
    // The ray reaches as deep as the camera sees and tests the camera's own layers. On a miss,
    // point is left unwritten.
    if (!Engine::Physics::Raycast(origin, Engine::Vector3::down, hit, camera->farClipPlane(), camera->cullingMask()))
        return nullptr;
    if (point) *point = hit.point();
    Engine::Collider* collider = hit.collider();
    return collider ? collider->gameObject() : nullptr;
}

void MiniMap::LocateUserMark(const Engine::Vector3& offset) {
    Engine::Vector3 point;
    // A miss leaves the user mark where it was, shown or hidden.
    if (!MapHit(offset, &point)) return;
    if (Engine::GameObject* mark = UserMark.Get()) {
        mark->transform()->SetPosition(point);
        mark->SetActive(true);
    }
}

void MiniMap::MarkOnClick(const Engine::Vector3& offset) {
    Engine::GameObject* hit = MapHit(offset, nullptr);
    if (!hit) return;
    // Only the very object that was hit is asked for a button, not its parents; a hit on anything
    // else does nothing.
    if (auto* button = hit->GetComponent<Game::MiniMap::MarkButton>()) button->OnMarkClick();
}

void MiniMap::CreateMapPlane() {
    Engine::Camera* camera = MiniMapCamera.Get();
    // Leaving here also keeps a negative layer out of the shift below, which C++ leaves undefined.
    if (miniMapLayerNumber < 0) {
        Engine::Log::Error("MiniMap: no layer named \"{}\" for the map plane", MiniMapLayerName);
        return;
    }
    if (camera) camera->SetCullingMask(1 << miniMapLayerNumber);
    Engine::GameObject* plane = Engine::CreatePrimitive(Engine::PrimitiveType::Plane);
    plane->transform()->SetEulerAngles({0.0f, -90.0f, 0.0f});
    plane->transform()->SetPosition({76.0f, -301.6f, -185.0f});
    plane->transform()->SetLocalScale({210.527f, 1.0f, 208.8f});
    plane->SetLayer(miniMapLayerNumber);
    if (auto* renderer = plane->GetComponent<Engine::MeshRenderer>(); renderer && mapMaterial)
        renderer->SetSharedMaterial(mapMaterial);
    mapRenderPlane = plane;
}

void MiniMap::RotationControl(Engine::Transform* rotated, const Engine::Transform* source) {
    if (rotated && source) rotated->SetEulerAngles({0.0f, 0.0f, -source->eulerAngles().y});
}

void MiniMap::RotationControlReverse(Engine::Transform* rotated, const Engine::Transform* source) {
    if (rotated && source) rotated->SetEulerAngles({0.0f, 0.0f, source->eulerAngles().y});
}

// Gives the source's yaw relative to the player's: source 120 and player 90 make z = -120 + 90 =
// -30.
void MiniMap::RotationControlAddition(Engine::Transform* rotated, const Engine::Transform* source,
                                      const Engine::Transform* player) {
    if (rotated && source && player)
        rotated->SetEulerAngles({0.0f, 0.0f, -source->eulerAngles().y + player->eulerAngles().y});
}

}  // namespace Game::UI
