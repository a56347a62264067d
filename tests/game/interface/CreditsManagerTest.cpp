// The credits roll: the music section it appends, the spacing of new lines, the fade and the pause between passes.
#include "tests/support/TestWorld.h"

#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/audio/RadioManager.h"
#include "game/interface/menus/CreditsManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::GlobalComponent::CreditsManager;

// A very short clip, 441 samples at 44100 per second or 10 ms; these tests use it for its name
// only.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) { return Engine::AudioClip::Create(name, 441, 1, 44100); }

class CreditsManagerTest : public Engine::Testing::TestWorld {
protected:
    // The height of the sample line, and so the distance a line must have travelled before the
    // next one may appear.
    static constexpr float kSpacing = 10.0f;

    // The menu's music player on `playing`, its list, and a radio of the given stations (as a template is: asleep).
    void Music(const std::string& playing, std::initializer_list<const char*> list,
               std::initializer_list<std::initializer_list<const char*>> stations) {
        Engine::GameObject* object = CreateObject("BackgroundMusic");
        object->AddComponent<Engine::AudioSource>()->SetClip(Clip(playing));
        auto* music = object->AddComponent<Game::UI::BackgroundMusic>();
        // The playing clip enters the list as the very object the source holds, not as a second
        // clip of the same name, so the credits can recognise it however they compare clips.
        for (const char* name : list) music->Clips.push_back(name == playing ? object->GetComponent<Engine::AudioSource>()->clip() : Clip(name));
        Engine::GameObject* radioObject = CreateObject("Radio");
        radioObject->SetActive(false);
        radio = radioObject->AddComponent<Game::GlobalComponent::RadioManager>();
        for (const auto& clips : stations) {
            Game::GlobalComponent::MusicStation station;
            for (const char* name : clips) station.AudioClips.push_back(Clip(name));
            radio->Stations.push_back(station);
        }
    }
    // The credits object sleeps until every field is set. Activating it at the end builds the
    // music section and shows the first line at once, so Music has to be called before this. The
    // start and end positions lie 200 units apart, which together with the speed gives the life of
    // a line.
    CreditsManager* MakeCredits(std::vector<std::string> lines, float speed, bool withRadio = true) {
        Step();  // the fade time is measured on a frame's time
        Engine::GameObject* panel = CreateObject("Panel");
        auto* panelRect = panel->AddComponent<Engine::RectTransform>();
        (void)panelRect;
        auto place = [&](const char* name, Engine::Vector2 at) {
            auto* rect = CreateObject(name, panel)->AddComponent<Engine::RectTransform>();
            rect->SetAnchoredPosition(at);
            return rect;
        };
        Engine::RectTransform* sample = place("Sample", {0.0f, 0.0f});
        sample->SetSizeDelta({200.0f, kSpacing});
        sample->gameObject()->AddComponent<Engine::UI::Text>();
        // The sample is only a pattern for the lines, so it is kept hidden.
        sample->gameObject()->SetActive(false);
        Engine::GameObject* object = CreateObject("Credits");
        object->SetActive(false);
        credits = object->AddComponent<CreditsManager>();
        credits->CreditsLines = std::move(lines);
        credits->ScrollSpeed = speed;
        credits->TextSample = sample;
        credits->StartTextPosition = place("Start", {0.0f, -100.0f});
        credits->EndTextPosition = place("End", {0.0f, 100.0f});
        credits->CreditsPanel = panel;
        if (withRadio) credits->RadioManagerPrefub = radio;
        object->SetActive(true);
        return credits;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // The list can hold references to labels that are already destroyed; these are passed
        // over.
        for (const auto& [label, born] : credits->initedTexts)
            if (label) out.push_back(label->text());
        return out;
    }

    Game::GlobalComponent::RadioManager* radio = nullptr;
    CreditsManager* credits = nullptr;
};

TEST_F(CreditsManagerTest, TheMusicSectionFollowsTheLinesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> editor;
        bool radio;
        std::vector<std::string> lines;
    };
    // The clip being played, Menu, is named once: it comes first and is left out of both the list
    // and the first station. Other repeats stay, so Pop appears for each of the two stations.
    const Case cases[] = {
        {"the playing clip first, the list without it, then every station's tracks, repeats included",
         {"Team"}, true, {"Team", " ", "Used music:", "Menu", "Park", "Night", "Pop", "Jazz", "Pop", "Rock", " "}},
        {"no radio template", {}, false, {" ", "Used music:", "Menu", "Park", "Night", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Music("Menu", {"Park", "Menu", "Night"}, {{"Pop", "Menu", "Jazz"}, {"Pop", "Rock"}});
        MakeCredits(c.editor, 1.0f, c.radio);
        EXPECT_EQ(credits->CreditsLines, c.lines);
        // The next case makes its own BackgroundMusic, so the old one goes first; otherwise two
        // players with the same name would exist.
        Engine::DestroyImmediate(Engine::GameObject::Find("BackgroundMusic"));
    }
}

// The check runs before the lines move: at 2 units a frame, the first line is 10 units (one spacing) up after five
// frames, which holds the next one back; the sixth frame sees 12 and makes it. A faster roll makes lines sooner.
TEST_F(CreditsManagerTest, ANewLineComesOnlyWhenTheLastIsMoreThanOneSpacingUp) {
    struct Case {
        float speed;
        int framesToSecond;
    };
    Music("Menu", {}, {});
    // At speed 5 the third frame finds the line at exactly 10, which is not more than one spacing,
    // and makes nothing. The fourth finds it at 15 and makes the second line.
    for (const Case c : {Case{2.0f, 6}, Case{5.0f, 3}}) {
        SCOPED_TRACE(c.speed);
        MakeCredits({"One", "Two", "Three"}, c.speed, false);
        ASSERT_EQ(Shown(), std::vector<std::string>{"One"}) << "the first line at once";
        Step(c.framesToSecond);
        EXPECT_EQ(Shown().size(), 1u);
        Step();
        EXPECT_EQ(Shown(), (std::vector<std::string>{"One", "Two"}));
        Engine::DestroyImmediate(credits->gameObject());
    }
}

TEST_F(CreditsManagerTest, LinesFadeOverTheirLifeAndTheRollPausesAfterThePass) {
    Music("Menu", {}, {});
    MakeCredits({}, 5.0f, false);
    ASSERT_EQ(credits->CreditsLines.size(), 4u) << "blank, title, the playing clip, blank";
    // The speed is in units per frame, so dividing it by the frame time gives units per second. At
    // 5 units a frame, the 200 units take 40 frames, and that is how long a line lives.
    EXPECT_NEAR(credits->textLifeTime, 200.0f / (5.0f / static_cast<float>(kStep)), 1e-3f);
    // With the first line there from the start, the others come in frames 4, 7 and 10, since a new
    // line already moves in the frame that makes it. Ten frames are therefore just enough for all
    // four, after which the index returns to 0 and the pause begins.
    Step(10);
    EXPECT_EQ(Shown().size(), 4u) << "a line every fourth frame";
    EXPECT_EQ(credits->currentLineIndex, 0);
    EXPECT_GT(credits->waitTimer, 2.9f) << "the pass is over: 3 s before the next";
    const float firstAlpha = credits->initedTexts.front().first->color().a;
    // After 10 of its 40 frames the line has lost a quarter of its alpha, so about 0.75 is left.
    EXPECT_NEAR(firstAlpha, 1.0f - 10.0f * static_cast<float>(kStep) / credits->textLifeTime, 0.02f);
    // The youngest line needs 40 more frames to fade, well within this time, while about half a
    // second of the 3 s pause remains. The further second below runs past its end.
    RunFor(2.5);
    EXPECT_TRUE(Shown().empty()) << "every line faded out, and the pause holds the next";
    RunFor(1.0);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().front(), " ") << "the next pass starts again from the first line";
}

TEST_F(CreditsManagerTest, WhilePausedTheLinesMoveButDoNotFade) {
    Music("Menu", {}, {});
    MakeCredits({"One"}, 2.0f, false);
    Engine::UI::Text* first = credits->initedTexts.front().first.Get();
    const float y = first->GetComponent<Engine::RectTransform>()->anchoredPosition().y;
    Engine::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_NEAR(first->GetComponent<Engine::RectTransform>()->anchoredPosition().y, y + 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(first->color().a, 1.0f);
    // The time scale is global, so it has to be put back to 1 before other tests run.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(CreditsManagerTest, HidingTheCreditsClearsThemAndShowingStartsAgain) {
    Music("Menu", {}, {});
    MakeCredits({"One", "Two"}, 5.0f, false);
    // At this speed the second line comes in the fourth frame, so six frames make sure that the
    // roll is past its first line when it is hidden.
    Step(6);
    ASSERT_GT(Shown().size(), 1u);
    credits->gameObject()->SetActive(false);
    EXPECT_TRUE(credits->initedTexts.empty());
    credits->gameObject()->SetActive(true);
    // No frame runs between showing and this check: activation itself makes the first line, and it
    // begins with "One" again instead of going on where the roll stopped.
    EXPECT_EQ(Shown(), std::vector<std::string>{"One"});
}

}  // namespace
