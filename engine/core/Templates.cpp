/*
 * Runs a template's builder the first time its name is requested and returns the same tree to
 * later callers. Build does the work for both Load and TryGet; TryGet, and Get through it, also
 * marks the name as held. UnloadUnused relies on that mark to decide which trees it may destroy.
 * Trees are remembered by id, so one destroyed elsewhere is noticed and built again.
 */
#include "engine/core/Templates.h"

#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Engine {
namespace {

struct TemplateRegistry {
    std::map<std::string, Templates::Builder, std::less<>> builders;
    std::map<std::string, ObjectId, std::less<>> built;
    // Built templates that someone asked for by handle (Get, TryGet): never unloaded.
    std::set<std::string, std::less<>> held;
};

TemplateRegistry& Reg() {
    static TemplateRegistry r;
    return r;
}

// While it lives, the holder scene is on top of the build stack. The destructor pops it even when
// a builder throws, and nested builds each push and pop their own entry.
struct HolderScope {
    HolderScope() { Detail::State().buildStack.push_back(Detail::State().holderScene); }
    ~HolderScope() { Detail::State().buildStack.pop_back(); }
};

}  // namespace

namespace Detail {
void ResetTemplates() {
    Reg().built.clear();
    Reg().held.clear();
}
}  // namespace Detail

// The old tree is destroyed at once and its held mark dropped, so the next request runs the new
// builder and a pointer from an earlier Get is no longer valid.
void Templates::Register(std::string name, Builder builder) {
    auto& reg = Reg();
    if (auto it = reg.built.find(name); it != reg.built.end()) {
        if (Object* old = Object::Resolve(it->second)) Detail::CoreAccess::DestroyObjectNow(old);
        reg.built.erase(it);
    }
    reg.held.erase(name);
    reg.builders[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) { return Reg().builders.find(name) != Reg().builders.end(); }

namespace {

GameObject* Build(std::string_view name) {
    auto& reg = Reg();
    if (auto it = reg.built.find(name); it != reg.built.end()) {
        if (auto* go = static_cast<GameObject*>(Object::Resolve(it->second))) return go;
        reg.built.erase(it);
    }
    auto b = reg.builders.find(name);
    if (b == reg.builders.end()) return nullptr;
    const Templates::Builder builder = b->second;  // the builder may register more templates
    GameObject* root = nullptr;
    {
        HolderScope scope;
        root = GameObject::Create(std::string(name));
        try {
            if (builder) builder(*root);
        } catch (...) {
            // The half-built tree is destroyed and never recorded in built, so the next request
            // runs the builder from the start.
            Detail::CoreAccess::DestroyGameObjectNow(root);
            throw;
        }
    }
    reg.built[std::string(name)] = root->id();
    return root;
}

}  // namespace

GameObject* Templates::TryGet(std::string_view name) {
    GameObject* root = Build(name);
    if (root) Reg().held.emplace(name);
    return root;
}

GameObject* Templates::Load(std::string_view name) { return Build(name); }

// With A and B built and only B held, A is destroyed and 1 is returned. An entry whose object is
// already gone is erased but not counted.
int Templates::UnloadUnused() {
    auto& reg = Reg();
    int unloaded = 0;
    for (auto it = reg.built.begin(); it != reg.built.end();) {
        if (reg.held.count(it->first)) {
            ++it;
            continue;
        }
        if (Object* old = Object::Resolve(it->second)) {
            Detail::CoreAccess::DestroyObjectNow(old);
            ++unloaded;
        }
        it = reg.built.erase(it);
    }
    return unloaded;
}

GameObject* Templates::Get(std::string_view name) {
    if (GameObject* go = TryGet(name)) return go;
    throw Error(fmt::format("Unknown object template '{}'", name));
}

std::vector<std::string> Templates::names() {
    std::vector<std::string> out;
    for (auto& [name, builder] : Reg().builders) out.push_back(name);
    return out;
}

// The object is not entered in built, so UnloadUnused never touches it.
GameObject* Templates::CreateDetached(std::string name) {
    HolderScope scope;
    return GameObject::Create(std::move(name));
}

bool Templates::IsTemplateObject(const GameObject* go) {
    return go && Detail::CoreAccess::sceneOf(go) == Detail::State().holderScene;
}

}  // namespace Engine
