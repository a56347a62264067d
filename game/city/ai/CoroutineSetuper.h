#pragma once
// Holds one restartable mode routine of its owner. A routine is made by a creator; a stopped routine is kept
// and continues later from where it had got to (the creator is told it is resuming, since an engine routine
// cannot be suspended from outside).
#include "engine/core/Routine.h"

#include <functional>
#include <utility>

namespace Engine {
class Behaviour;
}

namespace Vorbek::AI {

class CoroutineSetuper {
public:
    using CoroutineConverter = std::function<Engine::RoutineHandle(Engine::Routine)>;
    using CoroutineAction = std::function<void(Engine::RoutineHandle)>;
    // Makes a fresh routine body; `resumed` is true when it takes up a stopped one.
    class EnumeratorCreater {
    public:
        EnumeratorCreater() = default;
        EnumeratorCreater(const void* owner, int method, std::function<Engine::Routine(bool resumed)> make)
            : owner_(owner), method_(method), make_(std::move(make)) {}
        Engine::Routine operator()(bool resumed) const { return make_(resumed); }
        explicit operator bool() const { return static_cast<bool>(make_); }
        // The same method on the same object.
        friend bool operator==(const EnumeratorCreater& a, const EnumeratorCreater& b) {
            return a.owner_ == b.owner_ && a.method_ == b.method_ && static_cast<bool>(a) == static_cast<bool>(b);
        }

    private:
        const void* owner_ = nullptr;
        int method_ = 0;
        std::function<Engine::Routine(bool)> make_;
    };

    CoroutineSetuper(CoroutineConverter converter, CoroutineAction breaker)
        : Converter(std::move(converter)), Breaker(std::move(breaker)) {}
    // Routines run on the component.
    explicit CoroutineSetuper(Engine::Behaviour& host);

    CoroutineConverter Converter;
    CoroutineAction Breaker;

    // Nothing when that creator's routine runs already; otherwise the old one is dropped, the creator kept and,
    // when asked, its routine started.
    void SetCoroutine(const EnumeratorCreater& creator, bool start);
    void SetCoroutine(Engine::RoutineHandle handle);
    // Forgets creator and body; stops the running routine.
    void Reset();
    // Stops the running routine; the body is kept.
    void Stop();
    // Starts the kept body again when nothing runs.
    void Continue();

    bool IsCurrent(const EnumeratorCreater& creator) const { return _currentCreater == creator; }
    bool IsRunning() const { return _currentCoroutine.isRunning(); }
    Engine::RoutineHandle CurrentCoroutine() const { return _currentCoroutine; }

private:
    EnumeratorCreater _currentCreater;
    // A body has been made for the creator (and may be taken up again).
    bool _currentEnumerator = false;
    Engine::RoutineHandle _currentCoroutine;
};

}  // namespace Vorbek::AI
