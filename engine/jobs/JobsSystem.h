#pragma once
// Internal to engine/jobs: the engine system that drains the main-thread queue once per frame.
#include "engine/core/EngineSystem.h"

namespace Engine::Detail {

class JobsSystem final : public EngineSystem {
public:
    int order() const override { return -1000; }
    void BeforeUpdate() override;
};

}  // namespace Engine::Detail
