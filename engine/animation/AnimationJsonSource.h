#pragma once
// Where things are in an animation asset's text, for error messages: the line a value starts on, found
// only when something went wrong (the reader itself works on the parsed document).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A step into a JSON document: a member name or an array index.
struct JsonStep {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;

    static JsonStep Key(std::string name) { return JsonStep{std::move(name), 0, false}; }
    static JsonStep Index(std::size_t i) { return JsonStep{{}, i, true}; }
};

// A path such as poses[3].rotation.LeftUpperLeg.
class JsonPath {
public:
    JsonPath() = default;
    JsonPath Key(std::string name) const;
    JsonPath Index(std::size_t i) const;
    JsonPath Then(const JsonPath& tail) const;
    const std::vector<JsonStep>& steps() const { return steps_; }
    bool empty() const { return steps_.empty(); }
    std::string ToString() const;

private:
    std::vector<JsonStep> steps_;
};

namespace AnimationJsonSource {

// 1-based line on which the value at `path` begins. When the path leads further than the text goes, the
// line of the deepest value found; 0 when the text is not an object or array at all. Of repeated member
// names the last counts, as in the parsed document.
int LineOf(std::string_view text, const JsonPath& path);
// 1-based line and column of a byte offset (clamped to the text).
void LineAndColumn(std::string_view text, std::size_t offset, int& line, int& column);
// The first "name" string in the text, read leniently so that truncated text still names its asset;
// empty when there is none.
std::string FirstName(std::string_view text);

}  // namespace AnimationJsonSource

}  // namespace Engine
