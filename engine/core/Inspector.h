#pragma once
// What an editor offers on a component besides play: fields it may set by name (then the edited-field hook,
// OnValidate), fields shown as buttons, separators or read-only, and context-menu labels. Buttons and labels
// run the component's named messages (Messages.h), so they are the same calls scene data may make.
//
// A class declares its table in a static DeclareInspector and registers it once in its .cpp:
//
//     static void DeclareInspector(Engine::InspectorTable& t) {
//         t.Field("refreshTimeSeconds", &SimpleMeshGenerator::refreshTimeSeconds);
//         t.Button("linkNodes", Engine::InspectorButtonAttribute("CreateLink"));
//         t.Separator("copyPosition", Engine::SeparatorAttribute("What to copy"));
//         t.ShowOnly("readOnlyPointsCount");
//         t.ContextMenu("Match Pose", "Start123");
//     }
//     ENGINE_INSPECTOR(SimpleMeshGenerator)   // in the .cpp, at namespace scope
#include "engine/core/Component.h"
#include "engine/core/Error.h"
#include "engine/core/InspectorAttributes.h"
#include "engine/core/JsonUtility.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InspectorTable {
public:
    // Sets a field from its text: JSON of the field's kind (1.5, true, [1,2], {"x":1,"y":0,"z":2}); a text
    // field also takes plain text. Raises JsonError when the text does not fit.
    using Setter = std::function<void(Component&, std::string_view)>;
    using Getter = std::function<std::string(const Component&)>;

    template <typename C, typename T>
    void Field(std::string name, T C::*member) {
        fields_.push_back({std::move(name),
                           [member](Component& c, std::string_view text) {
                               T& field = dynamic_cast<C&>(c).*member;
                               if constexpr (std::is_same_v<T, std::string>) {
                                   if (text.empty() || text.front() != '"') {
                                       field = std::string(text);
                                       return;
                                   }
                               }
                               JsonUtility::FromJsonOverwrite(text, field);
                           },
                           [member](const Component& c) { return JsonUtility::ToJson(dynamic_cast<const C&>(c).*member); }});
    }
    void Button(std::string field, InspectorButtonAttribute button) { buttons_.push_back({std::move(field), std::move(button)}); }
    void Separator(std::string field, SeparatorAttribute separator) { separators_.push_back({std::move(field), std::move(separator)}); }
    void ShowOnly(std::string field) { showOnly_.push_back(std::move(field)); }
    void ContextMenu(std::string label, std::string message) { menu_.push_back({std::move(label), std::move(message)}); }

    struct FieldEntry {
        std::string name;
        Setter set;
        Getter get;
    };
    struct ButtonEntry {
        std::string field;
        InspectorButtonAttribute button;
    };
    struct SeparatorEntry {
        std::string field;
        SeparatorAttribute separator;
    };
    struct MenuEntry {
        std::string label;
        std::string message;
    };
    const std::vector<FieldEntry>& fields() const { return fields_; }
    const std::vector<ButtonEntry>& buttons() const { return buttons_; }
    const std::vector<SeparatorEntry>& separators() const { return separators_; }
    const std::vector<std::string>& showOnly() const { return showOnly_; }
    const std::vector<MenuEntry>& menu() const { return menu_; }

    const FieldEntry* FindField(std::string_view name) const;
    const ButtonEntry* FindButton(std::string_view field) const;
    const MenuEntry* FindMenu(std::string_view label) const;

private:
    std::vector<FieldEntry> fields_;
    std::vector<ButtonEntry> buttons_;
    std::vector<SeparatorEntry> separators_;
    std::vector<std::string> showOnly_;
    std::vector<MenuEntry> menu_;
};

class Inspector {
public:
    static bool Register(std::string typeName, std::function<void(InspectorTable&)> declare);
    // The table of a component's class (an empty one when its class declared none).
    static const InspectorTable& Of(const Component& component);
    static const InspectorTable& Of(std::string_view typeName);

    // Sets the named field from text, then runs the edited-field hook. Raises Error naming the field when the
    // class has none of that name, JsonError when the text does not fit it (the field then keeps its value).
    static void SetField(Component& component, std::string_view field, std::string_view text);
    // The edited-field hook: what an editor calls after it changed a field (OnValidate of a behaviour).
    static void FieldEdited(Component& component);
    // Runs the message a button field or a context-menu label stands for. False when the component has no such
    // button or label.
    static bool PressButton(Component& component, std::string_view field);
    static bool RunContextMenu(Component& component, std::string_view label);
};

}  // namespace Engine

// Registers Type::DeclareInspector under the type's component name.
#define ENGINE_INSPECTOR(Type)                                                                     \
    [[maybe_unused]] static const bool engine_inspector_registered_##Type =                       \
        ::Engine::Inspector::Register(#Type, [](::Engine::InspectorTable& t) { Type::DeclareInspector(t); });
