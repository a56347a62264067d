/*
 * Passes a component's name, tag and messages on to the object it is attached to, through
 * gameObject_. While that pointer is null, each of these calls falls back: to the component's own
 * name, a fixed tag, false, or doing nothing. Copying and the enabled switch are only entry points
 * here, completed by ENGINE_COMPONENT and CoreAccess.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RuntimeState.h"

namespace Engine {

Component::Component() = default;

// Members not listed start from their defaults in the class, so the copy of a live component still
// counts as neither awoken nor active.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_), isBehaviour_(other.isBehaviour_) {}

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

void Component::SetTag(std::string tag) {
    if (gameObject_) gameObject_->SetTag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view method, const MessageArg& arg, bool requireReceiver) const {
    if (gameObject_) gameObject_->SendMessage(method, arg, requireReceiver);
}
void Component::SendMessageUpwards(std::string_view method, const MessageArg& arg, bool requireReceiver) const {
    if (gameObject_) gameObject_->SendMessageUpwards(method, arg, requireReceiver);
}
void Component::BroadcastMessage(std::string_view method, const MessageArg& arg, bool requireReceiver) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, arg, requireReceiver);
}

// Reached only when no class from the object's type up to Component overrides it; ENGINE_COMPONENT
// supplies that override.
std::unique_ptr<Component> Component::EngineClone() const {
    throw Error(std::string(Object::typeName()) + " cannot be copied: its class does not declare ENGINE_COMPONENT");
}

std::string_view Component::typeName() const { return Object::typeName(); }

namespace Detail {
std::unique_ptr<Component> CannotCopy(const char* typeName) {
    throw Error(std::string(typeName) + " cannot be copied by Instantiate: it is abstract or has no copy constructor");
}
}  // namespace Detail

void Component::SetComponentEnabled(bool enabled) { Detail::CoreAccess::SetComponentEnabled(this, enabled); }

}  // namespace Engine
