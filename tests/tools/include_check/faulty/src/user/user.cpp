#include "wrap/a.h"
#include "wrap/b.h"
#include "made.inc"
