/*
 * Finds places in JSON text for error messages, since the parsed values do not remember where they
 * stood. A JsonPath names a value by keys and indices; LineOf follows it through the raw text with
 * a Scanner, which skips values without building them and counts lines as it goes. LineAndColumn
 * converts a byte offset instead, and FirstName picks a name out of text that may not parse at
 * all.
 */
#include "engine/animation/AnimationJsonSource.h"

#include <cstring>
#include <fmt/format.h>

namespace Engine {

// Returns a longer copy and leaves this path alone, so one prefix can serve many children.
JsonPath JsonPath::Key(std::string name) const {
    JsonPath p = *this;
    p.steps_.push_back(JsonStep::Key(std::move(name)));
    return p;
}

JsonPath JsonPath::Index(std::size_t i) const {
    JsonPath p = *this;
    p.steps_.push_back(JsonStep::Index(i));
    return p;
}

// Joins a path inside a clip to the clip's own place: clips[2] and poses[0].time give
// clips[2].poses[0].time.
JsonPath JsonPath::Then(const JsonPath& tail) const {
    JsonPath p = *this;
    p.steps_.insert(p.steps_.end(), tail.steps_.begin(), tail.steps_.end());
    return p;
}

std::string JsonPath::ToString() const {
    std::string out;
    for (const auto& s : steps_) {
        if (s.isIndex) {
            out += fmt::format("[{}]", s.index);
        } else {
            if (!out.empty()) out += '.';
            out += s.key;
        }
    }
    return out;
}

namespace {

// Walks text that the parser has already accepted; every step is bounded by the text, so text that is
// not JSON after all only ends the walk early.
struct Scanner {
    std::string_view s;
    std::size_t i = 0;
    int line = 1;

    bool AtEnd() const { return i >= s.size(); }

    void Space() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) {
            if (s[i] == '\n') ++line;
            ++i;
        }
    }

    // On failure the cursor has passed the white space but not the character found there.
    bool Take(char c) {
        Space();
        if (AtEnd() || s[i] != c) return false;
        ++i;
        return true;
    }

    // A string at the cursor; its text (escapes of one character decoded) goes to out when given.
    bool String(std::string* out) {
        Space();
        if (AtEnd() || s[i] != '"') return false;
        ++i;
        while (i < s.size()) {
            const char c = s[i++];
            if (c == '"') return true;
            if (c == '\n') ++line;
            // Taking the escaped character together with its backslash keeps \" from ending the
            // string.
            if (c == '\\' && i < s.size()) {
                const char e = s[i++];
                if (!out) continue;
                switch (e) {
                    case 'n': out->push_back('\n'); break;
                    case 't': out->push_back('\t'); break;
                    case 'r': out->push_back('\r'); break;
                    case 'b': out->push_back('\b'); break;
                    case 'f': out->push_back('\f'); break;
                    // Not decoded: one '?' stands for the whole escape and its four digits are
                    // skipped, stopping at the end of the text.
                    case 'u': out->push_back('?'); i += std::min<std::size_t>(4, s.size() - i); break;
                    default: out->push_back(e); break;
                }
                continue;
            }
            if (out) out->push_back(c);
        }
        return false;
    }

    // Moves past one value of any kind; false means that the text ended, was malformed or nested
    // too deeply. The depth limit bounds the recursion.
    bool SkipValue(int depth) {
        Space();
        if (AtEnd() || depth > 256) return false;
        const char c = s[i];
        if (c == '"') return String(nullptr);
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++i;
            Space();
            if (!AtEnd() && s[i] == close) {
                ++i;
                return true;
            }
            for (;;) {
                if (c == '{' && (!String(nullptr) || !Take(':'))) return false;
                if (!SkipValue(depth + 1)) return false;
                Space();
                if (AtEnd()) return false;
                if (s[i] == ',') {
                    ++i;
                    continue;
                }
                if (s[i] == close) {
                    ++i;
                    return true;
                }
                return false;
            }
        }
        // Numbers, true, false and null run up to the next delimiter. An empty run is a failure,
        // so a missing value is not taken for one.
        const std::size_t start = i;
        while (i < s.size() && !std::strchr(",}] \t\r\n", s[i])) ++i;
        return i > start;
    }
};

}  // namespace

namespace AnimationJsonSource {

int LineOf(std::string_view text, const JsonPath& path) {
    Scanner sc{text};
    sc.Space();
    if (sc.AtEnd() || (text[sc.i] != '{' && text[sc.i] != '[')) return 0;
    int found = sc.line;
    for (const JsonStep& step : path.steps()) {
        sc.Space();
        if (sc.AtEnd()) return found;
        found = sc.line;
        const char open = text[sc.i];
        if (step.isIndex ? open != '[' : open != '{') return found;
        ++sc.i;
        sc.Space();
        bool hit = false;
        std::size_t hitAt = 0;
        int hitLine = 0;
        if (!sc.AtEnd() && text[sc.i] != (step.isIndex ? ']' : '}')) {
            for (std::size_t n = 0;; ++n) {
                if (!step.isIndex) {
                    std::string key;
                    if (!sc.String(&key) || !sc.Take(':')) return found;
                    sc.Space();
                    // There is no break here, unlike for an index: when a key occurs twice, the
                    // parser keeps the last value, so the last match is the one to report.
                    if (key == step.key) {
                        hit = true;
                        hitAt = sc.i;
                        hitLine = sc.line;
                    }
                } else {
                    sc.Space();
                    if (n == step.index) {
                        hit = true;
                        hitAt = sc.i;
                        hitLine = sc.line;
                        break;
                    }
                }
                if (!sc.SkipValue(0)) break;
                if (!sc.Take(',')) break;
            }
        }
        if (!hit) return found;
        // The scan may have run on past the match, so the cursor and the line count go back
        // together before the next step.
        sc.i = hitAt;
        sc.line = hitLine;
        found = hitLine;
    }
    return found;
}

void LineAndColumn(std::string_view text, std::size_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

std::string FirstName(std::string_view text) {
    // A plain search rather than a parse, because the text has usually just failed to parse. It
    // takes the first match at whatever depth, and 6 is the length of the key with its quotes.
    const std::size_t key = text.find("\"name\"");
    if (key == std::string_view::npos) return {};
    Scanner sc{text, key + 6};
    if (!sc.Take(':')) return {};
    std::string name;
    if (!sc.String(&name)) return {};
    return name;
}

}  // namespace AnimationJsonSource

}  // namespace Engine
