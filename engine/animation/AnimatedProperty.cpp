/*
 * Keeps one process-wide table from component type and field name to the functions that find and
 * write that field; Add fills it and Find reads it.
 */
#include "engine/animation/AnimatedProperty.h"

#include <map>
#include <utility>

namespace Engine {

namespace {

std::map<std::pair<std::string, std::string>, AnimatedProperty::Entry>& Entries() {
    // Built on first use, so registrations made during static initialization find it ready.
    static std::map<std::pair<std::string, std::string>, AnimatedProperty::Entry> entries;
    return entries;
}

}  // namespace

void AnimatedProperty::Add(const std::string& componentType, const std::string& property, Finder find, Setter set) {
    Entries()[{componentType, property}] = Entry{std::move(find), std::move(set)};
}

const AnimatedProperty::Entry* AnimatedProperty::Find(const std::string& componentType, const std::string& property) {
    auto it = Entries().find({componentType, property});
    return it == Entries().end() ? nullptr : &it->second;
}

}  // namespace Engine
