#pragma once
// A logging class that logs nothing, except LogMessage onto a text element when one is set (none is).
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace UITemplate {

class Debug123 {
public:
    static inline Engine::Ref<Engine::UI::Text> logText;

    static void Log(std::string_view) {}
    static void InitLog(std::string_view) {}
    template <typename... Args>
    static void LogFormat(std::string_view, const Args&...) {}
    static void LogMessage(std::string_view message) {
        if (Engine::UI::Text* text = logText.Get()) text->SetText(text->text() + "\n" + std::string(message));
    }
};

}  // namespace UITemplate
