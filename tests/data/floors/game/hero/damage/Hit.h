#pragma once
// A hit entity.
#include "game/foundation/Base.h"
