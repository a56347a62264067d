/*
 * Handles one event per call, with the open flag and the chosen entry held by the caller and only
 * the mouse-holding control kept here. A press sets the flag, a release picks an entry and clears
 * it, and the optional drawing is filled along the way. The caller must pass the same flag and
 * entry on each call.
 */
#include "game/tools/demo/Popup.h"

#include <functional>

namespace Game::Character::Utils {

namespace {

int hot = 0;

// Left and top edges count as inside, right and bottom do not, so a point on the lower edge cannot
// yield an index past the last item.
bool Inside(const Engine::Rect& rect, const Engine::Vector2& point) {
    return point.x >= rect.x() && point.x < rect.x() + rect.width() && point.y >= rect.y() &&
           point.y < rect.y() + rect.height();
}

}  // namespace

int Popup::popupListHash() {
    static const int hash = static_cast<int>(std::hash<std::string>{}("PopupList") & 0x7fffffff);
    return hash;
}

int Popup::hotControl() { return hot; }

bool Popup::List(const Engine::Rect& position, bool& showList, int& listEntry, const std::string& buttonContent,
                 std::span<const std::string> listContent, const std::string& buttonStyle,
                 const std::string& boxStyle, const std::string& listStyle, const ListCallBack& callback,
                 const PopupEvent& event, PopupDrawing* drawn) {
    const int controlId = popupListHash();
    bool done = false;
    if (event.kind == PopupEvent::Kind::MouseDown && Inside(position, event.mousePosition)) {
        hot = controlId;
        showList = true;
    } else if (event.kind == PopupEvent::Kind::MouseUp && showList) {
        // Runs before the entry is picked below, so the callback still sees the old listEntry; the
        // new one is there once the call returns true.
        if (callback) callback();
        done = true;
    }
    if (drawn) {
        *drawn = PopupDrawing{};
        drawn->button = position;
        drawn->buttonStyle = buttonStyle;
        drawn->label = buttonContent;
    }
    if (showList) {
        // The open list starts at the button's own top edge and covers it. A release 45 px below
        // that edge picks entry 45 / 20 = 2; an empty list has no height and picks nothing.
        const Engine::Rect list(position.x(), position.y(), position.width(),
                                ItemHeight * static_cast<float>(listContent.size()));
        if (event.kind == PopupEvent::Kind::MouseUp && Inside(list, event.mousePosition))
            listEntry = static_cast<int>((event.mousePosition.y - list.y()) / ItemHeight);
        if (drawn) {
            drawn->listShown = true;
            drawn->box = list;
            drawn->boxStyle = boxStyle;
            drawn->listStyle = listStyle;
            drawn->items.assign(listContent.begin(), listContent.end());
            drawn->selected = listEntry;
        }
    }
    // Closing waits until here so that the releasing event can still pick and draw the list.
    if (done) {
        showList = false;
        if (hot == controlId) hot = 0;
    }
    return done;
}

}  // namespace Game::Character::Utils
