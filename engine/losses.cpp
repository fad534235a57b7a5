#include "engine/losses.h"
