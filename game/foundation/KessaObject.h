#pragma once
// A value of any kind the serializer knows, held as "object": what an untyped read rebuilds and what a slot
// declared as object holds (camera configuration maps, object arrays). Scalars, enumeration values, object
// arrays and text-keyed maps are held directly; any other registered kind (records, typed lists and
// dictionaries) is boxed and shared between copies of the KessaObject.
#include "game/foundation/KessaErrors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Game::GlobalComponent {

namespace Kessa {
struct WriteContext;
struct RefCounter;
}  // namespace Kessa

class KessaObject {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int32, Int64, Single, Double, String, Enum, Array, Map, Boxed };

    using Entries = std::vector<std::pair<std::string, KessaObject>>;

    static constexpr std::string_view ObjectArrayTag = "System.Object[]";
    static constexpr std::string_view ObjectMapTag = "System.Collections.Generic.Dictionary<System.String,System.Object>";

    // How a boxed kind is written and recognised; one per registered C++ kind.
    struct BoxOps {
        const std::string& (*tag)();
        void (*writeTagged)(Kessa::WriteContext&, const void*);
        void (*collect)(Kessa::RefCounter&, const void*);
        std::type_index type;
    };

    KessaObject() = default;  // null
    KessaObject(std::nullptr_t) {}
    KessaObject(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
    KessaObject(std::int32_t value) : kind_(Kind::Int32), integer_(value) {}
    KessaObject(std::int64_t value) : kind_(Kind::Int64), integer_(value) {}
    KessaObject(long long value) : kind_(Kind::Int64), integer_(static_cast<std::int64_t>(value)) {}
    KessaObject(float value) : kind_(Kind::Single), real_(value) {}
    KessaObject(double value) : kind_(Kind::Double), real_(value) {}
    KessaObject(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    KessaObject(const char* value) : kind_(Kind::String), text_(value ? value : "") {}
    KessaObject(std::string_view value) : kind_(Kind::String), text_(value) {}

    // An enumeration value: the enumeration's full name, its number and its member name (empty when the number
    // names no member).
    static KessaObject MakeEnum(std::string tag, std::int64_t value, std::string memberName);
    // An object array (every element written with its own tag).
    static KessaObject MakeArray(std::vector<KessaObject> items, std::string tag = std::string(ObjectArrayTag));
    // A text-keyed map in insertion order.
    static KessaObject MakeMap(Entries entries = {}, std::string tag = std::string(ObjectMapTag));
    // A boxed value of a registered kind; see KessaSerializier::Box.
    static KessaObject MakeBoxed(std::shared_ptr<const void> value, const BoxOps* ops);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    // Numbers, flags, text and enumeration values.
    bool IsScalar() const;
    bool IsNumber() const;
    // The full name of the value's kind ("System.Int32", "Game.Shop.Loadout", ...); empty for null.
    std::string tag() const;

    // Typed access; each raises InvalidCastError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;  // Int32, Int64 and Enum
    double AsReal() const;           // Single and Double
    const std::string& AsString() const;
    const std::string& EnumName() const;
    // The enumeration's full name (the same as tag(), without a copy).
    const std::string& EnumTag() const;

    const std::vector<KessaObject>& items() const;
    std::vector<KessaObject>& items();
    const Entries& entries() const;
    Entries& entries();
    // The map entry of that name, or nullptr (also for a value that is not a map).
    const KessaObject* Find(std::string_view name) const;
    KessaObject* Find(std::string_view name);
    // Adds or replaces a map entry, keeping the first position of the name.
    void Set(std::string name, KessaObject value);

    // The boxed value when it is of C++ kind T, else nullptr.
    template <typename T>
    std::shared_ptr<const T> TryGet() const {
        if (kind_ != Kind::Boxed || !ops_ || ops_->type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<const T>(boxed_);
    }
    const BoxOps* boxOps() const { return ops_; }
    const void* boxedPointer() const { return boxed_.get(); }

    // Equality of kinds and values (boxed values compare by identity).
    friend bool operator==(const KessaObject& a, const KessaObject& b);

private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;  // String, enumeration member name
    std::string tag_;   // Enum, Array, Map
    std::vector<KessaObject> items_;
    Entries entries_;
    std::shared_ptr<const void> boxed_;
    const BoxOps* ops_ = nullptr;
};

}  // namespace Game::GlobalComponent
