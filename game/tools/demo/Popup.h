#pragma once
// A drop-down list for an immediate-mode interface pass: each call handles one interface event. A press on the
// button opens the list; the next release anywhere calls the callback, closes the list and answers true (a
// release on an item picks it). The call answers what it drew, for the pass to paint.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Game::Character::Utils {

struct PopupEvent {
    enum class Kind { MouseDown, MouseUp, Repaint };
    Kind kind = Kind::Repaint;
    Engine::Vector2 mousePosition;  // top-left origin
};

struct PopupDrawing {
    Engine::Rect button;
    std::string buttonStyle;
    std::string label;
    // The open list: a box and, over it, a one-column grid of items, 20 px each.
    bool listShown = false;
    Engine::Rect box;
    std::string boxStyle;
    std::string listStyle;
    std::vector<std::string> items;
    int selected = -1;
};

class Popup {
public:
    static constexpr float ItemHeight = 20.0f;
    using ListCallBack = std::function<void()>;

    // The control identifier hint: the text hash of "PopupList".
    static int popupListHash();
    // The control holding the mouse since a press on a list's button (0: none).
    static int hotControl();

    static bool List(const Engine::Rect& position, bool& showList, int& listEntry, const std::string& buttonContent,
                     std::span<const std::string> listContent, const std::string& buttonStyle,
                     const std::string& boxStyle, const std::string& listStyle, const ListCallBack& callback,
                     const PopupEvent& event, PopupDrawing* drawn = nullptr);
    // The button and box in the styles "button" and "box".
    static bool List(const Engine::Rect& position, bool& showList, int& listEntry, const std::string& buttonContent,
                     std::span<const std::string> listContent, const std::string& listStyle,
                     const ListCallBack& callback, const PopupEvent& event, PopupDrawing* drawn = nullptr) {
        return List(position, showList, listEntry, buttonContent, listContent, "button", "box", listStyle, callback,
                    event, drawn);
    }
};

}  // namespace Game::Character::Utils
