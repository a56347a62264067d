/*
 * Runs three console commands on objects built in memory: inspector-style edits of a scene object,
 * a price table, and a search by layer. RunEditorCommand loads the scene, then either lists what
 * its objects offer or keeps a fixed order: check names, set fields, run commands, run gizmo
 * passes, print the tree. SetOne and RunOne walk the object's components in order and stop at the
 * first that takes the name. FieldsOf and CommandsOf gather the names shown when a name is refused
 * with a ToolError.
 */
#include "app/gametools/EditorCommands.h"

#include "app/gametools/ToolError.h"
#include "app/gametools/ToolScene.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gizmos.h"
#include "engine/core/Inspector.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneManager.h"
#include "game/tools/editor/Editor_AssignPrices.h"
#include "game/tools/editor/FindSpecificLayerObjects.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace GameTools {

namespace {

// Quotes the items and separates them with commas, so a and b come out as "a", "b". An empty list
// gives the word none, which keeps an error message from ending in a blank.
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "\"" : ", \"") + i + "\"";
    return out.empty() ? "none" : out;
}

// The commands of a component: its named messages, its buttons (field → command) and its context-menu labels.
std::vector<std::string> CommandsOf(const Engine::Component& c) {
    std::vector<std::string> out = c.messages().names();
    const Engine::InspectorTable& table = Engine::Inspector::Of(c);
    // A button goes by its field name here, the same name RunOne hands to PressButton; the method
    // behind it shows up only in List.
    for (const auto& b : table.buttons()) out.push_back(b.field);
    for (const auto& m : table.menu()) out.push_back(m.label);
    return out;
}

std::vector<std::string> FieldsOf(const Engine::GameObject& go) {
    std::vector<std::string> out;
    for (Engine::Component* c : go.GetComponents<Engine::Component>())
        for (const auto& f : Engine::Inspector::Of(*c).fields()) out.push_back(f.name);
    return out;
}

void List(const Engine::GameObject& go) {
    for (Engine::Component* c : go.GetComponents<Engine::Component>()) {
        const Engine::InspectorTable& table = Engine::Inspector::Of(*c);
        const std::vector<std::string> messages = c->messages().names();
        // A component with nothing to run or set is left out, so the listing has no bare headings.
        if (messages.empty() && table.buttons().empty() && table.menu().empty() && table.fields().empty()) continue;
        fmt::print("{} [{}]\n", PathOf(*go.transform()), c->typeName());
        for (const std::string& m : messages) fmt::print("  command \"{}\"\n", m);
        for (const auto& b : table.buttons())
            fmt::print("  button \"{}\" runs \"{}\" (width {})\n", b.field, b.button.MethodName, b.button.ButtonWidth);
        for (const auto& m : table.menu()) fmt::print("  label \"{}\" runs \"{}\"\n", m.label, m.message);
        for (const auto& f : table.fields()) fmt::print("  field \"{}\" = {}\n", f.name, f.get(*c));
    }
}

void ListAll(const Engine::Transform& t) {
    List(*t.gameObject());
    for (int i = 0; i < t.childCount(); ++i) ListAll(*t.GetChild(i));
}

void SetOne(Engine::GameObject& go, const std::string& assignment) {
    const auto eq = assignment.find('=');
    // Only the first '=' splits, so "label=a=b" sets label to "a=b" and "label=" passes an empty
    // value. A missing '=' or an empty name is refused.
    if (eq == std::string::npos || eq == 0) throw ToolError(fmt::format("--set \"{}\" is not FIELD=VALUE", assignment));
    const std::string field = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    for (Engine::Component* c : go.GetComponents<Engine::Component>()) {
        // If two components have a field of this name, the first in component order takes the
        // value and the return below leaves the other untouched.
        if (!Engine::Inspector::Of(*c).FindField(field)) continue;
        try {
            Engine::Inspector::SetField(*c, field, value);
        } catch (const Engine::JsonError& e) {
            throw ToolError(fmt::format("the value \"{}\" does not fit the field \"{}\" of {}: {}", value, field, c->typeName(), e.what()));
        }
        // The value is read back from the component, so the line shows what the field holds now
        // rather than the text that was typed.
        fmt::print("run: {}.{} = {}\n", c->typeName(), field, Engine::Inspector::Of(*c).FindField(field)->get(*c));
        return;
    }
    throw ToolError(fmt::format("unknown field \"{}\" on \"{}\"; its fields are {}", field, PathOf(*go.transform()), Join(FieldsOf(go))));
}

void RunOne(Engine::GameObject& go, const std::string& command) {
    std::vector<std::string> known;
    for (Engine::Component* c : go.GetComponents<Engine::Component>()) {
        // Named messages are tried first, then buttons, then context-menu labels. A name shared by
        // a message and a button therefore runs the message, and the component's button is not
        // pressed.
        if (c->messages().Has(command)) {
            c->messages().Call(*c, command);
            fmt::print("run: {} ran \"{}\"\n", c->typeName(), command);
            return;
        }
        if (Engine::Inspector::PressButton(*c, command) || Engine::Inspector::RunContextMenu(*c, command)) {
            fmt::print("run: {} ran \"{}\"\n", c->typeName(), command);
            return;
        }
        for (const std::string& n : CommandsOf(*c)) known.push_back(n);
    }
    throw ToolError(fmt::format("unknown command \"{}\" on \"{}\"; its commands are {}", command, PathOf(*go.transform()), Join(known)));
}

}  // namespace

int RunEditorCommand(const RunOptions& options, const OutputFolder& out) {
    if (options.gizmos < 0) throw ToolError("--gizmos must be 0 or more");
    LoadToolScene(options.scene);
    // Listing returns before any field is set or command run, even if the options name some.
    if (options.list) {
        if (!options.object.empty()) {
            List(FindToolObject(options.object));
        } else {
            for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) ListAll(*root->transform());
        }
        return 0;
    }
    if (options.object.empty()) throw ToolError("run needs --object (or --list)");
    Engine::GameObject& go = FindToolObject(options.object);
    // Every name is checked before anything runs, so a mistake changes and writes nothing.
    for (const std::string& s : options.sets) {
        const auto eq = s.find('=');
        const std::string field = s.substr(0, eq);
        bool found = false;
        for (Engine::Component* c : go.GetComponents<Engine::Component>()) found = found || Engine::Inspector::Of(*c).FindField(field);
        if (!found) throw ToolError(fmt::format("unknown field \"{}\" on \"{}\"; its fields are {}", field, options.object, Join(FieldsOf(go))));
    }
    for (const std::string& command : options.commands) {
        std::vector<std::string> known;
        for (Engine::Component* c : go.GetComponents<Engine::Component>())
            for (const std::string& n : CommandsOf(*c)) known.push_back(n);
        // The names are gathered before any field is set or command run, so a command that would
        // exist only after an earlier one is refused here.
        if (std::find(known.begin(), known.end(), command) == known.end())
            throw ToolError(fmt::format("unknown command \"{}\" on \"{}\"; its commands are {}", command, options.object, Join(known)));
    }
    // What a command writes goes under --out, as the project's asset folder; a value that does not fit its
    // field stops the run before the folder is made.
    Engine::Application::SetDataPath(out.root().string());
    // Fields go first so that the commands below work with the new values. Repeated assignments to
    // one field run in the given order, and the last one stands.
    for (const std::string& s : options.sets) SetOne(go, s);
    std::filesystem::create_directories(out.root());
    for (const std::string& command : options.commands) RunOne(go, command);
    for (int i = 0; i < options.gizmos; ++i) fmt::print("run: gizmo pass {}: {} shapes\n", i + 1, Engine::Gizmos::RunPass(go).size());
    fmt::print("{}", Subtree(go));
    // The rest of its scene root, where a command's results under other objects show.
    Engine::Transform* root = go.transform();
    while (root->parent()) root = root->parent();
    // Skipped when the object is itself a root, since its subtree was just printed. Otherwise the
    // object shows a second time, inside the larger tree.
    if (root != go.transform()) fmt::print("run: under \"{}\":\n{}", root->gameObject()->name(), Subtree(*root->gameObject()));
    return 0;
}

int RunPrices(int min, int max, int count) {
    if (count < 0) throw ToolError(fmt::format("--count {} is below 0", count));
    auto* prices = Engine::GameObject::Create("Prices")->AddComponent<Game::Tools::Editor_AssignPrices>();
    // The inputs must be in place before RUVO runs, since the array is read right after it. Min
    // and max are passed on without being compared.
    prices->minMax = {min, max};
    prices->totalValues = count;
    prices->RUVO();
    std::string table;
    for (int p : prices->array) table += (table.empty() ? "" : ", ") + std::to_string(p);
    fmt::print("prices: {}\n", table.empty() ? "none (no values)" : table);
    return 0;
}

int RunLayers(const std::string& scene, const std::string& layers) {
    LoadToolScene(scene);
    int mask = 0;
    std::stringstream names(layers);
    // Splits at commas without trimming: "A,B" looks up A and B, while "A, B" looks up " B" with
    // its space.
    for (std::string name; std::getline(names, name, ',');) {
        const int layer = Engine::LayerMask::TryNameToLayer(name);
        if (layer < 0) throw ToolError(fmt::format("unknown layer \"{}\"", name));
        // A layer sets the bit of its index, so layers 3 and 5 give 8 | 32 = 40. Naming a layer
        // twice changes nothing.
        mask |= 1 << layer;
    }
    // An empty --layers never enters the loop and ends here.
    if (mask == 0) throw ToolError("--layers names no layer");
    auto* finder = Engine::GameObject::Create("FindSpecificLayerObjects")->AddComponent<Game::Tools::FindSpecificLayerObjects>();
    finder->layerMask = mask;
    finder->Find();
    // Empty references are passed over, and so is the finder's own object, which this command
    // added itself.
    for (const auto& go : finder->lObjects)
        if (go.Get() && go.Get() != finder->gameObject())
            fmt::print("layers: {} (\"{}\"){}\n", PathOf(*go->transform()), Engine::LayerMask::LayerToName(go->layer()),
                       go->activeInHierarchy() ? "" : " inactive");
    return 0;
}

}  // namespace GameTools
