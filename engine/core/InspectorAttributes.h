#pragma once
// Attributes an editor shows fields with (declared in a component's inspector table, see Inspector.h).
#include <string>

namespace Engine {

// The field is shown as a button that runs the component's named message MethodName; the field's own value
// is not used.
struct InspectorButtonAttribute {
    static constexpr float kDefaultButtonWidth = 150.0f;
    std::string MethodName;
    float ButtonWidth = kDefaultButtonWidth;

    InspectorButtonAttribute() = default;
    explicit InspectorButtonAttribute(std::string methodName) : MethodName(std::move(methodName)) {}
};

// A separator line above the field, with an optional title.
struct SeparatorAttribute {
    std::string title;

    SeparatorAttribute() = default;
    explicit SeparatorAttribute(std::string title_) : title(std::move(title_)) {}
};

// The field is shown read-only.
struct ShowOnlyAttribute {};

}  // namespace Engine
