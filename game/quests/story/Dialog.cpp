/*
 * Turns dialog records from JSON text into Dialog values and back. Reading goes over the text
 * twice: the first parse serves only to check the tag, the keys and their types and raises at the
 * first mismatch, and then the serializer builds the typed value from the same text. Writing hands
 * the dialog straight to the serializer.
 */
#include "game/quests/story/Dialog.h"

#include "game/foundation/KessaJson.h"
#include "game/foundation/KessaSerializier.h"

#include <fmt/format.h>

namespace Game::DialogSystem {

namespace {

using Node = GlobalComponent::KessaJson::Node;

// The result points into the parsed tree, so it holds only while that tree lives. The where text
// names the owner in the message, as in: replica 2 has no "Actor".
const Node& Member(const Node& object, std::string_view key, Node::Type type, std::string_view where) {
    const Node* value = object.Find(key);
    if (!value) throw DialogFormatError(fmt::format("dialog record: {} has no \"{}\"", where, key));
    if (value->type != type) throw DialogFormatError(fmt::format("dialog record: \"{}\" of {} has the wrong type", key, where));
    return *value;
}

// The shape the typed read relies on; the serializer itself fills what fits and leaves the rest empty, which
// would turn a typo into a silent empty dialog.
void CheckShape(const Node& root) {
    if (!root.IsObject()) throw DialogFormatError("dialog record: the text is not a JSON object");
    // The tag may be absent, but one that is present must be a string equal to TypeTag.
    if (const Node* tag = root.Find("$type"); tag && !(tag->IsString() && tag->text == Dialog::TypeTag)) {
        throw DialogFormatError(fmt::format("dialog record: \"$type\" is not \"{}\"", Dialog::TypeTag));
    }
    Member(root, "DialogName", Node::Type::String, "the record");
    if (const Node* save = root.Find("SaveDialog"); save && save->type != Node::Type::Bool) {
        throw DialogFormatError("dialog record: \"SaveDialog\" of the record has the wrong type");
    }
    // An empty array passes here; Playable tells such a dialog apart later.
    const Node& replics = Member(root, "Replics", Node::Type::Array, "the record");
    for (std::size_t i = 0; i < replics.items.size(); ++i) {
        const Node& replica = replics.items[i];
        const std::string where = fmt::format("replica {}", i);
        if (!replica.IsObject()) throw DialogFormatError(fmt::format("dialog record: {} is not an object", where));
        Member(replica, "Actor", Node::Type::String, where);
        Member(replica, "Replica", Node::Type::String, where);
    }
}

}  // namespace

Dialog Dialog::FromJson(std::string_view jsonText) {
    CheckShape(GlobalComponent::KessaJson::Parse(jsonText));
    return GlobalComponent::KessaSerializier::JSONDeserialize<Dialog>(jsonText);
}

std::string Dialog::ToJson() const { return GlobalComponent::KessaSerializier::JSONSerialize(*this); }

}  // namespace Game::DialogSystem
