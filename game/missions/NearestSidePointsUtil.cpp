/*
 * Flattens the child transforms of the side-point parents to (x, z) and answers nearest-point
 * queries from them. The delayed routine and getMultiPoints both build through init2, and
 * initializedB keeps whichever comes second from building again.
 */
#include "game/missions/NearestSidePointsUtil.h"

#include "engine/core/Transform.h"

namespace Game::Missions {

namespace {
Engine::Vector2 Ground(const Engine::Transform& t) {
    const Engine::Vector3 p = t.position();
    return {p.x, p.z};
}
}  // namespace

void NearestSidePointsUtil::Start() { StartRoutine(initLater()); }

Engine::Routine NearestSidePointsUtil::initLater() {
    co_await Engine::WaitSeconds(5.0);
    if (!initializedB) init2();
}

void NearestSidePointsUtil::init2() {
    // Starting from an empty tree keeps a repeated call from adding the same points twice.
    kdTree_2 = KdTree2D2();
    addFromPar(pointPar.Get());
    for (const auto& par : multiPointPars) addFromPar(par.Get());
    initializedB = true;
}

void NearestSidePointsUtil::addFromPar(Engine::Transform* parent) {
    if (!parent) return;
    // Direct children are added, not grandchildren. Height is dropped, so (3, 0, 4) and (3, 9, 4)
    // give the same point.
    for (int i = 0; i < parent->childCount(); ++i) kdTree_2.Add(Ground(*parent->GetChild(i)));
}

std::vector<Engine::Vector2> NearestSidePointsUtil::getMultiPoints(Engine::Transform* around, int k) {
    if (!initializedB) init2();
    target = Ground(*around);
    return kdTree_2.FindKClosest2(target, k);
}

void NearestSidePointsUtil::kd2() {
    if (!playerTransform) return;
    target = Ground(*playerTransform);
    (void)kdTree_2.FindClosest(target);
}

void NearestSidePointsUtil::kd2_multi(int k) {
    if (!playerTransform) return;
    target = Ground(*playerTransform);
    (void)kdTree_2.FindKClosest2(target, k);
}

}  // namespace Game::Missions
