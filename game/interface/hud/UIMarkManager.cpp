/*
 * Places mark icons on the screen over their world targets, once a frame in LateUpdate. Each pass
 * binds to the minimap's signal if need be, updates the static mark, then the dynamic ones, and
 * last drops emptied slots. Marks are shared records: callers keep what AddDinamicMark returns in
 * order to aim or remove it later. The hooks at the end give the search code the same service
 * without a direct call to this class.
 */
#include "game/interface/hud/UIMarkManager.h"

#include "game/foundation/FastMath.h"
#include "game/foundation/Hook.h"
#include "game/foundation/SearchProcessing.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/hud/MarkListBase.h"
#include "game/interface/hud/UIMarkViewBase.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

using Game::GlobalComponent::MarkContainer;
using Game::GlobalComponent::SearchMarks;
using Game::GlobalComponent::UIMarkView;
using Game::GlobalComponent::UIMarkViewBase;
using Game::Tools::FastMath;

namespace {
Engine::Ref<UIMarkManager> g_instance;

bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

UIMarkManager* UIMarkManager::Instance() { return g_instance.Get(); }

void UIMarkManager::Awake() { g_instance = this; }

void UIMarkManager::OnDestroy() {
    if (MiniMap* map = signalMap_.Get()) map->OnChangeSignal.Remove(signal_);
    if (g_instance == this) g_instance = nullptr;
}

void UIMarkManager::OnEnable() {
    if (Engine::Transform* parent = m_MarkParent.Get()) parent->gameObject()->SetActive(true);
}

// Dynamic views are created under this parent, so one switch takes them off the screen while each
// view's own alpha stays as it was.
void UIMarkManager::OnDisable() {
    if (Engine::Transform* parent = m_MarkParent.Get()) parent->gameObject()->SetActive(false);
}

void UIMarkManager::BindSignal() {
    if (signalMap_.Get()) return;
    MiniMap* map = MiniMap::Registered();  // asked every frame until bound: no scene search
    if (!map) return;                      // until a minimap exists the marks ignore the signal
    signalMap_ = map;
    signal_ = map->OnChangeSignal.Add(Engine::Delegate<bool>(this, &UIMarkManager::ChangeSignalHandler));
    // The event tells of changes, so a signal already absent at binding has to be applied by hand.
    if (!map->HasSignal()) ChangeSignalHandler(false);
}

// The subscription is dropped in OnDestroy, not on disabling, so a returning signal can still
// reach a disabled manager and enable it again.
void UIMarkManager::ChangeSignalHandler(bool hasSignal) { SetEnabled(hasSignal); }

bool UIMarkManager::IsCanViewMark() const {
    const Engine::GameObject* dialog = m_DialogWindow.Get();
    return !(dialog && dialog->activeInHierarchy());
}

void UIMarkManager::LateUpdate() {
    BindSignal();
    // BindSignal may have disabled this object a line earlier; going on would update marks whose
    // parent has just been switched off.
    if (!isActiveAndEnabled()) return;  // the signal just went
    UpdateStaticMark();
    UpdateDinamicMarks();
    RemoveNullMarks();
}

void UIMarkManager::ActivateStaticMark(bool show) {
    // Remembered even when there is no view to switch. This works on the view's active state,
    // apart from the alpha that HideMark sets, so a mark must pass both to be seen.
    staticMarkShown_ = show;
    UIMarkViewBase* view = m_StaticMark.mark.Get();
    if (view && view->gameObject()->activeSelf() != show) view->gameObject()->SetActive(show);
}

Engine::Vector3 UIMarkManager::ReferencePoint() const {
    if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance())
        return hub->GetPlayerPosition();
    if (const Engine::Camera* camera = m_Camera.Get()) return camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f});
    return Engine::Vector3::zero;
}

float UIMarkManager::GetDistance(const MarkContainer& mark) const {
    // A missing target gives 0, which counts as near for a static mark with a positive
    // MinDistanceView and so hides it.
    const Engine::Transform* target = mark.Target();
    return target ? Engine::Vector3::Distance(ReferencePoint(), target->position()) : 0.0f;
}

void UIMarkManager::HideMark(MarkContainer& mark, bool hide) {
    if (UIMarkViewBase* view = mark.mark.Get()) view->Hide(hide);
}

void UIMarkManager::UpdateMarkDistanceLabel(MarkContainer& mark, float distance) {
    // Views of the plain base kind have no label and are passed over.
    if (auto* view = dynamic_cast<UIMarkView*>(mark.mark.Get())) view->UpdateDistanceLabel(distance);
}

void UIMarkManager::UpdateMarkPosition(MarkContainer& mark) {
    const Engine::Transform* target = mark.Target();
    const Engine::Camera* camera = m_Camera.Get();
    UIMarkViewBase* view = mark.mark.Get();
    if (!target || !camera || !view) return;
    Engine::Vector3 v = camera->WorldToViewportPoint(target->position() + mark.offset);
    // With the default rectangle, a target in front of the camera at viewport (1.3, 0.7) is
    // outside. The line from the centre (0.5, 0.5) to it crosses the border at (0.9, 0.6), and the
    // mark is held there.
    if (!FastMath::PointInRect(v, m_RectView) || v.z < 0.0f) {
        Engine::Vector3 end = v;
        if (v.z < 0.0f) {
            // Behind the camera: the mirrored side, far outside the rectangle.
            const Engine::Vector3 w = camera->WorldToViewportPoint(target->position());
            // Projection flips a point behind the camera to the opposite side, hence centre minus
            // point. A projected (0.7, 0.5) gives the direction (-0.2, 0); at length 20 the end is
            // (-19.5, 0.5), and the mark lands on the left border at x = 0.1.
            const Engine::Vector3 direction(CenterViewPort.x - w.x, CenterViewPort.y - w.y, CenterViewPort.z);
            end = CenterViewPort + FastMath::SetVectorLength(direction, 20.0f);
        }
        const Engine::Vector3 edge = FastMath::LineIntersectionRect(CenterViewPort, end, m_RectView);
        v.x = edge.x;
        v.y = edge.y;
    }
    v.z = 0.0f;
    // Shared by all marks: after a pass it holds the place of the last mark positioned.
    viewportPos = v;
    if (Engine::RectTransform* rect = view->Rect()) rect->SetPosition(camera->ViewportToScreenPoint(v));
}

void UIMarkManager::UpdateStaticMark() {
    MarkContainer& mark = m_StaticMark;
    const float distance = GetDistance(mark);
    const Engine::Transform* target = mark.Target();
    // A MinDistanceView of zero or less turns the near test off. At 5, the mark is hidden at 4.9
    // and shown at exactly 5.
    const bool near = distance < mark.MinDistanceView && mark.MinDistanceView > 0.0f;
    if (IsCanViewMark() && !near && (!target || Finite(target->position()))) {
        HideMark(mark, false);
        UpdateMarkPosition(mark);
        UpdateMarkDistanceLabel(mark, distance);
    } else {
        HideMark(mark, true);
    }
}

void UIMarkManager::UpdateDinamicMarks() {
    const Engine::Vector3 reference = ReferencePoint();  // once a pass, not once a mark
    const std::size_t count = m_DinamicMarks.size();
    for (std::size_t i = 0; i < count; ++i) {
        MarkContainer* mark = m_DinamicMarks[i].get();
        if (!mark) continue;
        const Engine::Transform* target = mark->Target();
        // A target that is gone, inactive or at a non-finite position hides the mark but keeps its
        // record, so the mark returns when the target is usable again, as with pooled objects.
        const bool live = target && target->gameObject()->activeInHierarchy() && Finite(target->position());
        const float distance = live ? Engine::Vector3::Distance(reference, target->position()) : 0.0f;
        if (IsCanViewMark() && live && !(mark->MinDistanceView > distance && mark->MinDistanceView > 0.0f)) {
            HideMark(*mark, false);
            UpdateMarkPosition(*mark);
        } else {
            HideMark(*mark, true);
        }
    }
}

void UIMarkManager::RemoveNullMarks() {
    std::erase_if(m_DinamicMarks, [](const std::shared_ptr<MarkContainer>& m) { return !m; });
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(Engine::Transform* target, const std::string& markType) {
    std::shared_ptr<MarkContainer> mark;
    if (const Game::GlobalComponent::MarkListBase* kinds = m_MarksData) {
        // Looked up before the view is created: an unknown kind raises here, with no stray view
        // left under the parent.
        const Game::GlobalComponent::MarkDetails& details = kinds->GetMarkByType(markType);
        UIMarkViewBase* view = nullptr;
        if (const UIMarkViewBase* prefab = m_UIMarkSimplePrefab.Get())
            view = Engine::Object::Instantiate(prefab, m_MarkParent.Get(), false);
        // The view may be null when no prefab is set; the mark is still tracked, and the update
        // methods skip the missing view.
        mark = std::make_shared<MarkContainer>(view, target, details);
    } else {
        mark = std::make_shared<MarkContainer>();
        mark->target = target;
    }
    m_DinamicMarks.push_back(mark);
    return mark;
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark) {
    if (!mark || m_DinamicMarks.empty()) return;
    auto it = std::find(m_DinamicMarks.begin(), m_DinamicMarks.end(), mark);
    if (it == m_DinamicMarks.end()) return;
    mark->target = nullptr;
    mark->FreeResources();
    // The slot is emptied rather than erased, so a loop by index over the list keeps its place.
    // Removing the second of three marks leaves a null between the others until RemoveNullMarks
    // runs, and while the manager is disabled that waits.
    it->reset();
}

std::vector<std::shared_ptr<MarkContainer>> UIMarkManager::dinamicMarks() const {
    std::vector<std::shared_ptr<MarkContainer>> live;
    for (const auto& m : m_DinamicMarks)
        if (m) live.push_back(m);
    return live;
}

namespace {
using Game::GlobalComponent::HookInstaller;
// The searches' marks of the nearest pooled objects; a kind the scene lacks costs the marks, not the search.
const HookInstaller addMarks(SearchMarks::Add,
                             [](std::vector<SearchMarks::Mark>& marks, int count, const std::string& markType) {
                                 // These marks start without a target, so the pass keeps them
                                 // hidden until they are aimed. With no manager the caller's list
                                 // stays as it was.
                                 UIMarkManager* manager = UIMarkManager::Instance();
                                 if (!manager) return;
                                 try {
                                     // Each round asks for the same kind, so an unknown one raises
                                     // on the first and adds nothing.
                                     for (int i = 0; i < count; ++i)
                                         marks.push_back(manager->AddDinamicMark(nullptr, markType));
                                 } catch (const Engine::Error& e) {
                                     Engine::Log::Error("{}", e.what());
                                 }
                             });
// Aiming swaps the target and nothing else; the next pass moves the mark, or hides it when the
// target is null.
const HookInstaller aimMark(SearchMarks::Aim,
                            [](const SearchMarks::Mark& mark, Engine::Transform* target) { mark->target = target; });
const HookInstaller removeMarks(SearchMarks::Remove, [](const std::vector<SearchMarks::Mark>& marks) {
    if (UIMarkManager* manager = UIMarkManager::Instance()) {
        for (const auto& mark : marks) manager->RemoveDinamicMarks(mark);
    }
});
}  // namespace

}  // namespace Game::UI
