#pragma once
// The road-map texts ("SerializedMapForVehicle", "SerializedMapForPedestrian"): one baked graph as tagged JSON,
//   {"$content":[<point or reference>,...],"$type":"Game.Traffic.RoadPoint[]"}
// a point  {"$id":"0","Point":{"x":..,"y":..,"z":..},"RoadLinks":[<link or null>,...],"LineCount":1,"SpeedLimit":..}
// a link   {"Link":<point, reference or null>,"SpacerLineWidth":..,"IsDebug":false}
// a reference {"$ref":"0"} to a point that begins earlier in the text (possibly one that encloses it).
//
// The writer emits a point in full where it first meets it (array order, then its links depth first) and as a
// reference afterwards; ids count points and links in the order they are met, and only points met more than
// once carry "$id". Numbers and strings use the profile serializer's formats.
//
// This is its own writer and reader rather than KessaSerializier's generic ones because a baked chain nests one
// level per point: both run on explicit stacks, so a chain of any length neither overflows the call stack nor
// hits a nesting limit.
#include "engine/core/Error.h"
#include "game/city/traffic/RoadGraph.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Traffic {

// A road-map text that cannot be read. what() is "<file>:<line>:<column>: <reason>".
class RoadMapError : public Engine::Error {
public:
    RoadMapError(std::string file, std::size_t line, std::size_t column, std::size_t offset, std::string reason);

    const std::string& file() const { return file_; }
    std::size_t line() const { return line_; }      // 1-based
    std::size_t column() const { return column_; }  // 1-based, in bytes
    std::size_t offset() const { return offset_; }  // 0-based byte offset
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::size_t line_;
    std::size_t column_;
    std::size_t offset_;
    std::string reason_;
};

class RoadMapSerializer {
public:
    static constexpr std::string_view TypeTag = "Game.Traffic.RoadPoint[]";
    // The most lanes per direction a point may carry.
    static constexpr int MaxLineCount = 100;

    // Raises Engine::Error for an empty entry in the array (text the reader would refuse). A link to its own
    // point is written as a reference to it.
    static std::string Write(const std::vector<RoadPoint*>& points);
    static std::string Write(const RoadGraph& graph) { return Write(graph.Points); }

    // Rebuilds the graph: every reference resolves to the same point as its definition. Missing keys keep the
    // defaults of RoadPoint and RoadLink; unknown keys are skipped. Raises RoadMapError naming `fileName` and the
    // position for text that is not JSON, a root that is not a road-point array, a reference to an unknown id
    // (or to a link, or to a point defined after it), a null point, a repeated key or "$id", an "$id" that is
    // not a decimal integer, numbers that do not fit, a "LineCount" outside 1 … MaxLineCount and a "SpeedLimit"
    // that is negative or infinite. A link to its own point is read like any other.
    static RoadGraph Read(std::string_view text, std::string_view fileName);
};

}  // namespace Game::Traffic
