/*
 * Offers includes in several spellings, some inside comments or a disabled block, for a check to
 * tell apart.
 */
#include "high/high.h"

#include <asio/io_context.hpp>
#include "asio/ip/tcp.hpp"
#include "../wrap/a.h"
#include <low/low.h>
/* a note */ #include "asio/steady_timer.hpp"
#include "made.inc"
#include <vector>

// #include <asio/signal_set.hpp>
/* #include <asio/strand.hpp> */
#if 0
#include <asio/post.hpp>
#endif

const char* kText = R"(/* no comment starts here)";
