#pragma once
// Face of the tools for the floors below: the vehicle kit's hierarchy, component and vector helpers, of which
// the power-ups (getSetComponent) and the protester (FindChildRecursiveContainsZ) use some in play.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <functional>
#include <set>
#include <string_view>

namespace Game::Tools {

class QVK_Extensions {
public:
    // Depth first from the root itself; names and text compared lower-cased.
    static Engine::Transform* FindChildRecursiveContainsZ(Engine::Transform* root, std::string_view text);
    // The same under the parent, without it.
    static Engine::Transform* FindChildRecursiveContains(Engine::Transform* parent, std::string_view text);
    // The engine's lookup of a name or path under the parent, else the same on each child in order.
    static Engine::Transform* FindChildRecursive(Engine::Transform* parent, std::string_view name);

    // The first T breadth first from the start object.
    template <typename T>
    static T* findFirstBFS(Engine::GameObject* start) {
        if (!start) return nullptr;
        std::deque<Engine::GameObject*> queue{start};
        std::set<const Engine::GameObject*> seen;
        while (!queue.empty()) {
            Engine::GameObject* object = queue.front();
            queue.pop_front();
            if (!seen.insert(object).second) continue;
            if (T* found = object->GetComponent<T>()) return found;
            for (int i = 0; i < object->transform()->childCount(); ++i) queue.push_back(object->transform()->GetChild(i)->gameObject());
        }
        return nullptr;
    }

    // The object's T, added when it has none.
    template <typename T>
    static T* getSetComponent(Engine::GameObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
    template <typename T>
    static T* getSetComponent(Engine::Transform* transform) {
        return transform ? getSetComponent<T>(transform->gameObject()) : nullptr;
    }
    // Every T removed at once, then one fresh T.
    template <typename T>
    static T* getSingleCompOnGO(Engine::Transform* transform) {
        if (!transform) return nullptr;
        Engine::GameObject* object = transform->gameObject();
        while (T* old = object->GetComponent<T>()) Engine::Object::DestroyImmediate(old);
        return object->AddComponent<T>();
    }

    // The places where the kit copies a template component with all its settings onto another object. They do
    // nothing unless an editor has installed its copier (gametools does); the game installs none.
    using ComponentCopier = std::function<void(const Engine::Component& original, Engine::GameObject& target)>;
    static ComponentCopier& copier();
    template <typename T>
    static void copyComponent(const T* original, Engine::GameObject* target) {
        if (original && target && copier()) copier()(*original, *target);
    }
    template <typename T>
    static void copyComponentRuvo(const T* original, Engine::GameObject* target) {
        copyComponent(original, target);
    }

    // A sibling copy at the same world pose with the same name.
    static Engine::GameObject* cloneGo(Engine::GameObject* source);
    static Engine::GameObject* cloneIndependent(Engine::GameObject* source);
    static Engine::GameObject* cloneEmpty(Engine::GameObject* source);
    static void posRotScaleBasic(Engine::Transform* transform);

    static Engine::Vector3 divideVector3(const Engine::Vector3& a, const Engine::Vector3& b);
    static Engine::Vector3 multiplyVector3(const Engine::Vector3& a, const Engine::Vector3& b);
    static Engine::Vector3 diffVector3(const Engine::Vector3& a, const Engine::Vector3& b);
    static Engine::Vector3 getRotVector3(const Engine::Vector3& v, const Engine::Transform& t);
    // Mirrors a horizontal offset when the transform's turn flips one horizontal axis.
    static Engine::Vector3 changeDir(const Engine::Vector3& v, const Engine::Transform& t);
};

}  // namespace Game::Tools
