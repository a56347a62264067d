#include "engine/services/detail/SettingsJson.h"

#include <cmath>
#include <cstdlib>

namespace Engine::Detail {
namespace {

struct Frame {
    bool object;
    bool expectKey;
    std::string key;
};

std::string PathOf(const std::vector<Frame>& frames) {
    std::string path;
    for (const Frame& f : frames) {
        if (!f.object || f.key.empty()) continue;
        if (!path.empty()) path += '.';
        path += f.key;
    }
    return path;
}

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Replaces the numbers a double cannot hold by null, noting where they were. Anything that is not JSON is
// left for the parser to report.
std::string MarkOutOfRange(std::string_view text, std::vector<OutOfRangeNumber>& outOfRange) {
    std::string out;
    std::vector<Frame> frames;
    std::size_t copied = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            if (end >= text.size()) break;
            if (!frames.empty() && frames.back().object && frames.back().expectKey) {
                const auto key = nlohmann::json::parse(text.substr(i, end + 1 - i), nullptr, false);
                frames.back().key = key.is_string() ? key.get<std::string>() : std::string();
                frames.back().expectKey = false;
            }
            i = end + 1;
            continue;
        }
        if (c == '{' || c == '[') {
            frames.push_back(Frame{c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !frames.empty()) {
            frames.pop_back();
        } else if (c == ',' && !frames.empty() && frames.back().object) {
            frames.back().expectKey = true;
            frames.back().key.clear();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < text.size() && IsNumberChar(text[end])) ++end;
            const std::string token(text.substr(i, end - i));
            const double value = std::strtod(token.c_str(), nullptr);
            if (std::isinf(value)) {
                outOfRange.push_back({PathOf(frames), token.size() > 40 ? token.substr(0, 37) + "..." : token});
                out.append(text.substr(copied, i - copied));
                out += "null";
                copied = end;
            }
            i = end;
            continue;
        }
        ++i;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

}  // namespace

template <typename Json>
Json ParseSettingsJson(std::string_view text, std::vector<OutOfRangeNumber>& outOfRange) {
    return Json::parse(MarkOutOfRange(text, outOfRange));
}

template nlohmann::json ParseSettingsJson<nlohmann::json>(std::string_view, std::vector<OutOfRangeNumber>&);
template nlohmann::ordered_json ParseSettingsJson<nlohmann::ordered_json>(std::string_view,
                                                                          std::vector<OutOfRangeNumber>&);

const OutOfRangeNumber* FindOutOfRange(const std::vector<OutOfRangeNumber>& outOfRange, std::string_view path) {
    for (const auto& n : outOfRange) {
        const std::string_view p = n.path;
        if (p == path || (p.size() > path.size() && p.substr(0, path.size()) == path && p[path.size()] == '.'))
            return &n;
    }
    return nullptr;
}

std::string ParseErrorText(const char* what) {
    // "[json.exception.parse_error.101] parse error at line 1, ..." -> "parse error at line 1, ..."
    std::string text = what;
    if (auto p = text.find("] "); text.rfind("[json.exception", 0) == 0 && p != std::string::npos) text.erase(0, p + 2);
    return text;
}

}  // namespace Engine::Detail
