/*
 * Checks the references once at start, binds the player's texture to the material and starts
 * playback, binding again if starting changed the texture.
 */
#include "game/interface/quality/VideoOnMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/timeline/VideoPlayer.h"

namespace Game::UI {

void VideoOnMesh::Start() {
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (!player || !meshMaterial) {
        Engine::Log::Error("{}: the video on a mesh needs a video player and a material", gameObject()->name());
        return;
    }
    // Without a clip here, the player is started with whatever it already holds.
    if (videoClip) player->SetClip(videoClip);
    meshMaterial->SetMainTexture(player->texture());
    player->Play();
    // The player may make its picture only when it starts.
    if (meshMaterial->mainTexture() != player->texture()) meshMaterial->SetMainTexture(player->texture());
}

}  // namespace Game::UI
