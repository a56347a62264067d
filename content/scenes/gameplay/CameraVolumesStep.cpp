// The camera volumes and see-through pavilions of the city (CameraVolumes), laid out on the city's plan.
#include "content/city/CityGenerator.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/camera/CameraVolumes.h"

namespace Content {

bool BuildCameraVolumesStep(GamePlayBuild&) {
    CameraVolumes::Build(City::CityGenerator::Generate());
    return true;
}

}  // namespace Content
