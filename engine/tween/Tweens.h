#pragma once
// Everything game code usually needs from the tween module.
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
