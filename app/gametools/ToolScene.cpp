/*
 * Loads a scene for a command and translates between its objects and text. FindToolObject goes
 * from a path to an object in the active scene, so a scene must be loaded first; PathOf goes the
 * other way. Subtree prints an object and its descendants through the recursive Lines.
 */
#include "app/gametools/ToolScene.h"

#include "app/gametools/ToolError.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"

#include <fmt/format.h>

namespace GameTools {

void LoadToolScene(std::string_view name) {
    if (!Engine::SceneManager::HasScene(name)) {
        std::string known;
        for (const std::string& n : Engine::SceneManager::registeredSceneNames()) known += (known.empty() ? "\"" : ", \"") + n + "\"";
        throw ToolError(fmt::format("unknown scene \"{}\"; the scenes are {}", name, known));
    }
    // Switched before the load, so that code running while the scene is built already sees the
    // in-memory preferences.
    Engine::Prefs::UseInMemory();
    Engine::SceneManager::LoadSceneImmediate(name);
}

Engine::GameObject& FindToolObject(std::string_view path) {
    // "Zones/Zone1/LevelHandler" splits into "Zones" and "Zone1/LevelHandler". Without a slash the
    // whole path is the root's name and the rest is empty.
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
    // Root names may repeat: if one root of that name lacks the rest of the path, the search goes
    // on to the next.
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->name() != first) continue;
        if (rest.empty()) return *root;
        if (Engine::Transform* t = root->transform()->Find(rest)) return *t->gameObject();
    }
    throw ToolError(fmt::format("unknown object \"{}\" in scene \"{}\"", path, Engine::SceneManager::GetActiveScene().name()));
}

std::string PathOf(const Engine::Transform& t) {
    std::string path = t.gameObject()->name();
    // Climbs to the root and puts each parent's name in front, giving the form FindToolObject
    // reads.
    for (const Engine::Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

namespace {
void Lines(const Engine::Transform& t, int depth, std::string& out) {
    std::string components;
    for (Engine::Component* c : t.gameObject()->GetComponents<Engine::Component>())
        components += (components.empty() ? "" : ", ") + std::string(c->typeName());
    const Engine::Vector3 p = t.position();
    out += fmt::format("{}{} ({:.2f}, {:.2f}, {:.2f}){} [{}]\n", std::string(static_cast<std::size_t>(depth) * 2, ' '),
                       t.gameObject()->name(), p.x, p.y, p.z, t.gameObject()->activeSelf() ? "" : " inactive", components);
    // Children follow their parent's line, two spaces deeper per level.
    for (int i = 0; i < t.childCount(); ++i) Lines(*t.GetChild(i), depth + 1, out);
}
}  // namespace

std::string Subtree(const Engine::GameObject& root) {
    std::string out;
    Lines(*root.transform(), 0, out);
    return out;
}

}  // namespace GameTools
