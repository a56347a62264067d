#pragma once
// Application: process-wide facts and switches, and the pause / focus / quit calls to every behaviour.
#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer = 13, WindowsPlayer = 2, OSXPlayer = 1, Android = 11, IPhonePlayer = 8 };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42
};

class Application {
public:
    // Frames per second the real-time loop aims for; -1 (default) means as fast as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Calls OnApplicationQuit on every live behaviour (and the systems), then the loop stops after this frame.
    static void Quit();
    static bool isQuitting();
    static bool isPlaying() { return true; }

    // Where the preference store and settings live (--data-dir; default ~/.local/share/superhero).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The project's asset folder, where editor commands write what they make (default "Assets"; the designer
    // tools point it at their --out folder).
    static const std::string& dataPath();
    static void SetDataPath(std::string path);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static bool runInBackground();
    static void SetRunInBackground(bool value);

    // The window or app gained / lost focus, was paused / resumed: dispatched to every live behaviour.
    static bool isFocused();
    static void SetFocused(bool focused);
    static bool isPaused();
    static void SetPaused(bool paused);

    // Opens a URL; what it does is up to the services layer (no-op here, logged).
    static void OpenURL(const std::string& url);
    // The services layer's opener: it answers whether the URL was opened (refused ones are neither logged as
    // opened nor announced). Kept across runtime resets; an empty handler restores the plain log.
    static void SetOpenURLHandler(std::function<bool(const std::string&)> handler);
    static Event<const std::string&>& urlOpened();
};

}  // namespace Engine
