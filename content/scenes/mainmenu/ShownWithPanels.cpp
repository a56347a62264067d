/*
 * Each frame it reduces the panels and covers to one yes or no, and switches the model only when
 * its own flag differs.
 */
#include "content/scenes/mainmenu/ShownWithPanels.h"

namespace Content {

void ShownWithPanels::LateUpdate() {
    Engine::GameObject* shown = model.Get();
    if (!shown) return;
    bool open = false;
    for (const auto& panel : panels) open = open || (panel && panel->activeInHierarchy());
    for (const auto& cover : covers) open = open && !(cover && cover->activeInHierarchy());
    if (shown->activeSelf() != open) shown->SetActive(open);
}

}  // namespace Content
