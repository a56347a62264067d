#pragma once
// SystemInfo: facts about the device the game adapts to (traffic density by memory, quality by the first-run
// benchmark) and reports (the crash and statistics bridge). Each fact comes from the "device" settings when
// set there, else it is measured on this machine. The screen's size and density are Screen's.
#include <string>

namespace Engine {

class SystemInfo {
public:
    // Megabytes of system memory.
    static int systemMemorySize();
    static int processorCount();
    static std::string processorType();
    // The renderer's name while a window is open ("Null renderer" without one). Main thread.
    static std::string graphicsDeviceName();
    static std::string graphicsDeviceVendor();
    // Megabytes; 0 when unknown.
    static int graphicsMemorySize();
    static int maxTextureSize();
    // Stable for this machine, and never the machine's own id: a hash of it.
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    static std::string operatingSystem();
    static bool supportsImageEffects();
};

}  // namespace Engine
