/*
 * Maps type names to factories that make behaviour slots; Add fills the map, Has and Create read
 * it.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/animation/AnimationError.h"

#include <map>

namespace Engine {

namespace {

// Built on the first call, so static initialisers in other files can register types whatever order
// they run in.
std::map<std::string, StateMachineBehaviourRegistry::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviourRegistry::Add(const std::string& typeName, Factory factory) {
    // A repeated name replaces the earlier factory.
    Factories()[typeName] = std::move(factory);
}

bool StateMachineBehaviourRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

StateMachineBehaviourSlot StateMachineBehaviourRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) throw AnimationError("unknown state behaviour type '" + typeName + "'");
    return it->second();
}

}  // namespace Engine
