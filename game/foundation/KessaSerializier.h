#pragma once
// The game's JSON facade: turns a value into compact JSON text with type tags and back. Used by the profile
// store, the camera configurations, the road maps and the dialog records.
//
// Writing: JSONSerialize(value) takes the value's declared kind as object, so the top level always carries
// "$type": a JSON object kind (record, text-keyed dictionary) gets "$type" as its last member, anything else is
// wrapped as {"$content":…,"$type":…}. See KessaKind.h for the kinds and how records name themselves.
//
// Reading: the untyped JSONDeserialize rebuilds only kinds of a closed registry: the scalars, object arrays,
// text-keyed object maps, and the kinds the game itself stores (registered when first written or read typed,
// or with RegisterKind). An unknown "$type", or text without a top-level tag, reads as null: a value that no read accepts.
#include "game/foundation/KessaEngineKinds.h"
#include "game/foundation/KessaKind.h"

#include <string>
#include <string_view>

namespace Game::GlobalComponent {

class KessaSerializier {
public:
    // An empty reference (null optional, shared pointer or KessaObject) gives "null".
    template <typename T>
    static std::string JSONSerialize(const T& value) {
        Kessa::RegisterKind<T>();  // what the game writes, it can read back untyped
        Kessa::WriteContext context;
        if constexpr (Kessa::Kind<T>::mayShare) {
            context.tracking = true;
            Kessa::Collect(context.refs, value);
        }
        context.out.reserve(64);
        Kessa::WriteTagged(context, value);
        return std::move(context.out);
    }

    // Empty text or text that is not JSON raises KessaParseError. A value that parses but cannot be rebuilt
    // reads as null.
    static KessaObject JSONDeserialize(std::string_view text);

    // With a declared kind T: untagged text is read as T; a tag must name T's kind. Text that is not JSON
    // raises KessaParseError; a value that cannot be rebuilt gives T's empty value or a partly filled one.
    template <typename T>
    static T JSONDeserialize(std::string_view text) {
        Kessa::RegisterKind<T>();
        KessaJson::Node root = KessaJson::Parse(text);
        T value{};
        Kessa::ReadContext context;
        if constexpr (std::is_same_v<T, KessaObject>) {
            value = Kessa::ReadUntyped(root, context);
        } else if (!Kessa::ReadValue(root, value, context)) {
            return T{};
        }
        return value;
    }

    // Adds the kind to the registry of untyped reads.
    template <typename T>
    static void RegisterKind() {
        Kessa::RegisterKind<T>();
    }

    // A value as object (scalars, enumeration values and object arrays directly, anything else boxed).
    template <typename T>
    static KessaObject Box(T value) {
        return Kessa::Box(std::move(value));
    }
};

}  // namespace Game::GlobalComponent
