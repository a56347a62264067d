/*
 * Copies each of the component's fields into the global render settings when it wakes; nothing is
 * put back afterwards, so the values stay until other code sets them.
 */
#include "content/scenes/SceneLighting.h"

namespace Content {

void SceneLighting::Awake() {
    using Engine::RenderSettings;
    RenderSettings::SetAmbientLight(ambientLight);
    RenderSettings::SetSkyColor(skyColor);
    RenderSettings::SetEquatorColor(equatorColor);
    RenderSettings::SetGroundColor(groundColor);
    RenderSettings::SetFog(fog);
    RenderSettings::SetFogMode(fogMode);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogStartDistance(fogStartDistance);
    RenderSettings::SetFogEndDistance(fogEndDistance);
}

}  // namespace Content
