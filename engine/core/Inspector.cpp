/*
 * Keeps the inspector tables of component classes by type name and applies an editor's actions
 * through them. Register stores a declare function; Of runs it on the first request for that name
 * and keeps the resulting table. Setting a field, pressing a button or choosing a menu label looks
 * up an entry there, then calls its setter or sends the component a named message.
 */
#include "engine/core/Inspector.h"

#include "engine/core/Behaviour.h"
#include "engine/core/PlayerLoop.h"

#include <map>

namespace Engine {
namespace {

struct Registry {
    // The transparent std::less<> lets both maps be searched with a string_view without building a
    // std::string.
    std::map<std::string, std::function<void(InspectorTable&)>, std::less<>> declared;
    std::map<std::string, InspectorTable, std::less<>> tables;
};

Registry& Reg() {
    // Built on first use, because ENGINE_INSPECTOR calls Register from static initialisers in
    // other .cpp files, whose order is not fixed.
    static Registry r;
    return r;
}

template <typename E, typename K>
const E* FindIn(const std::vector<E>& entries, K E::*key, std::string_view name) {
    // When a name was declared twice, the first entry wins.
    for (const E& e : entries)
        if (e.*key == name) return &e;
    return nullptr;
}

}  // namespace

const InspectorTable::FieldEntry* InspectorTable::FindField(std::string_view name) const {
    return FindIn(fields_, &FieldEntry::name, name);
}
const InspectorTable::ButtonEntry* InspectorTable::FindButton(std::string_view field) const {
    return FindIn(buttons_, &ButtonEntry::field, field);
}
const InspectorTable::MenuEntry* InspectorTable::FindMenu(std::string_view label) const {
    return FindIn(menu_, &MenuEntry::label, label);
}

bool Inspector::Register(std::string typeName, std::function<void(InspectorTable&)> declare) {
    Reg().declared[std::move(typeName)] = std::move(declare);
    return true;
}

const InspectorTable& Inspector::Of(std::string_view typeName) {
    Registry& r = Reg();
    if (auto t = r.tables.find(typeName); t != r.tables.end()) return t->second;
    InspectorTable table;
    if (auto d = r.declared.find(typeName); d != r.declared.end()) d->second(table);
    // An undeclared name gets an empty table that is kept too, so Register must run before the
    // first Of for its name. Map nodes do not move, so references handed out earlier stay valid as
    // tables are added.
    return r.tables.emplace(std::string(typeName), std::move(table)).first->second;
}

const InspectorTable& Inspector::Of(const Component& component) { return Of(component.typeName()); }

void Inspector::SetField(Component& component, std::string_view field, std::string_view text) {
    const InspectorTable::FieldEntry* entry = Of(component).FindField(field);
    if (!entry) throw Error("\"" + std::string(component.typeName()) + "\" has no field \"" + std::string(field) + "\"");
    // Text that does not fit raises here, so the hook below runs only after a successful write.
    entry->set(component, text);
    FieldEdited(component);
}

void Inspector::FieldEdited(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) GuardedCall(b, "OnValidate", [b] { b->OnValidate(); });
}

bool Inspector::PressButton(Component& component, std::string_view field) {
    const InspectorTable::ButtonEntry* entry = Of(component).FindButton(field);
    if (!entry) return false;
    // The result is Call's own answer, so false can also come from a button that exists.
    return component.messages().Call(component, entry->button.MethodName);
}

bool Inspector::RunContextMenu(Component& component, std::string_view label) {
    const InspectorTable::MenuEntry* entry = Of(component).FindMenu(label);
    if (!entry) return false;
    return component.messages().Call(component, entry->message);
}

}  // namespace Engine
