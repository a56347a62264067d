#pragma once
// The clip half of the animation JSON reader (AnimationJson.h documents the format), shared by the clip
// and controller loaders.
#include "engine/animation/AnimationJsonSource.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

class AnimationClip;

namespace Detail {

// Where a clip's JSON came from, so that errors can name the asset and the line.
struct ClipSource {
    std::string asset;      // file or resource name; may be empty
    std::string_view text;  // the whole text the clip was parsed from
    JsonPath at;            // where the clip object sits in it
};

// Reads and checks one clip object; throws AnimationError naming the asset, the clip and the line.
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& j, const ClipSource& source);

// Parses text; a syntax error becomes an AnimationError that names the asset, the `kind` ("clip",
// "controller") with the name found in the text, and the line and column.
nlohmann::json ParseText(std::string_view text, const std::string& asset, const char* kind);

// "asset: kind 'name'" (parts left out when empty).
std::string Label(const std::string& asset, const char* kind, const std::string& name);

}  // namespace Detail

}  // namespace Engine
