/*
 * Runs one endless routine while enabled; OnDisable stops it, so each enable starts again from the
 * first picture.
 */
#include "game/interface/menus/GifAnimator.h"

#include "engine/ui/Image.h"

namespace Game::UI {

void GifAnimator::OnEnable() { StartRoutine(Frames()); }

void GifAnimator::OnDisable() { StopAllRoutines(); }

Engine::Routine GifAnimator::Frames() {
    for (;;) {
        for (std::size_t i = 0; i < m_Images.size(); ++i) {
            const GifImage frame = m_Images[i];  // the list may change while a frame waits
            if (Engine::UI::Image* image = m_TargetImage.Get()) image->SetSprite(frame.Frame);
            co_await Engine::WaitRealSeconds(frame.Delay);
        }
        // With an empty list nothing above waits, and without this line the loop would never
        // yield.
        co_await Engine::NextFrame();
    }
}

}  // namespace Game::UI
