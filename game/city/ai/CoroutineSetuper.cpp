/*
 * Starts, stops and resumes one routine at a time through the callbacks Converter and Breaker.
 * SetCoroutine installs a creator, Stop leaves it in place, and Continue asks it for a new routine
 * with resumed set.
 */
#include "game/city/ai/CoroutineSetuper.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Vorbek::AI {

CoroutineSetuper::CoroutineSetuper(Engine::Behaviour& host) {
    Engine::Ref<Engine::Behaviour> ref(&host);
    // The host is looked up through the Ref at each call; if that gives null, starting yields an
    // empty handle and stopping does nothing.
    Converter = [ref](Engine::Routine routine) {
        Engine::Behaviour* b = ref.Get();
        return b ? b->StartRoutine(std::move(routine)) : Engine::RoutineHandle();
    };
    Breaker = [ref](Engine::RoutineHandle handle) {
        if (Engine::Behaviour* b = ref.Get()) b->StopRoutine(handle);
    };
}

void CoroutineSetuper::SetCoroutine(const EnumeratorCreater& creator, bool start) {
    if (creator == _currentCreater && IsRunning()) return;
    Reset();
    _currentCreater = creator;
    // Without start the creator is only remembered, and Continue does nothing until a later call
    // here starts it.
    if (start && creator) {
        _currentEnumerator = true;
        _currentCoroutine = Converter(creator(false));
    }
}

void CoroutineSetuper::SetCoroutine(Engine::RoutineHandle handle) {
    if (handle == _currentCoroutine) return;
    Reset();
    _currentCoroutine = handle;
}

void CoroutineSetuper::Reset() {
    _currentCreater = {};
    _currentEnumerator = false;
    Stop();
}

void CoroutineSetuper::Stop() {
    if (_currentCoroutine && Breaker) Breaker(_currentCoroutine);
    _currentCoroutine = {};
}

void CoroutineSetuper::Continue() {
    if (!_currentEnumerator || !_currentCreater || IsRunning()) return;
    _currentCoroutine = Converter(_currentCreater(true));
}

}  // namespace Vorbek::AI
