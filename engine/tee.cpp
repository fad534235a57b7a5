#include "engine/tee.h"
