/*
 * Builds the full list of lines once in Awake, then rolls through it while enabled. Update asks
 * NextLine for another label when the last one has moved far enough from the start, and NextLine
 * wraps the index and sets the pause after the final line. Each label is kept in initedTexts with
 * its creation time, from which Update works out its fade and removal. OnDisable destroys the
 * labels, and OnEnable begins again from the first line.
 */
#include "game/interface/menus/CreditsManager.h"

#include "game/interface/audio/BackgroundMusic.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalComponent {

void CreditsManager::Awake() {
    AddMusicSection();
    const Engine::RectTransform* start = StartTextPosition.Get();
    const Engine::RectTransform* end = EndTextPosition.Get();
    // A scene woken before its first frame has no frame time yet: the menu's frame budget stands in for it.
    const float frame = Engine::Time::deltaTime() > 0.0f ? Engine::Time::deltaTime() : 1.0f / 30.0f;
    // Per-frame speed divided by frame time gives units per second: 600 units at speed 1 and 1/30
    // s per frame is 600 / 30 = 20 s.
    if (start && end && ScrollSpeed > 0.0f)
        textLifeTime = Engine::Vector3::Distance(start->position(), end->position()) / (ScrollSpeed / frame);
}

void CreditsManager::AddMusicSection() {
    CreditsLines.emplace_back(" ");
    CreditsLines.emplace_back("Used music:");
    std::string current;
    Game::UI::BackgroundMusic* music = Engine::FindObjectOfType<Game::UI::BackgroundMusic>();
    Engine::AudioSource* source = music ? music->GetAudioSource() : nullptr;
    if (source && source->clip()) {
        current = source->clip()->name();
        CreditsLines.push_back(current);
    } else {
        Engine::Log::Warning("CreditsManager: no background music playing a clip in the scene");
    }
    auto credit = [&](const std::shared_ptr<Engine::AudioClip>& clip) {
        // Only the playing clip, already listed first, is left out; other names that occur twice
        // are listed twice.
        if (clip && clip->name() != current) CreditsLines.push_back(clip->name());
    };
    if (music)
        for (const auto& clip : music->Clips) credit(clip);
    if (const RadioManager* radio = RadioManagerPrefub.Get())
        for (const MusicStation& station : radio->Stations)
            for (const auto& clip : station.AudioClips) credit(clip);
    CreditsLines.emplace_back(" ");
}

void CreditsManager::OnEnable() {
    // With no last label, Update does not measure spacing against a line of the previous run.
    lastInitedText = nullptr;
    currentLineIndex = 0;
    waitTimer = 0.0f;
    NextLine();
}

void CreditsManager::OnDisable() {
    for (auto& [label, born] : initedTexts)
        if (Engine::UI::Text* text = label.Get()) Engine::Destroy(text->gameObject());
    initedTexts.clear();
}

void CreditsManager::NextLine() {
    if (CreditsLines.empty()) return;
    // Guards the lookup below against an index outside the list.
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(CreditsLines.size())) currentLineIndex = 0;
    InitNewText(CreditsLines[static_cast<std::size_t>(currentLineIndex)]);
    ++currentLineIndex;
    // With 5 lines, showing index 4 moves the index to 5, which returns to 0 and starts the 3 s
    // wait.
    if (currentLineIndex >= static_cast<int>(CreditsLines.size())) {
        currentLineIndex = 0;
        waitTimer = WaitTimeAfterFinishedLines;
    }
}

void CreditsManager::InitNewText(const std::string& text) {
    Engine::RectTransform* sample = TextSample.Get();
    Engine::GameObject* panel = CreditsPanel.Get();
    if (!sample || !panel) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(sample->gameObject());
    copy->SetActive(true);
    auto* rect = copy->GetComponent<Engine::RectTransform>();
    lastInitedText = rect;
    rect->SetParent(panel->transform(), false);
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (const Engine::RectTransform* start = StartTextPosition.Get()) rect->SetAnchoredPosition(start->anchoredPosition());
    if (auto* label = copy->GetComponentInChildren<Engine::UI::Text>(true)) {
        label->SetText(text);
        initedTexts.emplace_back(label, Engine::Time::time());
    }
}

void CreditsManager::Update() {
    // The pause holds back new lines only; the loop below still moves and fades those on screen.
    if (waitTimer > 0.0f) {
        waitTimer -= Engine::Time::deltaTime();
    } else {
        const Engine::RectTransform* last = lastInitedText.Get();
        const Engine::RectTransform* start = StartTextPosition.Get();
        const Engine::RectTransform* sample = TextSample.Get();
        const float spacing = sample ? sample->rect().height() : 0.0f;
        // With a sample 40 high, the next line comes once the last is more than 40 from the start.
        // A last label that is already gone also lets one through.
        if (!last || !start || Engine::Vector2::Distance(last->anchoredPosition(), start->anchoredPosition()) > spacing) NextLine();
    }
    for (auto it = initedTexts.begin(); it != initedTexts.end(); ++it) {
        Engine::UI::Text* label = it->first.Get();
        if (!label) {
            // Erasing from the vector invalidates the iterator, so the loop must stop; later
            // labels are handled in the next Update.
            initedTexts.erase(it);
            break;
        }
        label->transform()->Translate(Engine::Vector3::up * ScrollSpeed);
        Engine::Color colour = label->color();
        // With a 20 s lifetime, a label 5 s old has alpha 1 - 5 / 20 = 0.75, and it drops below
        // the 0.1 limit after 18 s. A lifetime of 0 gives alpha 0, so the label is removed at
        // once.
        colour.a = textLifeTime > 0.0f ? 1.0f - (Engine::Time::time() - it->second) / textLifeTime : 0.0f;
        label->SetColor(colour);
        if (colour.a < 0.1f) {
            Engine::Destroy(label->gameObject());
            initedTexts.erase(it);
            break;
        }
    }
}

}  // namespace Game::GlobalComponent
