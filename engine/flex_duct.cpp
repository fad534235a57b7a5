#include "engine/flex_duct.h"
