/*
 * Reads and edits the table of quality levels and the active index, both of which live in the
 * render system. Setters refuse a bad index, and whenever the active level is chosen or replaced
 * they call ApplyQuality. Readers look the table up on each call, so they see a change at once.
 * The active index has to stay inside the table, because current() uses it unchecked.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/detail/RenderSystem.h"

#include <algorithm>

namespace Engine {
namespace {
Detail::RenderSystem& S() { return Detail::RenderSystem::Get(); }

// Works on its own copy, so the caller's level is untouched. A renderScale of 3 becomes 2, and a
// drawDistance of -5 becomes 0, which means no limit. Name and shadows pass through as they are.
QualityLevel Sanitised(QualityLevel level) {
    level.renderScale = Mathf::Clamp(level.renderScale, 0.25f, 2.0f);
    level.drawDistance = std::max(level.drawDistance, 0.0f);
    level.particleBudget = std::max(level.particleBudget, 0);
    level.pixelLightCount = std::clamp(level.pixelLightCount, 0, 8);
    level.vSyncCount = std::clamp(level.vSyncCount, 0, 4);
    return level;
}
}  // namespace

// The position in the list is the quality index, so reordering entries changes what a stored index
// selects. vSyncCount is not set here and keeps its default of 0.
std::vector<QualityLevel> QualitySettings::DefaultLevels() {
    // Ten slots; the game uses 6..9 as its Low, Mid, High and Ultra.
    auto make = [](const char* name, float scale, float distance, int particles, ShadowQuality shadows, int lights) {
        QualityLevel q;
        q.name = name;
        q.renderScale = scale;
        q.drawDistance = distance;
        q.particleBudget = particles;
        q.shadows = shadows;
        q.pixelLightCount = lights;
        return q;
    };
    return {make("Fastest", 0.5f, 150.0f, 300, ShadowQuality::Disable, 0),
            make("Fast", 0.6f, 200.0f, 500, ShadowQuality::Disable, 1),
            make("Simple", 0.7f, 250.0f, 800, ShadowQuality::HardOnly, 1),
            make("Good", 0.8f, 300.0f, 1200, ShadowQuality::HardOnly, 2),
            make("Beautiful", 0.9f, 400.0f, 2000, ShadowQuality::All, 3),
            make("Fantastic", 1.0f, 0.0f, 3000, ShadowQuality::All, 4),
            make("Low", 0.75f, 150.0f, 600, ShadowQuality::Disable, 1),
            make("Mid", 0.85f, 200.0f, 1500, ShadowQuality::HardOnly, 2),
            make("High", 1.0f, 300.0f, 3000, ShadowQuality::All, 4),
            make("Ultra", 1.0f, 0.0f, 6000, ShadowQuality::All, 8)};
}

int QualitySettings::GetQualityLevel() { return S().qualityIndex; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    auto& s = S();
    // The size is cast to int so that the comparison is signed.
    if (index < 0 || index >= static_cast<int>(s.qualityLevels.size())) {
        Log::Error("Quality level {} does not exist (0..{}); unchanged", index, s.qualityLevels.size() - 1);
        return;
    }
    // ApplyQuality takes no argument, so the index must be stored before it runs.
    s.qualityIndex = index;
    (void)applyExpensiveChanges;  // every setting here is cheap to change
    s.ApplyQuality();
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const auto& q : S().qualityLevels) out.push_back(q.name);
    return out;
}

int QualitySettings::levelCount() { return static_cast<int>(S().qualityLevels.size()); }

const QualityLevel& QualitySettings::current() {
    auto& s = S();
    return s.qualityLevels[static_cast<std::size_t>(s.qualityIndex)];
}

// With ten levels, -3 gives level 0 and 42 gives level 9. The table must not be empty, since
// std::clamp needs a low bound that is not above the high one.
const QualityLevel& QualitySettings::Level(int index) {
    auto& s = S();
    index = std::clamp(index, 0, static_cast<int>(s.qualityLevels.size()) - 1);
    return s.qualityLevels[static_cast<std::size_t>(index)];
}

void QualitySettings::SetLevel(int index, const QualityLevel& level) {
    auto& s = S();
    const int count = static_cast<int>(s.qualityLevels.size());
    // index == count is allowed and appends: with ten levels, 10 adds an eleventh while 11 is
    // refused.
    if (index < 0 || index > count) {
        Log::Error("Quality level slot {} is outside 0..{}; unchanged", index, count);
        return;
    }
    // Appending can move the table in memory, so references obtained earlier from current() or
    // Level() must not be used afterwards.
    if (index == count) s.qualityLevels.push_back(Sanitised(level));
    else s.qualityLevels[static_cast<std::size_t>(index)] = Sanitised(level);
    // Editing another level has no effect until it is selected.
    if (index == s.qualityIndex) s.ApplyQuality();
}

}  // namespace Engine
