/*
 * Tweens properties of materials and lights by wrapping their accessors as getter and setter
 * lambdas. The public functions choose the property and pass the accessors to MakeMaterial or
 * MakeLight, which build the core and guard against the object going away during the tween.
 * Neither kind of tween owns what it animates. Material tweens are keyed by the material's
 * address, which is also what DOKill searches for.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/detail/MakeTween.h"

namespace Engine {

namespace {

// Callers name T explicitly, because it can't be deduced from a lambda passed as a std::function.
// The text in what serves only the warning.
template <typename T>
Tween MakeMaterial(const std::shared_ptr<Material>& m, const char* what, std::function<T(const Material&)> get,
                   std::function<void(Material&, const T&)> set, const T& end, float duration) {
    if (!m) {
        Log::Warning("{} was given no material; nothing is tweened", what);
        return {};
    }
    // A weak pointer, so a running tween doesn't keep the material alive. Locking it in the getter
    // and setter holds the material for the length of that call.
    std::weak_ptr<Material> weak = m;
    auto core = Detail::NewValueTween<T>(
        [weak, get = std::move(get)] {
            auto mat = weak.lock();
            // With the material gone the getter still has to return something, so it gives a
            // default T, and the setter below writes nothing.
            return mat ? get(*mat) : T{};
        },
        [weak, set = std::move(set)](const T& v) {
            if (auto mat = weak.lock()) set(*mat, v);
        },
        end, duration, nullptr, m.get());
    // The material goes in as a key with a null target object, so the core has no object id to go
    // by. This check tells it whether the material still exists.
    core->aliveCheck = [weak] { return !weak.expired(); };
    return Tween(core);
}

template <typename T>
Tween MakeLight(Light* light, const char* what, std::function<T(const Light&)> get,
                std::function<void(Light&, const T&)> set, const T& end, float duration) {
    if (!light) {
        Log::Warning("{} was given no light; nothing is tweened", what);
        return {};
    }
    // Lights are held through a Ref and looked up again at each read and write, rather than
    // through the raw pointer, which may outlive the light. The light is also passed as the target
    // object, and no aliveCheck is set here.
    Ref<Light> ref(light);
    auto core = Detail::NewValueTween<T>(
        [ref, get = std::move(get)] {
            const Light* l = ref.Get();
            return l ? get(*l) : T{};
        },
        [ref, set = std::move(set)](const T& v) {
            if (Light* l = ref.Get()) set(*l, v);
        },
        end, duration, light);
    return Tween(core);
}

}  // namespace

Tween DOColor(const std::shared_ptr<Material>& m, const Color& endValue, float duration) {
    return MakeMaterial<Color>(m, "DOColor", [](const Material& mat) { return mat.color(); },
                               [](Material& mat, const Color& c) { mat.SetColor(c); }, endValue, duration);
}

// Both lambdas capture property by value. They run long after this call returns, when the caller's
// string may be gone.
Tween DOColor(const std::shared_ptr<Material>& m, const Color& endValue, const std::string& property, float duration) {
    return MakeMaterial<Color>(m, "DOColor", [property](const Material& mat) { return mat.GetColor(property); },
                               [property](Material& mat, const Color& c) { mat.SetColor(property, c); }, endValue,
                               duration);
}

Tween DOFade(const std::shared_ptr<Material>& m, float endValue, float duration) {
    return MakeMaterial<float>(m, "DOFade", [](const Material& mat) { return mat.color().a; },
                               [](Material& mat, const float& a) {
                                   // The colour is read afresh at each step and only alpha is
                                   // replaced, so a change made to red, green or blue meanwhile
                                   // survives. Opaque red faded to 0 is (1, 0, 0, 0.5) when the
                                   // eased progress is one half.
                                   Color c = mat.color();
                                   c.a = a;
                                   mat.SetColor(c);
                               },
                               endValue, duration);
}

Tween DOFade(const std::shared_ptr<Material>& m, float endValue, const std::string& property, float duration) {
    return MakeMaterial<float>(m, "DOFade", [property](const Material& mat) { return mat.GetColor(property).a; },
                               [property](Material& mat, const float& a) {
                                   // As in the fade above, but on the named colour, so the main
                                   // colour isn't what is read or written here.
                                   Color c = mat.GetColor(property);
                                   c.a = a;
                                   mat.SetColor(property, c);
                               },
                               endValue, duration);
}

// The end value is passed on as given; no range is applied here.
Tween DOFloat(const std::shared_ptr<Material>& m, float endValue, const std::string& property, float duration) {
    return MakeMaterial<float>(m, "DOFloat", [property](const Material& mat) { return mat.GetFloat(property); },
                               [property](Material& mat, const float& v) { mat.SetFloat(property, v); }, endValue,
                               duration);
}

Tween DOVector(const std::shared_ptr<Material>& m, const Vector4& endValue, const std::string& property, float duration) {
    return MakeMaterial<Vector4>(m, "DOVector", [property](const Material& mat) { return mat.GetVector(property); },
                                 [property](Material& mat, const Vector4& v) { mat.SetVector(property, v); }, endValue,
                                 duration);
}

// Each step writes both components. Two offset tweens running on one material therefore overwrite
// each other, and the setter that runs last wins.
Tween DOOffset(const std::shared_ptr<Material>& m, const Vector2& endValue, float duration) {
    return MakeMaterial<Vector2>(m, "DOOffset", [](const Material& mat) { return mat.mainTextureOffset(); },
                                 [](Material& mat, const Vector2& v) { mat.SetMainTextureOffset(v); }, endValue,
                                 duration);
}

Tween DOTiling(const std::shared_ptr<Material>& m, const Vector2& endValue, float duration) {
    return MakeMaterial<Vector2>(m, "DOTiling", [](const Material& mat) { return mat.mainTextureScale(); },
                                 [](Material& mat, const Vector2& v) { mat.SetMainTextureScale(v); }, endValue,
                                 duration);
}

// Replaces the whole colour at each step and leaves intensity to DOIntensity, so the two can run
// together on one light.
Tween DOColor(Light* light, const Color& endValue, float duration) {
    return MakeLight<Color>(light, "DOColor", [](const Light& l) { return l.color(); },
                            [](Light& l, const Color& c) { l.SetColor(c); }, endValue, duration);
}

Tween DOIntensity(Light* light, float endValue, float duration) {
    return MakeLight<float>(light, "DOIntensity", [](const Light& l) { return l.intensity(); },
                            [](Light& l, const float& v) { l.SetIntensity(v); }, endValue, duration);
}

// Ends all tweens keyed by this material, whichever property they animate, and returns how many
// matched. A null material gives 0 without a search.
int DOKill(const std::shared_ptr<Material>& m, bool complete) { return m ? DOTween::Kill(m.get(), complete) : 0; }

}  // namespace Engine
