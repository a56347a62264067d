#pragma once
// Object templates: named object trees built once, on first request, and kept outside every scene in a
// hidden holder where nothing is live (no Awake, no Update; GetComponentInChildren without includeInactive
// sees nothing). Instantiate copies them into the active scene, keeping the template root's own activeSelf.
// The runtime reset drops the built trees; the registrations stay.
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Templates {
public:
    // The builder receives the root, already named `name`, and adds components and children to it.
    using Builder = std::function<void(GameObject& root)>;

    // Registers (or replaces) a template.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // The template's root; unknown name → Engine::Error naming it.
    static GameObject* Get(std::string_view name);
    static GameObject* TryGet(std::string_view name);
    static std::vector<std::string> names();

    // A template loaded by name for copying only, as a resource: the caller makes copies and keeps no handle
    // to the template itself, so an unload may take its tree (the next load builds it again). A template also
    // asked for through Get or TryGet is held by whoever asked and is never unloaded.
    static GameObject* Load(std::string_view name);
    // Drops the built trees of the templates only ever loaded through Load; returns how many.
    static int UnloadUnused();

    // A new object in the hidden holder (for code that assembles its own templates).
    static GameObject* CreateDetached(std::string name);
    // Whether the object lives in the hidden holder.
    static bool IsTemplateObject(const GameObject* go);
};

}  // namespace Engine
