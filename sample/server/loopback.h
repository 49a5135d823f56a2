#pragma once

namespace velkor {

/// The only address the stand-ins listen on.
inline constexpr char kLoopbackAddress[] = "127.0.0.1";

/// As a port to listen on: whichever the system has free.
inline constexpr int kAnyPort = 0;

}  // namespace velkor
