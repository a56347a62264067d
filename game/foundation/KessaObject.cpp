/*
 * Builds, inspects and compares the dynamically typed value the serializer passes around as
 * "object". The Make functions set the kind together with the fields that kind uses, and the typed
 * accessors check the kind before handing a field out, raising InvalidCastError on a mismatch.
 * Flags, integers and enumeration numbers share integer_, while both real kinds share real_, so
 * kind_ alone decides how a stored field may be read. Map entries stay in a plain vector, which
 * keeps insertion order and makes a lookup a linear scan.
 */
#include "game/foundation/KessaObject.h"

namespace Game::GlobalComponent {

namespace {
[[noreturn]] void WrongKind(const char* asked, const KessaObject& value) {
    // A null value has an empty tag, so it is spelled out; reading an Int32 as a flag gives
    // "KessaObject: not a flag (System.Int32)".
    std::string have = value.IsNull() ? "null" : value.tag();
    throw InvalidCastError(std::string("KessaObject: not ") + asked + " (" + have + ")");
}
}  // namespace

KessaObject KessaObject::MakeEnum(std::string tag, std::int64_t value, std::string memberName) {
    KessaObject object;
    object.kind_ = Kind::Enum;
    object.tag_ = std::move(tag);
    object.integer_ = value;
    // The member name shares text_ with plain strings, but AsString still refuses an enumeration
    // value because it checks the kind.
    object.text_ = std::move(memberName);
    return object;
}

KessaObject KessaObject::MakeArray(std::vector<KessaObject> items, std::string tag) {
    KessaObject object;
    object.kind_ = Kind::Array;
    object.tag_ = std::move(tag);
    object.items_ = std::move(items);
    return object;
}

KessaObject KessaObject::MakeMap(Entries entries, std::string tag) {
    KessaObject object;
    object.kind_ = Kind::Map;
    object.tag_ = std::move(tag);
    object.entries_ = std::move(entries);
    return object;
}

KessaObject KessaObject::MakeBoxed(std::shared_ptr<const void> value, const BoxOps* ops) {
    KessaObject object;
    // Without both a value and its ops the result stays null, so tag(), the writer and the
    // reference collector can use the ops of a Boxed value without checking them.
    if (!value || !ops) return object;
    object.kind_ = Kind::Boxed;
    object.boxed_ = std::move(value);
    object.ops_ = ops;
    return object;
}

bool KessaObject::IsScalar() const {
    switch (kind_) {
        case Kind::Bool:
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Single:
        case Kind::Double:
        case Kind::String:
        case Kind::Enum: return true;
        default: return false;
    }
}

bool KessaObject::IsNumber() const {
    return kind_ == Kind::Int32 || kind_ == Kind::Int64 || kind_ == Kind::Single || kind_ == Kind::Double;
}

// Enumerations, arrays and maps carry their own tag because one kind covers many full names; a
// boxed value asks its ops.
std::string KessaObject::tag() const {
    switch (kind_) {
        case Kind::Null: return {};
        case Kind::Bool: return "System.Boolean";
        case Kind::Int32: return "System.Int32";
        case Kind::Int64: return "System.Int64";
        case Kind::Single: return "System.Single";
        case Kind::Double: return "System.Double";
        case Kind::String: return "System.String";
        case Kind::Enum:
        case Kind::Array:
        case Kind::Map: return tag_;
        case Kind::Boxed: return ops_->tag();
    }
    return {};
}

bool KessaObject::AsBool() const {
    if (kind_ != Kind::Bool) WrongKind("a flag", *this);
    return integer_ != 0;
}

std::int64_t KessaObject::AsInteger() const {
    // A Bool also lives in integer_ but is refused here, so a flag never passes silently as 0 or
    // 1.
    if (kind_ != Kind::Int32 && kind_ != Kind::Int64 && kind_ != Kind::Enum) WrongKind("an integer", *this);
    return integer_;
}

double KessaObject::AsReal() const {
    if (kind_ != Kind::Single && kind_ != Kind::Double) WrongKind("a real number", *this);
    return real_;
}

const std::string& KessaObject::AsString() const {
    if (kind_ != Kind::String) WrongKind("text", *this);
    return text_;
}

const std::string& KessaObject::EnumName() const {
    if (kind_ != Kind::Enum) WrongKind("an enumeration value", *this);
    return text_;
}

const std::string& KessaObject::EnumTag() const {
    if (kind_ != Kind::Enum) WrongKind("an enumeration value", *this);
    return tag_;
}

const std::vector<KessaObject>& KessaObject::items() const {
    if (kind_ != Kind::Array) WrongKind("an object array", *this);
    return items_;
}

std::vector<KessaObject>& KessaObject::items() {
    if (kind_ != Kind::Array) WrongKind("an object array", *this);
    return items_;
}

const KessaObject::Entries& KessaObject::entries() const {
    if (kind_ != Kind::Map) WrongKind("a map", *this);
    return entries_;
}

KessaObject::Entries& KessaObject::entries() {
    if (kind_ != Kind::Map) WrongKind("a map", *this);
    return entries_;
}

const KessaObject* KessaObject::Find(std::string_view name) const {
    // A value that is not a map answers nullptr instead of raising, so lookups can be chained on
    // values of unknown kind.
    if (kind_ != Kind::Map) return nullptr;
    for (const auto& [key, value] : entries_) {
        if (key == name) return &value;
    }
    return nullptr;
}

KessaObject* KessaObject::Find(std::string_view name) {
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<KessaObject*>(static_cast<const KessaObject*>(this)->Find(name));
}

void KessaObject::Set(std::string name, KessaObject value) {
    if (kind_ != Kind::Map) WrongKind("a map", *this);
    // Replacing in place keeps the order: setting a to 3 in {a:1, b:2} gives {a:3, b:2}. A new
    // name is appended, which may move the entries and invalidate pointers obtained from Find.
    if (KessaObject* existing = Find(name)) {
        *existing = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(name), std::move(value));
}

bool operator==(const KessaObject& a, const KessaObject& b) {
    // Kinds are compared strictly, so Int32 5 and Int64 5 differ.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case KessaObject::Kind::Null: return true;
        case KessaObject::Kind::Bool:
        case KessaObject::Kind::Int32:
        case KessaObject::Kind::Int64: return a.integer_ == b.integer_;
        case KessaObject::Kind::Single:
        case KessaObject::Kind::Double: return a.real_ == b.real_;
        case KessaObject::Kind::String: return a.text_ == b.text_;
        // The member name is left out: tag and number already identify the enumeration value.
        case KessaObject::Kind::Enum: return a.tag_ == b.tag_ && a.integer_ == b.integer_;
        case KessaObject::Kind::Array: return a.tag_ == b.tag_ && a.items_ == b.items_;
        // Entries compare as a sequence, so two maps with the same pairs in a different order are
        // unequal.
        case KessaObject::Kind::Map: return a.tag_ == b.tag_ && a.entries_ == b.entries_;
        case KessaObject::Kind::Boxed: return a.boxed_ == b.boxed_;
    }
    return false;
}

}  // namespace Game::GlobalComponent
