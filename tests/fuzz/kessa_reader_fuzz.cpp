// libFuzzer target of the profile text reader: any text must give a value, null, or a KessaParseError; never a
// crash, a hang or an unbounded allocation. A value that was read must write back to a text that reads back to
// the same text (the reader and the writer agree).
#include "game/foundation/KessaSerializier.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FuzzKinds {

enum class Mode { Off = 0, On = 1, Auto = 7 };
BOOST_DESCRIBE_ENUM(Mode, Off, On, Auto)

struct Node;
struct Edge {
    std::shared_ptr<Node> Link;
    float Weight = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Edge, (), (Link, Weight))

struct Node {
    int Id = 0;
    std::vector<std::shared_ptr<Edge>> Edges;
};
BOOST_DESCRIBE_STRUCT(Node, (), (Id, Edges))

struct Base {
    std::int64_t Big = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (Big))

struct Record : Base {
    bool Flag = false;
    int Count = 0;
    float Ratio = 0.0f;
    double Precise = 0.0;
    std::string Name;
    Mode Setting = Mode::Off;
    std::vector<int> Numbers;
    std::map<std::string, bool> Flags;
    std::map<int, int> Pairs;
    std::map<Mode, std::string> ByMode;
    std::optional<Engine::Vector3> Where;
    Game::GlobalComponent::KessaObject Anything;
    std::vector<std::shared_ptr<Node>> Graph;
};
BOOST_DESCRIBE_STRUCT(Record, (Base), (Flag, Count, Ratio, Precise, Name, Setting, Numbers, Flags, Pairs, ByMode,
                                        Where, Anything, Graph))

// Breaks the cycles a hostile graph may hold, so the fuzzer's leak check sees only real leaks.
void Unlink(std::vector<std::shared_ptr<Node>>& graph) {
    std::vector<std::shared_ptr<Node>> pending = graph;
    while (!pending.empty()) {
        auto node = pending.back();
        pending.pop_back();
        if (!node) continue;
        for (auto& edge : node->Edges) {
            if (edge && edge->Link) pending.push_back(std::move(edge->Link));
        }
        node->Edges.clear();
    }
}

}  // namespace FuzzKinds

using Game::GlobalComponent::KessaObject;
using Game::GlobalComponent::KessaParseError;
using Game::GlobalComponent::KessaSerializier;

namespace {
// Cyclic graphs are the kind's own business (shared pointers that point back); the harness breaks them so
// that the leak check reports only real leaks. Boxes may sit anywhere inside object arrays and maps.
void UnlinkBoxed(const KessaObject& value) {
    switch (value.kind()) {
        case KessaObject::Kind::Array:
            for (const auto& item : value.items()) UnlinkBoxed(item);
            return;
        case KessaObject::Kind::Map:
            for (const auto& entry : value.entries()) UnlinkBoxed(entry.second);
            return;
        default: break;
    }
    if (auto record = value.TryGet<FuzzKinds::Record>()) {
        auto graph = record->Graph;
        FuzzKinds::Unlink(graph);
        UnlinkBoxed(record->Anything);
    }
    if (auto graph = value.TryGet<std::vector<std::shared_ptr<FuzzKinds::Node>>>()) {
        auto copy = *graph;
        FuzzKinds::Unlink(copy);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        KessaSerializier::RegisterKind<FuzzKinds::Record>();
        KessaSerializier::RegisterKind<FuzzKinds::Mode>();
        KessaSerializier::RegisterKind<std::map<int, int>>();
        KessaSerializier::RegisterKind<std::vector<std::shared_ptr<FuzzKinds::Node>>>();
        return true;
    }();
    (void)registered;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // The first write normalises the input (bytes that are no text become U+FFFD, so keys may merge);
        // from then on writing what was read must give the same text.
        KessaObject value = KessaSerializier::JSONDeserialize(text);
        std::string written = KessaSerializier::JSONSerialize(value);
        KessaObject reread = KessaSerializier::JSONDeserialize(written);
        std::string again = KessaSerializier::JSONSerialize(reread);
        KessaObject third = KessaSerializier::JSONDeserialize(again);
        std::string stable = KessaSerializier::JSONSerialize(third);
        UnlinkBoxed(value);
        UnlinkBoxed(reread);
        UnlinkBoxed(third);
        if (stable != again) __builtin_trap();  // the writer wrote what the reader reads differently

        auto typed = KessaSerializier::JSONDeserialize<FuzzKinds::Record>(text);
        std::string typedText = KessaSerializier::JSONSerialize(typed);
        auto typedAgain = KessaSerializier::JSONDeserialize<FuzzKinds::Record>(typedText);
        std::string typedTextAgain = KessaSerializier::JSONSerialize(typedAgain);
        auto typedThird = KessaSerializier::JSONDeserialize<FuzzKinds::Record>(typedTextAgain);
        std::string typedStable = KessaSerializier::JSONSerialize(typedThird);
        for (auto* record : {&typed, &typedAgain, &typedThird}) {
            FuzzKinds::Unlink(record->Graph);
            UnlinkBoxed(record->Anything);
        }
        if (typedStable != typedTextAgain) __builtin_trap();
    } catch (const KessaParseError&) {
        // Text that is not JSON: the documented error.
    } catch (const Game::GlobalComponent::KessaWriteError&) {
        // A value nested too deep to be written: the documented error (the reader's depth and the writer's agree,
        // but a read value may write one wrapper deeper than it was read).
    }
    return 0;
}
