#pragma once
// A test world on a device of a chosen memory size (the service settings outlive the runtime reset, so the
// fixture puts them back), with the quality helpers the quality and benchmark tests share.
#include "game/foundation/BaseProfile.h"

#include "engine/services/Services.h"
#include "tests/support/TestWorld.h"

#include <string>

namespace QualityTesting {

class QualityWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        saved_ = Engine::Services::settings();
        SetMemory(2500);
    }
    void TearDown() override {
        Engine::Services::SetSettings(saved_);
        TestWorld::TearDown();
    }
    void SetMemory(int megabytes) {
        Engine::ServiceSettings s = Engine::Services::settings();
        s.device.systemMemoryMB = megabytes;
        Engine::Services::SetSettings(s);
    }
    static int StoredInt(const std::string& name) {
        return Game::GlobalComponent::BaseProfile::GetValue<int>(name);
    }
    static bool Stored(const std::string& name) { return Game::GlobalComponent::BaseProfile::HasKey(name); }

private:
    Engine::ServiceSettings saved_;
};

}  // namespace QualityTesting
