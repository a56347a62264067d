#include "game/foundation/Base.h"
#include "game/hero/Hero.h"
