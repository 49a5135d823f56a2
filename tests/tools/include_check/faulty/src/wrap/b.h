#pragma once

#include "wrap/a.h"
