/*
 * Reads and writes the quests' two profile values under keys taken from the QwestProfileList
 * enumerators. A stored value that raises an error on reading is replaced by its default, so
 * callers get a usable value. A static installer at the end adds the same enum's names to the
 * progress reset.
 */
#include "game/quests/QwestProfile.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/Hook.h"
#include "game/quests/QwestProfileList.h"

#include <boost/describe/enum_to_string.hpp>

using Game::GlobalComponent::Qwest::QwestProfileList;

using Game::GlobalComponent::BaseProfile;

namespace Game::GlobalComponent::Qwest {

namespace {

// The key is the enumerator's own spelling, so renaming an enumerator would leave the values
// stored under the old name behind.
const char* Key(QwestProfileList value) { return boost::describe::enum_to_string(value, ""); }

}  // namespace

QwestProfile::Status QwestProfile::QwestStatus() {
    try {
        return BaseProfile::ResolveValue(Key(QwestProfileList::QwestStatus), Status{});
    } catch (const Engine::Error& error) {
        // A stored value of another kind: the quests start over rather than the hub failing.
        Engine::Log::Error("QwestProfile: unreadable quest status ({}), starting from none", error.what());
        // Writing the empty map back replaces the unreadable value, so the same error does not
        // return on each later read.
        BaseProfile::StoreValue(Status{}, Key(QwestProfileList::QwestStatus));
        return {};
    }
}

void QwestProfile::SetQwestStatus(const Status& status) { BaseProfile::StoreValue(status, Key(QwestProfileList::QwestStatus)); }

bool QwestProfile::QwestArrow() {
    try {
        return BaseProfile::ResolveValue(Key(QwestProfileList::QwestArrow), true);
    } catch (const Engine::Error&) {
        // The same default as for a value that was never stored, written back for the same reason
        // as the quest status.
        BaseProfile::StoreValue(true, Key(QwestProfileList::QwestArrow));
        return true;
    }
}

void QwestProfile::SetQwestArrow(bool show) { BaseProfile::StoreValue(show, Key(QwestProfileList::QwestArrow)); }

}  // namespace Game::GlobalComponent::Qwest

namespace {
// A progress reset forgets the quests' state and the arrow switch.
const Game::GlobalComponent::HookInstaller resetQwests(BaseProfile::ProgressResetNames,
                                                       [](std::vector<std::string>& names) {
                                                           // The names come from the enum and not from a list
                                                           // kept here, so the reset and the keys above share
                                                           // one source.
                                                           BaseProfile::AppendMemberNames<QwestProfileList>(names);
                                                       });
}  // namespace
