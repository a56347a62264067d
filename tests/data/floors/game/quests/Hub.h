#pragma once
// Face of the quests for the floors below: the hub.
#include "game/quests/Inner.h"
#include "game/hero/Hero.h"
