#include "game/hero/DontGoThroughThings.h"

#include "engine/core/Transform.h"

void DontGoThroughThings::Awake() { previousPosition = transform()->position(); }
