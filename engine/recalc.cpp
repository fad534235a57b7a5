#include "engine/recalc.h"
