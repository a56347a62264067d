#pragma once
// A dialog: a named list of replicas, each a speaker's name and one line. Stored as JSON records
// {"DialogName":…,"SaveDialog":…,"Replics":[{"Actor":…,"Replica":…}…],"$type":"Game.DialogSystem.Dialog"}.
#include "engine/core/Error.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Game::DialogSystem {

// Text that is JSON but not a dialog record (wrong tag, a missing or mistyped key). Text that is not JSON at
// all raises the serializer's KessaParseError.
class DialogFormatError : public Engine::Error {
public:
    using Engine::Error::Error;
};

class Dialog {
public:
    static constexpr std::string_view TypeTag = "Game.DialogSystem.Dialog";

    class DialogReplica {
    public:
        static constexpr std::string_view kessaKindName = "Game.DialogSystem.Dialog+DialogReplica";
        std::string Actor;
        std::string Replica;
    };

    std::string DialogName;
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;

    // Reads one record; raises KessaParseError for text that is not JSON and DialogFormatError for JSON that
    // is not a dialog record (the message names what is wrong).
    static Dialog FromJson(std::string_view jsonText);
    // The record's JSON text, keys in the stored order.
    std::string ToJson() const;
    // A record can play: it has a replica (empty lines are shown as empty and move on).
    bool Playable() const { return !Replics.empty(); }
};
BOOST_DESCRIBE_STRUCT(Dialog::DialogReplica, (), (Actor, Replica))
BOOST_DESCRIBE_STRUCT(Dialog, (), (DialogName, SaveDialog, Replics))

}  // namespace Game::DialogSystem
