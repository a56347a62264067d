#include "game/hero/damage/Hit.h"
#include "game/hero/Hero.h"
