#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velkor {

/// A failure with a message for people and a record of where it was raised.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

  /// The calls that led here, innermost first, one a line.
  virtual std::string Trace() const;

 private:
  std::vector<void*> frames;
};

}  // namespace velkor
