/*
 * Runs the per-frame work of the UI and turns the active canvases into batches of textured
 * triangles in screen pixels. Input refreshes the canvas rects before events are processed;
 * AfterLateUpdate refreshes them again, lays out, steps widgets and fades, and batches last. Batch
 * sorts the canvases into groups and has a Batcher walk each hierarchy, filling the shared
 * drawList_ and noting every graphic it meets in drawn_. Draw merely replays drawList_, so a
 * change made after Batch is seen only after the next one.
 */
#include "engine/ui/detail/UISystem.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// No clip yet means b alone. Disjoint rects give an empty one instead of a negative size: x ranges
// 0 to 10 and 20 to 30 give 20 to 20, whose zero width Emit treats as culled.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Lower bands are drawn first, so world canvases lie beneath camera canvases and overlays come on
// top.
int Band(RenderMode mode) {
    switch (mode) {
        case RenderMode::WorldSpace: return 0;
        case RenderMode::ScreenSpaceCamera: return 1;
        case RenderMode::ScreenSpaceOverlay: return 2;
    }
    return 2;
}

// Counts t itself, so a root has depth 1 and null has 0.
int DepthOf(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// Screen pixels of a world point as the group's camera sees it (or the point itself for an overlay).
struct Projector {
    const Camera* camera = nullptr;
    bool Project(const Vector3& world, Vector2& screen) const {
        if (!camera) {
            screen = Vector2(world.x, world.y);
            return true;
        }
        const Vector3 s = camera->WorldToScreenPoint(world);
        screen = Vector2(s.x, s.y);
        // A point behind the camera answers false although screen has been written; Emit then
        // drops the whole graphic instead of cutting it at the camera plane.
        return s.z >= 0.0f;
    }
};

// What a parent hands down to its children. Walk takes it by value, so a change made in one
// subtree never reaches its siblings.
struct Context {
    float alpha = 1.0f;
    std::optional<Rect> clip;
};

}  // namespace

UISystem::UISystem() {
    // The callback captures this, so the destructor has to remove it before the object goes away.
    overlay_ = RenderHooks::AddOverlay([this](ScreenBatch& batch) { Draw(batch); }, 100);
}

UISystem::~UISystem() {
    if (overlay_) RenderHooks::RemoveOverlay(overlay_);
}

UISystem& UISystem::Get() { return Runtime::GetOrCreateSystem<UISystem>(); }
UISystem* UISystem::Find() { return Runtime::FindSystem<UISystem>(); }

// The overlay callback stays registered; with the draw list emptied, Draw returns at once until
// the next Batch.
void UISystem::Reset() {
    canvases_.clear();
    raycasters_.clear();
    eventSystems_.clear();
    current_ = nullptr;
    layoutControllers_.clear();
    scrollRects_.clear();
    selectables_.clear();
    fades_.clear();
    drawn_.clear();
    drawList_.Clear();
}

void UISystem::RemoveCanvas(Canvas* c) {
    Erase(canvases_, c);
    for (auto it = drawn_.begin(); it != drawn_.end(); ++it) {
        if (it->canvas.Get() == c || !it->canvas.Get()) {
            drawn_.erase(it);
            break;
        }
    }
}

void UISystem::AddEventSystem(EventSystems::EventSystem* e) {
    AddUnique(eventSystems_, e);
    // The first one added becomes current, and later ones take over only by SetCurrentEventSystem
    // or when the current one goes.
    if (!current_.Get()) current_ = e;
}

void UISystem::RemoveEventSystem(EventSystems::EventSystem* e) {
    Erase(eventSystems_, e);
    if (current_.Get() == e || !current_.Get()) current_ = eventSystems_.empty() ? nullptr : eventSystems_.front();
}

// A disabled current system yields null; no other registered system steps in for it.
EventSystems::EventSystem* UISystem::currentEventSystem() const {
    EventSystems::EventSystem* e = current_.Get();
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

void UISystem::SetCurrentEventSystem(EventSystems::EventSystem* e) { current_ = e; }

void UISystem::AddFade(UI::Graphic* g) {
    // A graphic is listed once at most, otherwise StepFades would advance its fade twice in a
    // frame.
    for (const auto& f : fades_)
        if (f.Get() == g) return;
    fades_.emplace_back(g);
}

// Frame ---------------------------------------------------------------------------------------------------------

void UISystem::Input() {
    UpdateCanvasRects();
    if (EventSystems::EventSystem* es = currentEventSystem()) es->EngineProcess();
}

void UISystem::AfterLateUpdate() {
    UpdateCanvasRects();
    // Raised before layout, so that what its listeners change is laid out and batched in this same
    // frame.
    GuardedCall(nullptr, "willRenderCanvases", [] { Canvas::willRenderCanvases().Invoke(); });
    UpdateLayout();
    StepWidgets();
    StepFades();
    Batch();
}

// Brings rects, layout and the draw list up to date on demand. Widgets and fades are left out, so
// no animation time passes however often it is called.
void UISystem::UpdateCanvases() {
    UpdateCanvasRects();
    UpdateLayout();
    Batch();
}

void UISystem::UpdateCanvasRects() {
    const std::vector<Canvas*> snapshot = canvases_;
    for (Canvas* c : snapshot) {
        // Only root canvases drawn to the screen are handled; the rects of world-space and nested
        // canvases are left alone.
        if (!c->isActiveAndEnabled() || c->renderMode() == RenderMode::WorldSpace || !c->isRootCanvas()) continue;
        GuardedCall(c, "canvas", [c] {
            // The scaler goes first, so the root rect is updated after any change the scaler has
            // made.
            if (auto* scaler = c->gameObject()->GetComponent<UI::CanvasScaler>()) scaler->Handle();
            c->EngineUpdateRootRect();
        });
    }
}

void UISystem::UpdateLayout() {
    std::vector<RectTransform*> roots;
    const std::vector<Component*> controllers = layoutControllers_;
    for (Component* c : controllers) {
        GameObject* go = c->gameObject();
        if (!go || !go->activeInHierarchy()) continue;
        RectTransform* root = UI::LayoutRebuilder::LayoutRootOf(go->GetComponent<RectTransform>());
        // Several controllers can share one layout root; it is kept once so that it is rebuilt
        // once per pass.
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    // Outer roots first: inner layouts read the sizes the outer ones give them.
    std::vector<std::pair<int, RectTransform*>> ordered;
    ordered.reserve(roots.size());
    for (RectTransform* r : roots) ordered.emplace_back(DepthOf(r->transform()), r);
    // Stable, so roots at equal depth keep the order in which their controllers were registered.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, r] : ordered) {
        (void)depth;
        const ObjectId id = r->id();
        if (Object::Resolve(id)) UI::LayoutRebuilder::Rebuild(r);
    }
}

void UISystem::StepWidgets() {
    const float dt = Time::unscaledDeltaTime();
    // Ids are gathered instead of pointers because a step may destroy other widgets: Resolve is
    // asked again just before each use, and a null result skips the entry.
    std::vector<ObjectId> ids;
    for (UI::ScrollRect* s : scrollRects_) ids.push_back(s->id());
    for (ObjectId id : ids) {
        auto* s = dynamic_cast<UI::ScrollRect*>(Object::Resolve(id));
        if (s && s->isActiveAndEnabled()) GuardedCall(s, "ScrollRect", [s, dt] { s->EngineStep(dt); });
    }
    ids.clear();
    // Gathered after the scroll rects have stepped, so selectables they added or removed are
    // accounted for.
    for (UI::Selectable* s : selectables_) ids.push_back(s->id());
    for (ObjectId id : ids) {
        auto* s = dynamic_cast<UI::Selectable*>(Object::Resolve(id));
        if (s) GuardedCall(s, "Selectable", [s] { s->EngineRefreshState(); });
    }
}

void UISystem::StepFades() {
    const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    const std::vector<Ref<UI::Graphic>> fades = fades_;
    for (const auto& f : fades) {
        if (UI::Graphic* g = f.Get()) g->EngineStepFade(dt, unscaled);
    }
    // Prunes the live list, not the copy, so a fade started during the loop is kept as long as it
    // is still running.
    fades_.erase(std::remove_if(fades_.begin(), fades_.end(),
                                [](const Ref<UI::Graphic>& f) {
                                    const UI::Graphic* g = f.Get();
                                    return !g || !g->isFading();
                                }),
                 fades_.end());
}

// Batching ------------------------------------------------------------------------------------------------------

namespace {

// One canvas that is sorted and drawn on its own, with its sort keys.
struct Group {
    Canvas* canvas;
    int band;
    float cameraDepth;
    int sortingOrder;
    int sequence;
};

// Appends one group's graphics to the shared draw list. depth_ restarts at 0 with each Batcher,
// while order_ and count_ refer to the caller's counters and run on across groups.
class Batcher {
public:
    Batcher(DrawList& list, std::vector<DrawnGraphic>& drawn, int& order, int& count)
        : list_(list), drawn_(drawn), order_(order), count_(count) {}

    // Depth first, with the object itself before its children, so children are drawn over their
    // parent and later siblings over earlier ones. An inactive object ends its whole subtree.
    void Walk(Transform* t, const Transform* groupRoot, const Projector& projector, Context ctx) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        UI::Graphic* graphic = nullptr;
        UI::Mask* mask = nullptr;
        for (Component* c : go->components()) {
            if (auto* g = UI::ComponentCast<UI::Graphic>(c)) {
                // Only the first graphic on an object is drawn.
                if (!graphic) graphic = g;
                continue;
            }
            if (auto* cv = UI::ComponentCast<Canvas>(c)) {
                // A nested canvas that sorts on its own is drawn as its own group.
                if (t != groupRoot && cv->isActiveAndEnabled() && cv->overrideSorting()) return;
                continue;
            }
            if (auto* cg = UI::ComponentCast<CanvasGroup>(c)) {
                // Alphas multiply down the tree: 0.5 under 0.5 gives 0.25, or 0.5 when the inner
                // group ignores its parents.
                if (cg->isActiveAndEnabled()) ctx.alpha = cg->ignoreParentGroups() ? cg->alpha() : ctx.alpha * cg->alpha();
                continue;
            }
            if (auto* rm = UI::ComponentCast<UI::RectMask2D>(c)) {
                // Applied while components are still being read, so the object's own graphic is
                // clipped too, unlike with Mask below, whose clip starts after Emit and touches
                // only the children.
                if (rm->isActiveAndEnabled()) ctx.clip = Intersect(ctx.clip, ScreenRect(rm->rectTransform(), rm->canvasRect(), projector));
                continue;
            }
            if (auto* m = UI::ComponentCast<UI::Mask>(c)) mask = m;
        }
        if (graphic && graphic->isActiveAndEnabled()) {
            // A hidden mask graphic still goes through Emit so that it is recorded in drawn_; only
            // its triangles are left out.
            const bool hidden = mask && mask->MaskEnabled() && !mask->showMaskGraphic();
            Emit(*graphic, projector, ctx, hidden);
        }
        // The clip is the screen bounding box of the mask's rect; the shape of its graphic plays
        // no part.
        if (mask && mask->MaskEnabled() && mask->rectTransform())
            ctx.clip = Intersect(ctx.clip, ScreenRect(mask->rectTransform(), mask->rectTransform()->rect(), projector));
        for (Transform* child : t->children()) Walk(child, groupRoot, projector, ctx);
    }

private:
    static Rect ScreenRect(const RectTransform* rt, const Rect& local, const Projector& projector) {
        if (!rt) return Rect::zero;
        const Matrix4x4& m = rt->transform()->localToWorldMatrix();
        const Vector3 corners[4] = {Vector3(local.xMin(), local.yMin(), 0), Vector3(local.xMin(), local.yMax(), 0),
                                    Vector3(local.xMax(), local.yMax(), 0), Vector3(local.xMax(), local.yMin(), 0)};
        // Grows a box around the four projected corners, so a rotated rect clips to its bounds: a
        // square of side 10 turned by 45 degrees gives one about 14.1 wide.
        Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
        for (const Vector3& c : corners) {
            Vector2 s;
            projector.Project(m.MultiplyPoint3x4(c), s);
            lo = Vector2::Min(lo, s);
            hi = Vector2::Max(hi, s);
        }
        // Written as negated comparisons so that NaN bounds also end up as the zero rect.
        if (!(hi.x >= lo.x) || !(hi.y >= lo.y)) return Rect::zero;
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }

    void Emit(UI::Graphic& g, const Projector& projector, const Context& ctx, bool hidden) {
        const int depth = depth_++;
        const int order = order_++;
        // Recorded before any visibility test, so drawn_ and the count include graphics that are
        // culled, hidden or fully transparent.
        drawn_.push_back(DrawnGraphic{Ref<UI::Graphic>(&g), depth, order});
        ++count_;
        const auto* maskable = UI::ComponentCast<const UI::MaskableGraphic>(&g);
        // A graphic that is not maskable ignores every clip gathered above it, not just the
        // nearest.
        const std::optional<Rect> clip = maskable && !maskable->maskable() ? std::nullopt : ctx.clip;
        const UI::VertexHelper* vh = nullptr;
        GuardedCall(&g, "graphic geometry", [&] { vh = &g.EngineGeometry(); });
        if (!vh) {
            g.canvasRenderer().EngineSetDrawn(depth, ctx.alpha, true);
            return;
        }
        const Color tint = g.canvasRenderer().GetColor();
        const float alpha = tint.a * ctx.alpha;
        const Matrix4x4& m = g.transform()->localToWorldMatrix();
        const auto& verts = vh->vertices();
        const auto& idx = vh->indices();
        // Vertices are written straight into the shared list; remembering its old size lets a
        // rejected graphic be undone by shrinking back to it.
        const std::size_t first = list_.vertices.size();
        Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
        bool visible = !verts.empty();
        list_.vertices.resize(first + verts.size());
        for (std::size_t i = 0; i < verts.size(); ++i) {
            const UI::UIVertex& v = verts[i];
            ScreenVertex& out = list_.vertices[first + i];
            if (!projector.Project(m.MultiplyPoint3x4(v.position), out.position)) visible = false;
            out.uv = v.uv0;
            // Alpha is clamped and rounded: 255 at an alpha of 0.5 is 127.5 and is stored as 128.
            out.color = Color32(static_cast<std::uint8_t>(v.color.r * tint.r), static_cast<std::uint8_t>(v.color.g * tint.g),
                                static_cast<std::uint8_t>(v.color.b * tint.b),
                                static_cast<std::uint8_t>(std::lround(std::clamp(static_cast<float>(v.color.a) * alpha, 0.0f, 255.0f))));
            lo = Vector2::Min(lo, out.position);
            hi = Vector2::Max(hi, out.position);
        }
        bool culled = false;
        // The bounds are compared strictly, so a graphic that just touches the clip's edge is
        // kept, while a clip without area culls everything.
        if (clip && visible) culled = hi.x < clip->xMin() || lo.x > clip->xMax() || hi.y < clip->yMin() || lo.y > clip->yMax() ||
                                      clip->width() <= 0 || clip->height() <= 0;
        g.canvasRenderer().EngineSetDrawn(depth, ctx.alpha, culled);
        if (!visible || culled || hidden || alpha <= 0.0f || idx.empty()) {
            list_.vertices.resize(first);
            return;
        }
        const Texture* texture = g.mainTexture();
        const Material* material = g.material().get();
        DrawBatch* batch = list_.batches.empty() ? nullptr : &list_.batches.back();
        const bool sameClip = batch && batch->clip.has_value() == clip.has_value() && (!clip || *batch->clip == *clip);
        // Only the last batch may be extended, because joining an earlier one would break the
        // drawing order: textures A, B, A make three batches.
        if (!batch || batch->texture != texture || batch->material != material || !sameClip) {
            list_.batches.push_back(DrawBatch{texture, material, clip, static_cast<std::uint32_t>(first), 0,
                                              static_cast<std::uint32_t>(list_.indices.size()), 0});
            batch = &list_.batches.back();
        }
        // Indices count from the batch's first vertex, as Draw passes only that slice: if the
        // batch starts at 100 and this graphic at 108, base is 8 and index 2 becomes 10.
        const std::uint32_t base = static_cast<std::uint32_t>(first) - batch->firstVertex;
        for (std::uint32_t i : idx) list_.indices.push_back(base + i);
        batch->vertexCount += static_cast<std::uint32_t>(verts.size());
        batch->indexCount += static_cast<std::uint32_t>(idx.size());
    }

    DrawList& list_;
    std::vector<DrawnGraphic>& drawn_;
    int& order_;
    int& count_;
    int depth_ = 0;
};

}  // namespace

void UISystem::Batch() {
    drawList_.Clear();
    drawnCount_ = 0;
    std::vector<Group> groups;
    int sequence = 0;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        const bool root = c->isRootCanvas();
        // A nested canvas without its own sorting is drawn within the walk of the canvas above it,
        // so a group here would draw it twice.
        if (!root && !c->overrideSorting()) continue;
        const Canvas* rootCanvas = c->rootCanvas();
        const RenderMode mode = rootCanvas->renderMode();
        const Camera* cam = rootCanvas->eventCamera();
        // A camera canvas that has no camera is sorted with the overlays; its projector gets no
        // camera either, so world x and y serve as pixels.
        groups.push_back(Group{c, Band(mode == RenderMode::ScreenSpaceCamera && !cam ? RenderMode::ScreenSpaceOverlay : mode),
                               cam ? cam->depth() : 0.0f, c->sortingOrder(), sequence++});
    }
    // Keys in order of weight: band, camera depth, sorting order, then registration order.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    // Keep the per-canvas lists' storage between frames.
    std::vector<CanvasDraw> previous = std::move(drawn_);
    drawn_.clear();
    int order = 0;
    int renderOrder = 0;
    for (const Group& group : groups) {
        CanvasDraw draw;
        for (auto& p : previous) {
            if (p.canvas.Get() == group.canvas) {
                draw.graphics = std::move(p.graphics);
                break;
            }
        }
        // The list taken over from the last pass still holds old entries; clearing drops them but
        // keeps the capacity.
        draw.graphics.clear();
        draw.canvas = group.canvas;
        // Nested groups do not use up a number, so root canvases are numbered without gaps.
        if (group.canvas->isRootCanvas()) group.canvas->EngineSetRenderOrder(renderOrder++);
        Projector projector;
        const Canvas* root = group.canvas->rootCanvas();
        if (root->renderMode() != RenderMode::ScreenSpaceOverlay) projector.camera = root->eventCamera();
        Batcher batcher(drawList_, draw.graphics, order, drawnCount_);
        GuardedCall(group.canvas, "canvas batch", [&] {
            batcher.Walk(group.canvas->transform(), group.canvas->transform(), projector, Context{});
        });
        drawn_.push_back(std::move(draw));
    }
}

// Null for a canvas that has no group of its own. The pointer is good only until the next Batch
// rebuilds drawn_.
const std::vector<DrawnGraphic>* UISystem::drawnGraphics(const Canvas* canvas) const {
    for (const CanvasDraw& d : drawn_)
        if (d.canvas.Get() == canvas) return &d.graphics;
    return nullptr;
}

void UISystem::Draw(ScreenBatch& batch) const {
    if (drawList_.batches.empty()) return;
    std::optional<Rect> current;
    bool clipSet = false;
    for (const DrawBatch& b : drawList_.batches) {
        // The clip is set only when it changes; clipSet forces the first call even for an
        // unclipped batch, since the state left in the ScreenBatch is not known.
        if (!clipSet || current.has_value() != b.clip.has_value() || (b.clip && *current != *b.clip)) {
            batch.SetClipRect(b.clip);
            current = b.clip;
            clipSet = true;
        }
        batch.DrawTriangles(std::span<const ScreenVertex>(drawList_.vertices).subspan(b.firstVertex, b.vertexCount),
                            std::span<const std::uint32_t>(drawList_.indices).subspan(b.firstIndex, b.indexCount), b.texture,
                            b.material);
    }
    // Lifts the last clip so that it does not carry over to whatever is drawn into the batch next.
    batch.SetClipRect(std::nullopt);
}

}  // namespace Engine::Detail
