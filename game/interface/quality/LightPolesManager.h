#pragma once
// The street-light poles of the scene and the one parallel job over them, run once when the scene starts: each
// step reads its pole and logs it; nothing in the world changes. The main thread waits for the job.
#include "game/interface/quality/LightPoleSingle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/jobs/NativeArray.h"
#include "engine/jobs/Parallel.h"

#include <vector>

namespace LightPolesJob {

struct LightPoleJob : Engine::IJobParallelFor {
    Engine::NativeArray<LightPoleSingle::Data> LightPolesDataArray;
    void Execute(int index) override;
};

class LightPolesManager : public Engine::Behaviour {
    ENGINE_COMPONENT(LightPolesManager)
public:
    static constexpr const char* LogText = "error comes or not?  ";

    std::vector<Engine::Ref<LightPoleSingle>> poles;

    void Awake() override;
    void Start() override;

private:
    Engine::NativeArray<LightPoleSingle::Data> _lightPolesDataArray1;
    LightPoleJob _job;
};

}  // namespace LightPolesJob
