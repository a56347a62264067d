#include "engine/services/UrlOpener.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/jobs/BackgroundTask.h"
#include "engine/services/detail/ServiceState.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace Engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

void LaunchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // argv, never a shell: the page's address cannot become a command.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("OpenURL: cannot start {} ({})", program, std::strerror(rc));
        return;
    }
    BackgroundTask::Run([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    });
}

// Control characters of a refused URL are shown escaped: outside text must not forge log lines.
std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool Handle(const std::string& url) {
    std::string reason;
    if (!UrlOpener::IsAllowed(url, &reason)) {
        Log::Warning("OpenURL refused \"{}\": {}", Printable(url), reason);
        return false;
    }
    const bool launch = Detail::WithServiceSettings([](const ServiceSettings& s) { return s.openUrl.launchBrowser; });
    if (StartsWithNoCase(url, "market:")) {
        Log::Info("OpenURL: no store app on this machine for {}", url);
    } else if (launch) {
        LaunchBrowser(url);
    }
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url, std::string* reason) {
    auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return refuse("it holds blanks or control characters");
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "market://")) {
        rest = url.substr(9);
    } else {
        return refuse("only https: pages and market: store links may be opened");
    }
    const auto end = rest.find_first_of("/?#");
    if (rest.substr(0, end).empty()) return refuse("it names no host");
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    Install();
    const bool allowed = IsAllowed(url);
    Application::OpenURL(url);
    return allowed;
}

void UrlOpener::Install() { Application::SetOpenURLHandler(&Handle); }

}  // namespace Engine
