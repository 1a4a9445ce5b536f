#include "bigfixedpoint.h"
