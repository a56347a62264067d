#include "game/interface/menus/Menu.h"
#include "game/hero/Hero.h"
