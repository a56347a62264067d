#pragma once
// "MapAuthoring": the city with the minimap's world rectangle over it ("MiniMapWorld", 1000 m square, lying
// flat over the city's middle) and the capture camera the map snapshot fits to it ("MiniMapSnapshot": an
// orthographic camera, switched off, that renders only when a snapshot is taken).
namespace Content::MapAuthoringScene {

inline constexpr const char* kName = "MapAuthoring";
void Build();

}  // namespace Content::MapAuthoringScene
