#pragma once
// The city template's tap-to-route guide: a click on the world routes a line over the navmesh from the guide to
// the point, redrawn from the guide's place every 0.5 s while its object is active. Each new route begins one
// more refresh chain, as the template always did.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Game::Tools {

class PathGuider : public Engine::Behaviour {
    ENGINE_COMPONENT(PathGuider)
public:
    static constexpr float RefreshSeconds = 0.5f;

    Engine::Ref<Engine::LineRenderer> myLineRenderer;
    Engine::Ref<Engine::Camera> cam;
    Engine::Vector3 targetPos;
    Engine::NavMeshPath path;
    bool pathStart = false;

    void Update() override;
    void SetPath(const Engine::Vector3& target);

private:
    Engine::Routine Refresh();
    void DrawPath();
};

}  // namespace Game::Tools
