#pragma once

#include "wrap/b.h"
#include <asio/io_context.hpp>
