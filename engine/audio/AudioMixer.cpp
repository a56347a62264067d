/*
 * Keeps a tree of named volume groups and works out the gain of a sound routed to one of them.
 * Each group stores a linear gain and a mute flag; decibels are converted on the way in and out.
 * The mixer owns the groups in creation order, root first, and children hold plain pointers to
 * their parents. Exposed parameters are names that lead to a group, so setting one changes that
 * group's gain directly.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kSilenceDb = -80.0f;

// The gain is 10^(dB/20): -20 dB gives 0.1 and 0 dB gives 1. NaN counts as silence.
float DbToLinear(float dB) {
    if (std::isnan(dB) || dB <= kSilenceDb) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

// A gain of 0.5 gives about -6.02 dB; 0.00001 would be -100 dB and is raised to the -80 floor.
float LinearToDb(float v) {
    if (v <= 0.0f) return kSilenceDb;
    return std::max(kSilenceDb, 20.0f * std::log10(v));
}

}  // namespace

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent)
    : Object(std::move(name)), mixer_(mixer), parent_(parent) {}

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name() : name(); }

void AudioMixerGroup::SetVolume(float linear) { volume_ = (std::isnan(linear) || linear < 0.0f) ? 0.0f : linear; }

float AudioMixerGroup::volumeDecibels() const { return LinearToDb(volume_); }

void AudioMixerGroup::SetVolumeDecibels(float dB) { volume_ = DbToLinear(dB); }

float AudioMixerGroup::effectiveVolume() const {
    float v = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) {
        if (g->mute_) return 0.0f;
        v *= g->volume_;
    }
    return v;
}

AudioMixer::AudioMixer(std::string name) : DataAsset(std::move(name)) {
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", this, nullptr));
}

AudioMixer::~AudioMixer() {
    // Children first, so no group outlives its parent.
    while (!groups_.empty()) groups_.pop_back();
}

// The root's name is taken too. A parent exists before its children, so groups_ lists it first,
// and the destructor's back-to-front order depends on that. Growing the vector leaves earlier
// group pointers valid, as each group has its own allocation.
AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (FindGroup(name)) throw Error("AudioMixer \"" + this->name() + "\" already has a group \"" + name + "\"");
    if (parent && parent->audioMixer() != this) {
        throw Error("AudioMixer \"" + this->name() + "\": the parent of group \"" + name +
                    "\" belongs to another mixer");
    }
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), this, parent ? parent : master()));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_) {
        if (g->path().find(subPath) != std::string::npos) out.push_back(g.get());
    }
    return out;
}

// Exposing a name again moves it to the new group instead of adding a second entry.
void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
    if (!group || group->audioMixer() != this) {
        throw Error("AudioMixer \"" + name() + "\": parameter \"" + parameter + "\" needs a group of this mixer");
    }
    for (Exposed& e : exposed_) {
        if (e.name == parameter) {
            e.group = group;
            return;
        }
    }
    exposed_.push_back(Exposed{std::move(parameter), group});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& e : exposed_) {
        if (e.name == parameter) return &e;
    }
    return nullptr;
}

// The gain is stored, not the decibels, so after setting -100 GetFloat returns -80.
bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    e->group->SetVolumeDecibels(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    value = e->group->volumeDecibels();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0.0f); }

}  // namespace Engine
