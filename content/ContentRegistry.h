#pragma once
// Everything content registers with the engine (scenes, templates, data assets, text resources). The app calls
// RegisterAll once before loading its first scene; calling it again changes nothing.
namespace Content {

void RegisterAll();

}  // namespace Content
