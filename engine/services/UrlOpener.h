#pragma once
// UrlOpener: what Application::OpenURL does once the services are set up. Only "https:" pages and the store's
// "market:" links open; any other scheme (http, file, javascript, intent, ...), a URL with blanks or control
// characters, or one without a host is refused with a warning and not announced. An allowed URL is logged
// and announced (Application::urlOpened); with openUrl.launchBrowser an https page is also handed to the
// desktop's browser (xdg-open, started without a shell). There is no store app on the desktop: store links
// are only logged.
#include <string>
#include <string_view>

namespace Engine {

class UrlOpener {
public:
    // Whether url may be opened; the reason when not.
    static bool IsAllowed(std::string_view url, std::string* reason = nullptr);
    // Application::OpenURL with the check (true when opened).
    static bool Open(const std::string& url);
    // Makes Application::OpenURL go through the check (Services::Initialize does it).
    static void Install();
};

}  // namespace Engine
