#include "engine/tables_init.h"
