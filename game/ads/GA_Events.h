#pragma once
// The second analytics service (progression events): nothing is sent until it is initialised at start-up.

namespace Game::Ads {

class GA_Events {
public:
    static void Initialize() { initialized_ = true; }
    static bool IsInitialized() { return initialized_; }

private:
    static inline bool initialized_ = false;
};

}  // namespace Game::Ads
