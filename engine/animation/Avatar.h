#pragma once
// Which transform of a model plays each humanoid bone, by name (as the model's importer set it up).
#include "engine/animation/HumanBodyBones.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

class Avatar {
public:
    Avatar() = default;
    explicit Avatar(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isHuman() const { return human_; }
    // A humanoid avatar needs every required bone (hips, legs, feet, spine, head, arms, hands).
    bool isValid() const;

    void SetHumanBone(HumanBodyBones bone, std::string transformName);
    const std::string& GetHumanBoneName(int bone) const;

private:
    std::string name_;
    bool human_ = false;
    std::array<std::string, kHumanBoneCount> bones_{};
};

}  // namespace Engine
