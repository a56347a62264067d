// The locomotion clips ship as text written by their authoring tool; the shipped text must be what the tool
// writes now, so a change to the tool is a change to the clips. On a difference the fresh text is written
// next to the test (regenerated/...) to copy over the resource.
#include "content/animation/HumanoidClips.h"
#include "content/animation/LocomotionAuthoring.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Content::Animation::HumanoidClips;
using Content::Animation::LocomotionAuthoring;

class LocomotionText : public Engine::Testing::TestWorld {};

TEST_F(LocomotionText, ShippedClipsAreWhatTheAuthoringToolWrites) {
    for (const std::string& name : HumanoidClips::LocomotionSet()) {
        SCOPED_TRACE(name);
        const std::string fresh = LocomotionAuthoring::ClipText(name);
        const auto shipped = Engine::Resources::TryLoadText(name);
        if (shipped && *shipped == fresh) continue;
        const std::filesystem::path out = std::filesystem::current_path() / "regenerated" / (name + ".json");
        std::filesystem::create_directories(out.parent_path());
        std::ofstream(out, std::ios::binary) << fresh;
        ADD_FAILURE() << "content/resources/" << name << ".json is not what the authoring tool writes; the fresh text is in "
                      << out.string();
    }
}

}  // namespace
