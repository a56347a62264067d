#pragma once
// When started, puts each 3-D object at the world position of the centre of its interface rectangle (pairs by
// index; the shorter list decides how many).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Game::Tools {

class test2Dto3DPos : public Engine::Behaviour {
    ENGINE_COMPONENT(test2Dto3DPos)
public:
    std::vector<Engine::Ref<Engine::RectTransform>> objs2d;
    std::vector<Engine::Ref<Engine::Transform>> objs3d;

    void Start() override;
};

}  // namespace Game::Tools
