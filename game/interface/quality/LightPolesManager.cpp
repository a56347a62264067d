/*
 * Logs the name of each listed pole through a parallel job. Awake copies the pole transforms into
 * a native array, and Start schedules the job over it, waits for it and frees the array.
 */
#include "game/interface/quality/LightPolesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace LightPolesJob {

void LightPoleJob::Execute(int index) {
    LightPoleSingle::Data data = LightPolesDataArray[index];
    const Engine::Transform* pole = data.poleTransform.Get();
    Engine::Log::Info("{}{}", LightPolesManager::LogText, pole ? pole->gameObject()->name() : std::string("(none)"));
    LightPolesDataArray[index] = data;
}

void LightPolesManager::Awake() {
    // Cleared memory leaves an empty reference where a pole is missing, which the job logs as
    // "(none)".
    _lightPolesDataArray1 = Engine::NativeArray<LightPoleSingle::Data>(static_cast<int>(poles.size()), Engine::Allocator::TempJob,
                                                                       Engine::NativeArrayOptions::ClearMemory);
    for (int i = 0; i < static_cast<int>(poles.size()); ++i)
        if (LightPoleSingle* pole = poles[static_cast<std::size_t>(i)].Get()) _lightPolesDataArray1[i].poleTransform = pole->transform();
    _job.LightPolesDataArray = _lightPolesDataArray1;
}

void LightPolesManager::Start() {
    if (!_lightPolesDataArray1.IsCreated()) return;
    // Batches of one: each index is handed out on its own.
    Engine::JobHandle handle = Engine::Schedule(_job, _lightPolesDataArray1.Length(), 1);
    // The array may be freed only after every index has run, so the wait must come before Dispose.
    handle.Complete();
    _lightPolesDataArray1.Dispose();
}

}  // namespace LightPolesJob
