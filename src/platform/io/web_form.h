#pragma once

#include <string>
#include <string_view>

namespace velkor {

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

/// Escapes control bytes, bytes above 126 and the characters that mean something in an address or a
/// form as "%" and two lower-case hex digits. A space becomes `space`.
std::string EscapeUrlText(std::string_view text, std::string_view space = "%20");

/// One byte as "%" and two lower-case hex digits.
std::string EscapeUrlByte(char byte);

/// The fields of a form post, in the order they were added.
class WebForm {
 public:
  void AddField(std::string_view name, std::string_view value);

  /// The escaped fields as they are posted.
  const std::string& Body() const { return body; }

 private:
  std::string body;
};

}  // namespace velkor
