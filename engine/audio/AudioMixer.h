#pragma once
// AudioMixer and its groups. A source routed to a group (AudioSource::SetOutputAudioMixerGroup) is heard at
// its own volume times the volume of its group and of every group above it; a muted group silences all
// below it. Volumes are linear gains (1 = unchanged); SetVolumeDecibels and exposed parameters speak
// decibels, where -80 dB and below is silence.
//
// A mixer is a data asset (content registers it by name) and owns its groups; Refs to the groups read null
// once the mixer is gone, and sources routed there then play straight to the listener.
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent);

    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // "Master/Music/Radio".
    std::string path() const;

    float volume() const { return volume_; }
    void SetVolume(float linear);  // negative or NaN becomes 0
    float volumeDecibels() const;
    void SetVolumeDecibels(float dB);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    // This group's volume times every parent's; 0 when any of them is muted.
    float effectiveVolume() const;

    std::string_view typeName() const override { return "AudioMixerGroup"; }

private:
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    float volume_ = 1.0f;
    bool mute_ = false;
};

class AudioMixer : public DataAsset {
public:
    explicit AudioMixer(std::string name = "AudioMixer");
    ~AudioMixer() override;

    // The root group, named "Master".
    AudioMixerGroup* master() const { return groups_.front().get(); }
    // A new group under parent (the master when null). Names must be unique in the mixer: a second group of
    // the same name raises Engine::Error.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // Groups whose path contains subPath (case-sensitive), in creation order; "" gives every group.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposed parameters: a name bound to a group's volume in decibels.
    void ExposeVolume(std::string parameter, AudioMixerGroup* group);
    // False when no parameter of that name is exposed.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    // Back to 0 dB.
    bool ClearFloat(std::string_view parameter);

    std::string_view typeName() const override { return "AudioMixer"; }

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    const Exposed* FindExposed(std::string_view parameter) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

}  // namespace Engine
