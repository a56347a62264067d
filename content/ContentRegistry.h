#pragma once
// Everything content registers with the engine (project settings, scenes, templates, data assets, text
// resources). The app calls RegisterAll once before loading its first scene; calling it again applies the
// project settings again and changes nothing else.
namespace Content {

void RegisterAll();
// The stored profile counts the intro cutscene and the tutorial as seen, and the menu's privacy notice as
// confirmed, as after a first visit.
void MarkFirstRunSeen();

}  // namespace Content
