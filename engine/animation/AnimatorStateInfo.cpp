/*
 * Answers name and tag queries by hashing the given text and comparing it with the hashes held in
 * the info, which stores no strings itself.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorControllerParameter.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int h = StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return StringToHash(tag) == tagHash; }

bool AnimatorTransitionInfo::IsName(std::string_view name) const {
    const int h = StringToHash(name);
    // Either spelling matches, the one built from full paths or from short names.
    return h == fullPathHash || h == nameHash;
}

bool AnimatorTransitionInfo::IsUserName(std::string_view name) const { return StringToHash(name) == userNameHash; }

}  // namespace Engine
