#pragma once
// ProgressionAnalytics: the second analytics service, which only records progression (a level or mission
// started, completed or failed, with a score). Its events go into the analytics file as
//
//     {"time":"…","service":"progression","event":"Start:MMission",
//      "params":{"status":"Start","progression":"MMission","score":3}}
//
// Nothing is recorded before Initialize (a warning the first time), nor while analytics collection is off.
// Any thread.
#include <string_view>

namespace Engine {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class ProgressionAnalytics {
public:
    static void Initialize();
    static bool isInitialized();
    // An Undefined status or an empty progression name is refused with a warning.
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression, int score);
};

}  // namespace Engine
