#pragma once
// The rampage's side points (children of pointPar and of each multiPointPars entry) in a ground-plane kd-tree,
// built 5 s after start or at the first query, whichever comes first.
#include "game/missions/KdTree2D2.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Game::Missions {

class NearestSidePointsUtil : public Engine::Behaviour {
    ENGINE_COMPONENT(NearestSidePointsUtil)
public:
    Engine::Ref<Engine::Transform> pointPar;
    // Only the two probes read it.
    Engine::Ref<Engine::Transform> playerTransform;
    std::vector<Engine::Ref<Engine::Transform>> multiPointPars;
    KdTree2D2 kdTree_2;
    bool initializedB = false;
    Engine::Vector2 target;

    void Start() override;
    // A fresh tree: pointPar's children in order, then each multiPointPars entry's, entries in order.
    void init2();
    void addFromPar(Engine::Transform* parent);
    // The k side points nearest the transform's (x, z), as the tree's k-nearest search answers them.
    std::vector<Engine::Vector2> getMultiPoints(Engine::Transform* around, int k);
    void kd2();
    void kd2_multi(int k);

private:
    Engine::Routine initLater();
};

}  // namespace Game::Missions
