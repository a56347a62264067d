/*
 * Calls methods on objects by name with one typed argument. MethodBinding::Invoke resolves its
 * target, picks the argument and asks the target's MessageTable, which matches name and kind and
 * runs the stored caller. A call that finds no target or method returns false, while reading an
 * argument as the wrong kind throws.
 */
#include "engine/core/Messages.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine {
namespace {

const char* KindName(MessageArgKind k) {
    switch (k) {
        case MessageArgKind::None: return "none";
        case MessageArgKind::String: return "string";
        case MessageArgKind::Float: return "float";
        case MessageArgKind::Int: return "int";
        case MessageArgKind::Bool: return "bool";
        case MessageArgKind::Object: return "object";
    }
    return "?";
}

// Being noreturn, it lets the accessors below end without a return value.
[[noreturn]] void WrongKind(MessageArgKind want, MessageArgKind have) {
    throw Error(fmt::format("message argument is {}, not {}", KindName(have), KindName(want)));
}

}  // namespace

const std::string& MessageArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    WrongKind(MessageArgKind::String, kind());
}
// Kinds are not converted: an Int argument read as a float throws.
float MessageArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    WrongKind(MessageArgKind::Float, kind());
}
int MessageArg::AsInt() const {
    if (auto* i = std::get_if<int>(&value_)) return *i;
    WrongKind(MessageArgKind::Int, kind());
}
bool MessageArg::AsBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    WrongKind(MessageArgKind::Bool, kind());
}
Object* MessageArg::AsObject() const {
    // The result can be null even when the kind is right, and ToString then gives "null".
    if (auto* o = std::get_if<Ref<Object>>(&value_)) return o->Get();
    WrongKind(MessageArgKind::Object, kind());
}

std::string MessageArg::ToString() const {
    switch (kind()) {
        case MessageArgKind::None: return {};
        case MessageArgKind::String: return AsString();
        case MessageArgKind::Float: return fmt::format("{}", AsFloat());
        case MessageArgKind::Int: return std::to_string(AsInt());
        case MessageArgKind::Bool: return AsBool() ? "true" : "false";
        case MessageArgKind::Object: {
            Object* o = AsObject();
            return o ? o->name() : "null";
        }
    }
    return {};
}

void MessageTable::AddEntry(std::string name, MessageArgKind kind, Caller caller) {
    entries_.push_back(Entry{std::move(name), kind, std::move(caller)});
}

bool MessageTable::Has(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return true;
    }
    return false;
}

// An exact kind wins wherever it stands; otherwise the first entry of that name without an
// argument is used. With Hit registered for None and for Int, an Int argument picks the second and
// a String argument the first, which is how a method without parameters accepts any argument.
const MessageTable::Entry* MessageTable::Find(std::string_view name, MessageArgKind kind) const {
    const Entry* fallback = nullptr;
    for (const Entry& e : entries_) {
        if (e.name != name) continue;
        if (e.kind == kind) return &e;
        if (e.kind == MessageArgKind::None && !fallback) fallback = &e;
    }
    return fallback;
}

bool MessageTable::Accepts(std::string_view name, MessageArgKind kind) const { return Find(name, kind) != nullptr; }

bool MessageTable::Call(Object& target, std::string_view name, const MessageArg& arg) const {
    const Entry* e = Find(name, arg.kind());
    if (!e) return false;
    e->caller(target, arg);
    return true;
}

// A name registered for several kinds appears once per entry.
std::vector<std::string> MessageTable::names() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.name);
    return out;
}

bool MethodBinding::isValid() const {
    Object* o = target.Get();
    // Checks the name only, so Invoke can still fail on a valid binding if no entry takes the
    // argument's kind.
    return o && o->messages().Has(method);
}

bool MethodBinding::Invoke(const MessageArg& dynamicArgument) const {
    Object* o = target.Get();
    // A missing target is passed over silently, whereas a missing method is logged below.
    if (!o) return false;
    // An argument stored in the binding takes precedence over the one supplied by the caller.
    const MessageArg& arg = argument.empty() ? dynamicArgument : argument;
    if (o->messages().Call(*o, method, arg)) return true;
    Log::Error("Binding calls '{}' on '{}' ({}), which has no such method taking {}", method, o->name(),
               o->typeName(), KindName(arg.kind()));
    return false;
}

}  // namespace Engine
