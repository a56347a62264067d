/*
 * Converts a road graph to JSON text and back. The writer first counts how often each point is
 * met, then writes points nested inside the links that reach them first, with later meetings as
 * references by id. The reader walks the text once with a single cursor, creating points as their
 * objects open and setting references aside; when the text has been read to its end, it connects
 * them. Both directions keep their own stacks, so deeply nested links do not use up the call
 * stack. Problems in the text surface as RoadMapError with a position, and points that break the
 * format's limits stop the writer before it produces output.
 */
#include "game/city/traffic/RoadMapSerializer.h"

#include "game/foundation/KessaJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace Game::Traffic {

using Game::GlobalComponent::KessaJson;

// The base class is initialised first, so the message is built from file and reason before they
// are moved into the members. A message has the form "name:3:14: reason", with line before column.
RoadMapError::RoadMapError(std::string file, std::size_t line, std::size_t column, std::size_t offset,
                           std::string reason)
    : Engine::Error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason),
      file_(std::move(file)),
      line_(line),
      column_(column),
      offset_(offset),
      reason_(std::move(reason)) {}

// ---- writer -----------------------------------------------------------------------------------------------------

namespace {

void WriteVector(std::string& out, const Engine::Vector3& v) {
    out += "{\"x\":";
    KessaJson::WriteSingle(out, v.x);
    out += ",\"y\":";
    KessaJson::WriteSingle(out, v.y);
    out += ",\"z\":";
    KessaJson::WriteSingle(out, v.z);
    out += '}';
}

// The id is written as a quoted string, which is the form the reader insists on.
void WriteReference(std::string& out, int id) {
    out += "{\"$ref\":\"";
    KessaJson::WriteInt(out, id);
    out += "\"}";
}

// Written after the link's target, which may be a whole nested point; the opening of the link
// object is written by the main loop.
void WriteLinkTail(std::string& out, const RoadLink& link) {
    out += ",\"SpacerLineWidth\":";
    KessaJson::WriteSingle(out, link.SpacerLineWidth);
    out += ",\"IsDebug\":";
    KessaJson::WriteBool(out, link.IsDebug);
    out += '}';
}

// Starts by closing the RoadLinks array that openPoint left open, so it may run just once per
// point, after its last slot.
void WritePointTail(std::string& out, const RoadPoint& point) {
    out += "],\"LineCount\":";
    KessaJson::WriteInt(out, point.LineCount);
    out += ",\"SpeedLimit\":";
    KessaJson::WriteSingle(out, point.SpeedLimit);
    out += '}';
}

// What the reader refuses is never written: the map could not be read back.
void CheckWritable(const RoadPoint& point) {
    if (point.LineCount < 1 || point.LineCount > RoadMapSerializer::MaxLineCount)
        throw Engine::Error("road map: a point has " + std::to_string(point.LineCount) + " lanes (1 to " +
                            std::to_string(RoadMapSerializer::MaxLineCount) + " may be written)");
    // isfinite also catches NaN, which a comparison with zero would let through. The largest
    // float, standing for no limit, is finite and passes.
    if (!std::isfinite(point.SpeedLimit) || point.SpeedLimit < 0)
        throw Engine::Error("road map: a point's speed limit is negative, infinite or not a number");
}

}  // namespace

// Take A and B linked both ways and the array [A, B]. A opens with id 0, its link takes 1, and B
// opens inside that link with id 2. B's link takes 3 and refers to "0"; the second array entry
// becomes a reference to "2".
std::string RoadMapSerializer::Write(const std::vector<RoadPoint*>& points) {
    // First pass: how often each point is met (array entries, then the links of every point written). A point
    // met more than once is referred to and carries "$id".
    struct Seen {
        std::uint32_t meetings = 0;
        int id = -1;  // given when the second pass writes it
    };
    std::unordered_map<const RoadPoint*, Seen> seen;
    seen.reserve(points.size() * 2);
    std::vector<const RoadPoint*> pending;
    for (const RoadPoint* entry : points) {
        if (!entry) throw Engine::Error("road map: the point array holds an empty entry");
        // An entry met before has already been queued with its links, so it is counted again but
        // not walked again.
        if (++seen[entry].meetings > 1) continue;
        pending.push_back(entry);
        while (!pending.empty()) {
            const RoadPoint* point = pending.back();
            pending.pop_back();
            // A point is queued at its first meeting alone, so it is checked once, and a refusal
            // comes before any text exists.
            CheckWritable(*point);
            for (const auto& slot : point->RoadLinks) {
                // Empty slots and links without a target count no meeting; the second pass writes
                // them as null.
                if (!slot || !slot->Link) continue;
                if (++seen[slot->Link].meetings == 1) pending.push_back(slot->Link);
            }
        }
    }

    // Second pass: the text, depth first along the links, on an explicit stack.
    int nextId = 0;
    std::string out;
    out.reserve(64 + seen.size() * 200);

    struct Frame {
        const RoadPoint* point;
        std::size_t next;  // next link slot to write
    };
    std::vector<Frame> frames;
    // The id of a point already written, or -1.
    auto writtenId = [&](const RoadPoint* point) { return seen.find(point)->second.id; };
    // Starts a point and pushes its frame. The id is set before any link is written, so a cycle
    // that returns to this point finds the id and writes a reference instead of nesting forever.
    auto openPoint = [&](const RoadPoint* point) {
        Seen& entry = seen.find(point)->second;
        entry.id = nextId++;
        out += '{';
        // A point met once still uses up a number but does not show it, since nothing refers to
        // it.
        if (entry.meetings > 1) {
            out += "\"$id\":\"";
            KessaJson::WriteInt(out, entry.id);
            out += "\",";
        }
        out += "\"Point\":";
        WriteVector(out, point->Point);
        out += ",\"RoadLinks\":[";
        frames.push_back({point, 0});
    };

    out += "{\"$content\":[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) out += ',';
        // True for a point listed twice and also for one already written inside an earlier entry's
        // links.
        if (const int id = writtenId(points[i]); id >= 0) {
            WriteReference(out, id);
            continue;
        }
        openPoint(points[i]);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const RoadPoint& point = *frame.point;
            if (frame.next == point.RoadLinks.size()) {
                WritePointTail(out, point);
                frames.pop_back();
                // The finished point was the target of the parent's current link, whose object is
                // still open. That link is closed here and the parent moves to its next slot; a
                // top-level entry has no parent to finish.
                if (!frames.empty()) {
                    Frame& parent = frames.back();
                    // parent.next still names the link that was being written, because the main
                    // loop leaves it unchanged when it descends.
                    WriteLinkTail(out, *parent.point->RoadLinks[parent.next]);
                    ++parent.next;
                }
                continue;
            }
            if (frame.next > 0) out += ',';
            const auto& slot = point.RoadLinks[frame.next];
            // An empty slot is kept as null so that the links after it have the same indexes when
            // read back.
            if (!slot) {
                out += "null";
                ++frame.next;
                continue;
            }
            ++nextId;  // the link object takes a number too
            out += "{\"Link\":";
            const RoadPoint* target = slot->Link;
            if (!target) {
                out += "null";
            } else if (const int id = writtenId(target); id >= 0) {
                WriteReference(out, id);
            } else {
                // Opening a point pushes a frame and may move the stack's storage. The link's tail
                // and the step to the next slot are left to the moment the nested point is
                // finished.
                openPoint(target);  // `frame` is not used after this
                continue;
            }
            WriteLinkTail(out, *slot);
            ++frame.next;
        }
    }
    // The type comes last in the text; the reader accepts the two top-level members in either
    // order.
    out += "],\"$type\":";
    KessaJson::WriteString(out, TypeTag);
    out += '}';
    return out;
}

// ---- reader -----------------------------------------------------------------------------------------------------

namespace {

constexpr double kFloatMax = std::numeric_limits<float>::max();
// Doubles below FLT_MAX + half its spacing round to FLT_MAX rather than to infinity.
constexpr double kFloatRoundLimit = 3.4028235677973366e38;

// A parser meant for one run: Run moves the finished graph out, and the ids and pending references
// are not reset. Methods share the cursor p_ and move it past what they consume, so the order of
// calls follows the order of the text.
class Reader {
public:
    Reader(std::string_view text, std::string_view file) : t_(text), file_(file) {}

    RoadGraph Run() {
        ids_.reserve(t_.size() / 128);
        SkipSpace();
        if (p_ >= t_.size()) Fail(p_, "empty text");
        if (t_[p_] != '{') Fail(p_, "not a road-point array: the text is not a JSON object");
        ++p_;
        bool first = true;
        bool haveType = false;
        bool haveContent = false;
        // Members may come in any order and unknown ones are skipped, so whether both required
        // members exist can be judged after the loop, not during it.
        while (More(first, '}')) {
            const std::size_t keyAt = KeyStart();
            ReadKey(key_);
            if (key_ == "$type") {
                if (haveType) Fail(keyAt, "\"$type\" given twice");
                haveType = true;
                // The position is taken before the string is read, because the message should
                // point at the start of the value.
                const std::size_t valueAt = ValueStart();
                if (Peek() != '"') Fail(valueAt, "not a road-point array: \"$type\" is not a string");
                ReadString(scratch_);
                if (scratch_ != RoadMapSerializer::TypeTag)
                    Fail(valueAt, "not a road-point array: \"$type\" is \"" + scratch_ + "\"");
            } else if (key_ == "$content") {
                if (haveContent) Fail(keyAt, "\"$content\" given twice");
                haveContent = true;
                ReadContent();
            } else {
                SkipValue();
            }
        }
        SkipSpace();
        if (p_ != t_.size()) Fail(p_, "unexpected text after the road map");
        if (!haveType) Fail(0, "not a road-point array: no \"$type\"");
        if (!haveContent) Fail(0, "no \"$content\" array");
        // References are connected after the complete text has been accepted, when the table of
        // ids is full.
        Resolve();
        // The move is spelled out because graph_ is a member and RoadGraph cannot be copied.
        // Moving keeps the addresses of the points, so their links remain valid.
        return std::move(graph_);
    }

private:
    // What an id stands for. The start of the object is kept so that Resolve can refuse a
    // reference placed before the definition.
    struct IdEntry {
        RoadPoint* point;   // nullptr: the id of a link
        std::size_t begin;  // where its object begins
    };
    // A reference waiting for its target. It remembers a slot by index rather than by address,
    // because the vectors holding the slots may still grow while the text is read.
    struct PendingRef {
        RoadPoint* owner;  // nullptr: an entry of the top-level array
        std::size_t slot;  // link slot of owner, or array index
        std::string id;
        std::size_t at;
    };
    // Which bracket a frame is inside: the point's object, its RoadLinks array, or one link object
    // within that array.
    enum class At : std::uint8_t { Point, Links, Link };
    // One frame covers a point and the link of it being read. The flag first belongs to the
    // innermost open bracket, so it is set to true on entering a level and to false on returning
    // to the outer one.
    struct Frame {
        RoadPoint* point;
        std::size_t begin;
        At at;
        bool first;
        std::uint8_t pointKeys;  // keys of the point already read
        std::uint8_t linkKeys;   // keys of the current link already read
    };
    // Each key owns one bit, so a byte records which keys an object has already given and CheckKey
    // can refuse repeats.
    enum PointKey : std::uint8_t { KeyId = 1, KeyPoint = 2, KeyLinks = 4, KeyLineCount = 8, KeySpeedLimit = 16 };
    enum LinkKey : std::uint8_t { KeyLink = 1, KeySpacer = 2, KeyIsDebug = 4, KeyLinkId = 8 };

    [[noreturn]] void Fail(std::size_t at, const std::string& reason) const {
        if (at > t_.size()) at = t_.size();
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (t_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        throw RoadMapError(std::string(file_), line, at - lineStart + 1, at, reason);
    }

    void SkipSpace() {
        while (p_ < t_.size()) {
            const char c = t_[p_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++p_;
        }
    }
    // Skips white space and looks at the next character without consuming it. End of text fails
    // here, so after a call p_ is a valid index.
    char Peek() {
        SkipSpace();
        if (p_ >= t_.size()) Fail(p_, "unexpected end of text");
        return t_[p_];
    }
    std::size_t KeyStart() {
        SkipSpace();
        return p_;
    }
    std::size_t ValueStart() {
        SkipSpace();
        return p_;
    }

    // Before the first member of an object (element of an array) `first` is true. True when another member
    // follows; consumes the separator or the closing bracket.
    bool More(bool& first, char close) {
        // After a comma it returns true without looking further, so a trailing comma is refused by
        // the caller, which then finds a closing bracket where a key or value should be.
        const char c = Peek();
        if (first) {
            first = false;
            if (c == close) {
                ++p_;
                return false;
            }
            return true;
        }
        if (c == ',') {
            ++p_;
            return true;
        }
        if (c == close) {
            ++p_;
            return false;
        }
        Fail(p_, close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
    }

    // Leaves the cursor just after the colon; white space before the value is left to whoever
    // reads it.
    void ReadKey(std::string& key) {
        if (Peek() != '"') Fail(p_, "expected a member name");
        ReadString(key);
        if (Peek() != ':') Fail(p_, "expected ':'");
        ++p_;
    }

    // Each digit shifts the value by four bits, so "00e9" becomes 14 * 16 + 9 = 233. Errors point
    // at the backslash rather than at the bad digit.
    std::uint32_t ReadHex4(std::size_t escapeAt) {
        if (t_.size() - p_ < 4) Fail(escapeAt, "unterminated \\u escape");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = t_[p_++];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else Fail(escapeAt, "invalid \\u escape");
        }
        return value;
    }

    // At '"'.
    void ReadString(std::string& out) {
        // Replaces the contents of out and leaves the cursor after the closing quote. Stretches
        // without escapes are appended in one piece.
        const std::size_t begin = p_;
        ++p_;
        out.clear();
        for (;;) {
            const std::size_t runStart = p_;
            while (p_ < t_.size() && t_[p_] != '"' && t_[p_] != '\\') ++p_;
            out.append(t_.data() + runStart, p_ - runStart);
            if (p_ >= t_.size()) Fail(begin, "unterminated string");
            if (t_[p_] == '"') {
                ++p_;
                return;
            }
            const std::size_t escapeAt = p_++;
            if (p_ >= t_.size()) Fail(begin, "unterminated string");
            const char e = t_[p_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                // Standard JSON has no escapes \a and \0; this reader takes them as the bell and
                // the zero character.
                case 'a': out += '\a'; break;
                case '0': out += '\0'; break;
                case 'u': {
                    std::uint32_t cp = ReadHex4(escapeAt);
                    // Characters above U+FFFF are written as two escapes. For D83D and DE00 the
                    // sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The six remaining
                    // characters are the backslash, the u and four digits of the second escape.
                    if (cp >= 0xD800 && cp <= 0xDBFF && t_.size() - p_ >= 6 && t_[p_] == '\\' && t_[p_ + 1] == 'u') {
                        const std::size_t save = p_;
                        p_ += 2;
                        const std::uint32_t low = ReadHex4(escapeAt);
                        if (low >= 0xDC00 && low <= 0xDFFF) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        else p_ = save;
                    }
                    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate
                    KessaJson::AppendUtf8(out, cp);
                    break;
                }
                default: Fail(escapeAt, "invalid escape in a string");
            }
        }
    }

    void ReadLiteral(std::string_view word) {
        // Compares just the length of the word. Letters directly after it are left in place and
        // make the next separator check fail.
        if (t_.substr(p_, word.size()) != word) Fail(p_, "invalid literal");
        p_ += word.size();
    }

    // A JSON number, or one of the words Infinity, -Infinity and NaN the profile writer uses.
    double ReadNumber(std::string_view name) {
        const std::size_t at = ValueStart();
        const std::string_view rest = t_.substr(p_);
        // These words get through in members that are skipped; ReadFloat turns all three down for
        // the members that are kept.
        if (rest.starts_with("NaN")) {
            p_ += 3;
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (rest.starts_with("Infinity")) {
            p_ += 8;
            return std::numeric_limits<double>::infinity();
        }
        if (rest.starts_with("-Infinity")) {
            p_ += 9;
            return -std::numeric_limits<double>::infinity();
        }
        std::size_t end = p_;
        // Collects characters that can occur in a number without checking their order; from_chars
        // decides whether they form one.
        while (end < t_.size()) {
            const char c = t_[end];
            if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') ++end;
            else break;
        }
        if (end == p_) Fail(at, "expected a number for \"" + std::string(name) + "\"");
        double value = 0.0;
        const auto result = std::from_chars(t_.data() + p_, t_.data() + end, value);
        if (result.ec == std::errc::result_out_of_range) Fail(at, "\"" + std::string(name) + "\" is out of range");
        // The end pointer must be reached: for "1-2" the conversion stops after the 1, and the
        // leftover makes it invalid.
        if (result.ec != std::errc() || result.ptr != t_.data() + end)
            Fail(at, "invalid number for \"" + std::string(name) + "\"");
        p_ = end;
        return value;
    }

    // A finite float.
    float ReadFloat(std::string_view name) {
        const std::size_t at = ValueStart();
        const double value = ReadNumber(name);
        if (std::isnan(value)) Fail(at, "\"" + std::string(name) + "\" is not a number");
        const double magnitude = std::fabs(value);
        if (std::isinf(value) || magnitude >= kFloatRoundLimit) Fail(at, "\"" + std::string(name) + "\" is out of range");
        // Rounds to the largest float by hand instead of casting a value beyond it. The usual
        // short spelling 3.4028235e38 lies slightly above that float, so the value for no limit
        // depends on this line.
        if (magnitude > kFloatMax) return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        return static_cast<float>(value);
    }

    int ReadInt(std::string_view name) {
        const std::size_t at = ValueStart();
        std::size_t end = p_;
        if (end < t_.size() && t_[end] == '-') ++end;
        while (end < t_.size() && t_[end] >= '0' && t_[end] <= '9') ++end;
        // Checked before converting so that "2.0" or "2e0" gets the message about whole numbers.
        if (end < t_.size() && (t_[end] == '.' || t_[end] == 'e' || t_[end] == 'E'))
            Fail(at, "\"" + std::string(name) + "\" must be a whole number");
        int value = 0;
        const auto result = std::from_chars(t_.data() + p_, t_.data() + end, value);
        if (result.ec == std::errc::result_out_of_range) Fail(at, "\"" + std::string(name) + "\" is out of range");
        // Also covers the case of no digits at all, as with a string or a lone minus sign, since
        // from_chars then reports an error.
        if (result.ec != std::errc() || result.ptr != t_.data() + end)
            Fail(at, "expected a whole number for \"" + std::string(name) + "\"");
        p_ = end;
        return value;
    }

    // Lanes per direction: the route choice draws from 1 to LineCount + 1, and the lane geometry multiplies by it.
    int ReadLineCount() {
        const std::size_t at = ValueStart();
        const int lanes = ReadInt("LineCount");
        // Both ends are allowed, matching the range CheckWritable accepts.
        if (lanes < 1 || lanes > RoadMapSerializer::MaxLineCount)
            Fail(at, "\"LineCount\" must be from 1 to " + std::to_string(RoadMapSerializer::MaxLineCount) + ", not " +
                         std::to_string(lanes));
        return lanes;
    }

    // km/h; the largest float (as the baking writes it) means no limit.
    float ReadSpeedLimit() {
        const std::size_t at = ValueStart();
        const float limit = ReadFloat("SpeedLimit");
        if (limit < 0) Fail(at, "\"SpeedLimit\" must not be negative");
        return limit;
    }

    bool ReadBool(std::string_view name) {
        const char c = Peek();
        if (c == 't') {
            ReadLiteral("true");
            return true;
        }
        if (c == 'f') {
            ReadLiteral("false");
            return false;
        }
        Fail(p_, "\"" + std::string(name) + "\" must be true or false");
    }

    void ReadVector(Engine::Vector3& out) {
        if (Peek() != '{') Fail(p_, "\"Point\" must be an object with \"x\", \"y\" and \"z\"");
        ++p_;
        bool first = true;
        // One bit per component, so a repeated one is refused. A component that is missing raises
        // no error and leaves its field in out unchanged.
        std::uint8_t seen = 0;
        while (More(first, '}')) {
            const std::size_t keyAt = KeyStart();
            ReadKey(scratch_);
            float* component = nullptr;
            std::uint8_t bit = 0;
            if (scratch_ == "x") component = &out.x, bit = 1;
            else if (scratch_ == "y") component = &out.y, bit = 2;
            else if (scratch_ == "z") component = &out.z, bit = 4;
            // An unknown member is stepped over. SkipValue overwrites scratch_, which is harmless
            // here because the key is not needed afterwards.
            if (!component) {
                SkipValue();
                continue;
            }
            if (seen & bit) Fail(keyAt, "\"" + scratch_ + "\" given twice");
            seen |= bit;
            const std::string name = "Point." + scratch_;
            *component = ReadFloat(name);
        }
    }

    // Any JSON value, on an explicit stack.
    void SkipValue() {
        // Each stack entry holds the closing bracket awaited and the flag More needs. For
        // {"a":[1,2]} the brace is pushed and the key read, the bracket is pushed, 1 and 2 pass
        // through the outer loop, and then both entries are popped. Skipped text must still be
        // well formed.
        skipStack_.clear();
        for (;;) {
            const char c = Peek();
            if (c == '{' || c == '[') {
                ++p_;
                skipStack_.push_back({c == '{' ? '}' : ']', true});
            } else if (c == '"') {
                ReadString(scratch_);
            } else if (c == 't') {
                ReadLiteral("true");
            } else if (c == 'f') {
                ReadLiteral("false");
            } else if (c == 'n') {
                ReadLiteral("null");
            } else if (c == '-' || c == 'N' || c == 'I' || (c >= '0' && c <= '9')) {
                ReadNumber("value");
            } else {
                Fail(p_, "unexpected character");
            }
            // Runs after each value and after each opening bracket. It closes every container that
            // ends at this point, then either returns with the stack empty or stops where the next
            // value begins.
            for (;;) {
                if (skipStack_.empty()) return;
                auto& top = skipStack_.back();
                if (!More(top.second, top.first)) {
                    skipStack_.pop_back();
                    continue;
                }
                // Inside an object the key has to be consumed here, because the outer loop expects
                // a value.
                if (top.first == '}') ReadKey(scratch_);
                break;
            }
        }
    }

    // At '{': whether the object's first member is "$ref".
    bool PeekIsReference() {
        // Restores the cursor, so the caller reads the object from its brace again. The contents
        // of scratch_ are lost.
        const std::size_t save = p_;
        ++p_;
        SkipSpace();
        bool reference = false;
        if (p_ < t_.size() && t_[p_] == '"') {
            ReadString(scratch_);
            reference = scratch_ == "$ref";
        }
        p_ = save;
        return reference;
    }

    // At '{' of {"$ref":"<id>"}.
    void ReadReference(RoadPoint* owner, std::size_t slot) {
        const std::size_t at = p_;
        ++p_;
        ReadKey(scratch_);
        if (Peek() != '"') Fail(p_, "\"$ref\" must be a string");
        // The position of the brace is stored, both for messages and for the order check in
        // Resolve.
        PendingRef ref{owner, slot, {}, at};
        ReadString(ref.id);
        // Any further member is an error, so a reference cannot also carry data of a point.
        if (Peek() != '}') Fail(p_, "a reference object holds only \"$ref\"");
        ++p_;
        pending_.push_back(std::move(ref));
    }

    // "0", "17", "-3": the writer's form of a decimal integer, so two ids that differ as text differ as numbers.
    static bool IsDecimalInteger(std::string_view text) {
        // Ids are compared as text, so one number must not have two spellings; the checks below
        // leave each accepted number exactly one.
        const bool negative = !text.empty() && text.front() == '-';
        const std::string_view digits = negative ? text.substr(1) : text;
        if (digits.empty() || digits.size() > 18) return false;
        if (digits.front() == '0' && (digits.size() > 1 || negative)) return false;  // "007", "-0"
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        return true;
    }

    void RegisterId(RoadPoint* point, std::size_t begin, std::size_t keyAt) {
        const std::size_t valueAt = ValueStart();
        if (Peek() != '"') Fail(valueAt, "\"$id\" must be a string");
        ReadString(scratch_);
        if (!IsDecimalInteger(scratch_)) Fail(valueAt, "\"$id\" must hold a decimal integer, not \"" + scratch_ + "\"");
        // Points and links share one table, so an id given to a link cannot be given to a point as
        // well. A link is stored with a null point.
        if (!ids_.emplace(scratch_, IdEntry{point, begin}).second) Fail(keyAt, "\"$id\" \"" + scratch_ + "\" given twice");
    }

    void ReadContent() {
        if (Peek() != '[') Fail(p_, "\"$content\" must be an array of road points");
        ++p_;
        bool first = true;
        while (More(first, ']')) {
            const char c = Peek();
            if (c == '{') {
                const std::size_t index = graph_.Points.size();
                if (PeekIsReference()) {
                    // The empty entry holds the place in the array, keeping the order of the text,
                    // until Resolve puts the target in.
                    graph_.Points.push_back(nullptr);
                    ReadReference(nullptr, index);
                } else {
                    // Array entries are pushed by hand, while points nested in links are created
                    // with NewPoint alone and so are owned by the graph without joining the array.
                    RoadPoint* point = graph_.NewPoint();
                    graph_.Points.push_back(point);
                    ReadPointTree(point);
                }
            } else if (c == 'n') {
                Fail(p_, "a road point may not be null");
            } else {
                Fail(p_, "expected a road point object or a reference");
            }
        }
    }

    void CheckKey(std::uint8_t& seen, std::uint8_t bit, std::size_t keyAt) {
        // The message takes its name from key_, so this has to run before the next key is read
        // into it.
        if (seen & bit) Fail(keyAt, "\"" + key_ + "\" given twice");
        seen |= bit;
    }

    // At '{' of a point object; its nested points are read on frames_, not on the call stack.
    void ReadPointTree(RoadPoint* root) {
        // A small state machine: each turn handles one member, one array element or one closing
        // bracket of the innermost point. The loop ends when the root's closing brace pops the
        // last frame.
        frames_.clear();
        frames_.push_back({root, p_, At::Point, true, 0, 0});
        ++p_;
        while (!frames_.empty()) {
            // Fetched afresh on every turn, since pushing a nested point may move the frames.
            Frame& f = frames_.back();
            switch (f.at) {
                case At::Point: {
                    if (!More(f.first, '}')) {
                        frames_.pop_back();
                        break;
                    }
                    const std::size_t keyAt = KeyStart();
                    ReadKey(key_);
                    if (key_ == "$id") {
                        CheckKey(f.pointKeys, KeyId, keyAt);
                        RegisterId(f.point, f.begin, keyAt);
                    } else if (key_ == "$ref") {
                        // Reached when "$ref" is not the first member, since an object starting
                        // with it was already taken for a reference.
                        Fail(keyAt, "a reference object holds only \"$ref\"");
                    } else if (key_ == "Point") {
                        CheckKey(f.pointKeys, KeyPoint, keyAt);
                        ReadVector(f.point->Point);
                    } else if (key_ == "LineCount") {
                        CheckKey(f.pointKeys, KeyLineCount, keyAt);
                        f.point->LineCount = ReadLineCount();
                    } else if (key_ == "SpeedLimit") {
                        CheckKey(f.pointKeys, KeySpeedLimit, keyAt);
                        f.point->SpeedLimit = ReadSpeedLimit();
                    } else if (key_ == "RoadLinks") {
                        CheckKey(f.pointKeys, KeyLinks, keyAt);
                        const char c = Peek();
                        // Null is accepted as having no links and leaves the vector as it is.
                        if (c == 'n') {
                            ReadLiteral("null");
                        } else if (c == '[') {
                            ++p_;
                            f.at = At::Links;
                            f.first = true;
                        } else {
                            Fail(p_, "\"RoadLinks\" must be an array or null");
                        }
                    } else {
                        SkipValue();
                    }
                    break;
                }
                case At::Links: {
                    if (!More(f.first, ']')) {
                        // The array was itself a member of the point, so the flag becomes false
                        // and the next member needs a comma before it.
                        f.at = At::Point;
                        f.first = false;
                        break;
                    }
                    const char c = Peek();
                    if (c == 'n') {
                        ReadLiteral("null");
                        // The empty slot is stored rather than dropped, so that later links keep
                        // their index.
                        f.point->RoadLinks.emplace_back(std::nullopt);
                    } else if (c == '{') {
                        if (PeekIsReference()) Fail(p_, "a link cannot be a reference");
                        ++p_;
                        // The link is added before its members are read; the Link state relies on
                        // the last slot holding a value.
                        f.point->RoadLinks.emplace_back(RoadLink{});
                        f.at = At::Link;
                        f.first = true;
                        f.linkKeys = 0;
                    } else {
                        Fail(p_, "expected a link object or null");
                    }
                    break;
                }
                case At::Link: {
                    if (!More(f.first, '}')) {
                        f.at = At::Links;
                        f.first = false;
                        break;
                    }
                    const std::size_t keyAt = KeyStart();
                    ReadKey(key_);
                    // The link being read is the last one in its point, and its index stays
                    // correct while nested points are read, because those add links to their own
                    // vectors.
                    const std::size_t slot = f.point->RoadLinks.size() - 1;
                    RoadLink& link = *f.point->RoadLinks.back();
                    if (key_ == "Link") {
                        CheckKey(f.linkKeys, KeyLink, keyAt);
                        const char c = Peek();
                        if (c == 'n') {
                            ReadLiteral("null");
                        } else if (c == '{') {
                            if (PeekIsReference()) {
                                ReadReference(f.point, slot);
                            } else {
                                RoadPoint* child = graph_.NewPoint();
                                // Connected straight away, since the deque keeps the child at this
                                // address however many points follow.
                                link.Link = child;
                                // Taken before the brace is consumed, so it can be compared with
                                // the positions of references, which are also those of their
                                // braces.
                                const std::size_t begin = p_;
                                ++p_;
                                // The parent's frame stays in the Link state with its flag already
                                // false. When the child is popped, reading resumes with the rest
                                // of this link's members.
                                frames_.push_back({child, begin, At::Point, true, 0, 0});  // `f` is stale now
                            }
                        } else {
                            Fail(p_, "\"Link\" must be a road point, a reference or null");
                        }
                    } else if (key_ == "SpacerLineWidth") {
                        CheckKey(f.linkKeys, KeySpacer, keyAt);
                        link.SpacerLineWidth = ReadFloat("SpacerLineWidth");
                    } else if (key_ == "IsDebug") {
                        CheckKey(f.linkKeys, KeyIsDebug, keyAt);
                        link.IsDebug = ReadBool("IsDebug");
                    } else if (key_ == "$id") {
                        CheckKey(f.linkKeys, KeyLinkId, keyAt);
                        // The id is entered without a point, so a reference to it gets a message
                        // of its own instead of being reported as unknown.
                        RegisterId(nullptr, keyAt, keyAt);
                    } else if (key_ == "$ref") {
                        Fail(keyAt, "a link cannot be a reference");
                    } else {
                        SkipValue();
                    }
                    break;
                }
            }
        }
    }

    // Replaces each stored reference with the address of its point and stops at the first one that
    // cannot be resolved.
    void Resolve() {
        for (const PendingRef& ref : pending_) {
            const auto known = ids_.find(ref.id);
            if (known == ids_.end()) Fail(ref.at, "\"$ref\" to unknown id \"" + ref.id + "\"");
            if (!known->second.point) Fail(ref.at, "\"$ref\" \"" + ref.id + "\" names a link, not a road point");
            // A point may refer to itself or to a point that encloses it: one starting at offset
            // 12 can be named at offset 150. One starting at 200 cannot, because it had not begun
            // by then.
            if (known->second.begin > ref.at)
                Fail(ref.at, "\"$ref\" \"" + ref.id + "\" names a road point defined after it");
            RoadPoint* target = known->second.point;
            if (ref.owner) {
                // The slot is known to hold a link, since the reference was recorded while that
                // link was being read.
                ref.owner->RoadLinks[ref.slot]->Link = target;
            } else {
                graph_.Points[ref.slot] = target;
            }
        }
    }

    // Both views borrow their characters, so the text and the file name must outlive the reader.
    std::string_view t_;
    std::string_view file_;
    std::size_t p_ = 0;
    RoadGraph graph_;
    std::unordered_map<std::string, IdEntry> ids_;
    std::vector<PendingRef> pending_;
    std::vector<Frame> frames_;
    std::vector<std::pair<char, bool>> skipStack_;
    // Holds the member name while its value is read, for CheckKey's message. It is separate from
    // scratch_, which value readers overwrite freely; text needed for longer has to be copied out
    // of scratch_ first.
    std::string key_;
    std::string scratch_;
};

}  // namespace

RoadGraph RoadMapSerializer::Read(std::string_view text, std::string_view fileName) {
    // The reader lives for this one expression, so the borrowed views last long enough. The file
    // name serves error messages and is not opened. If reading throws, the unfinished graph is
    // destroyed with the reader.
    return Reader(text, fileName).Run();
}

}  // namespace Game::Traffic
