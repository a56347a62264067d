#pragma once
// The hero.
#include "game/hero/damage/Hit.h"
