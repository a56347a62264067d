// libFuzzer target of the services.json reader: any text must give settings (the defaults where it is bad),
// never a crash, a hang or an exception. What was read writes back to text that reads back the same.
#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);  // every bad text logs; the fuzzer only wants crashes
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Engine::ServiceSettings read = Engine::ServiceSettings::FromText(text, "fuzz");
    const Engine::ServiceSettings again = Engine::ServiceSettings::FromText(read.ToJsonText(), "fuzz");
    if (!(again == read)) __builtin_trap();  // the writer wrote what the reader reads differently
    return 0;
}
