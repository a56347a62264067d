#include "engine/core/Log.h"

int main() {
    Engine::Log::Info("superhero: nothing to run yet");
    return 0;
}
