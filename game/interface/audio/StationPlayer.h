#pragma once
// What the music and the car radio share: named stations of clips played on the one source that BackgroundMusic
// owns. Leaving a station remembers where it was; coming back within the same clip resumes as if it had played
// on. A clip that ends is followed by another of the station, and the "Radio" buttons switch stations when
// released. Music and radio take turns on the source, so a manager stops it only while its own clip is on it.
#include "game/interface/hud/InGameLogManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::GlobalComponent {

struct MusicStation {
    std::string Name;
    std::shared_ptr<Engine::Sprite> LogoSprite;
    std::vector<std::shared_ptr<Engine::AudioClip>> AudioClips;
    int CurrentClipIndex = 0;
    // Set once the station has played.
    bool StationEnabled = false;
    // Game time of the last physics step when it was left, and the playback position then.
    float LastTime = 0.0f;
    float LastClipTime = 0.0f;
};
using RadioStation = MusicStation;

class StationPlayer : public Engine::Behaviour {
public:
    std::vector<MusicStation> Stations;
    int currentIndex = 0;
    // The background player's source, taken when the stations are switched on.
    Engine::Ref<Engine::AudioSource> audioSource;
    bool isPlay = false;
    // "Radio" axis of the previous frame.
    float prevInput = 0.0f;
    Engine::Ref<Engine::GameObject> Panel;
    Engine::Ref<Engine::UI::Image> LogoImage;
    Engine::Ref<Engine::UI::Text> NameText;

    // A clip placed this close to its end plays no more than this.
    static constexpr float ClipEndMargin = 1.5f;

    void NextStation();
    void PrevStation();
    // A uniform draw from start to end − 1 other than exclusion; 0 when the range holds one value or none.
    static int GetRandomIndex(int start, int end, int exclusion);

    void FixedUpdate() override;
    void Update() override;

protected:
    virtual bool Blocked() const = 0;
    // The log kind under which a station's name is posted.
    virtual MessageType NameKind() const = 0;
    // Music reports a failure to place a clip; the radio keeps quiet.
    virtual bool ReportsPlacingErrors() const = 0;

    // Shows the panel, takes the shared source, picks a random station and plays it.
    void SwitchOn();
    // Hides the panel and stops the source, if its own station plays on it.
    void SwitchOff();
    void EnableStation();
    void DisableStation();
    void TurnClipFromPlace(float timeOffset, bool isStop);

private:
    MusicStation* Current();
    void ShowStation(const MusicStation& station);
    // The source plays (or holds) this manager's current clip.
    bool OwnsSource() const;
};

}  // namespace Game::GlobalComponent
