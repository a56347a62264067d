/*
 * Wires a message log together from newly created objects and reads its contents back as strings.
 * CreateMessageLog hands the manager its references, MessageLines walks the manager's two lists,
 * and MessageLogText joins that result into one string.
 */
#pragma once
// A message log for tests: its line template, panel and start position, under a pool; and the texts of the lines
// it holds, queued and shown, oldest first.
#include "game/foundation/PoolManager.h"
#include "game/interface/hud/InGameLogManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Engine::Testing {

inline Game::GlobalComponent::InGameLogManager* CreateMessageLog(const std::string& name = "Log") {
    // A pool manager that already exists is reused, so a second log in the same test adds no
    // second pool.
    if (!Game::GlobalComponent::PoolManager::TryInstance())
        GameObject::Create("LogPools")->AddComponent<Game::GlobalComponent::PoolManager>();
    Engine::RectTransform* panel = Engine::RectTransform::Create(name);
    auto* log = panel->gameObject()->AddComponent<Game::GlobalComponent::InGameLogManager>();
    Engine::RectTransform* sample = Engine::RectTransform::Create(name + "Line");
    sample->gameObject()->AddComponent<Engine::UI::Text>();
    sample->gameObject()->SetActive(false);
    log->TextSample = sample->gameObject()->GetComponent<Engine::UI::Text>();
    log->InGameLogPanel = panel->gameObject()->transform();
    Engine::RectTransform* start = Engine::RectTransform::Create(name + "Start");
    start->transform()->SetParent(panel->gameObject()->transform(), false);
    log->StartTextPosition = start;
    return log;
}

inline std::vector<std::string> MessageLines(const Game::GlobalComponent::InGameLogManager& log) {
    std::vector<std::string> lines;
    // Shown lines go before queued ones, which gives the oldest-first order. An empty handle or an
    // object without a text component is skipped, so the result can be shorter than the two lists
    // together.
    for (const auto* list : {&log.Shown(), &log.Queued()})
        for (const auto& line : *list)
            if (const auto* text = line.Get() ? line->GetComponent<Engine::UI::Text>() : nullptr) lines.push_back(text->text());
    return lines;
}

inline std::string MessageLogText(const Game::GlobalComponent::InGameLogManager& log) {
    std::string all;
    // Every line gets a trailing newline, the last one too: lines A and B give "A\nB\n", and an
    // empty log gives an empty string.
    for (const std::string& line : MessageLines(log)) all += line + "\n";
    return all;
}

}  // namespace Engine::Testing
