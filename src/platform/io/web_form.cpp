/*
 * Builds a form body by escaping names and values byte by byte and joining them.
 */
#include "platform/io/web_form.h"

namespace velkor {

std::string EscapeUrlByte(char byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const auto value = static_cast<unsigned char>(byte);
  // The high half comes first: a line feed, 0x0a, gives "%0a".
  return {'%', kDigits[value >> 4], kDigits[value & 0xf]};
}

std::string EscapeUrlText(std::string_view text, std::string_view space) {
  constexpr std::string_view kReserved = R"(@&;:<>=?/\!#%+$,{}|^[]"'`)";
  std::string escaped;
  for (const char byte : text) {
    if (byte == ' ') {
      escaped += space;
    } else if (byte > ' ' && byte <= '~' && kReserved.find(byte) == std::string_view::npos) {
      escaped += byte;
    } else {
      escaped += EscapeUrlByte(byte);
    }
  }
  return escaped;
}

void WebForm::AddField(std::string_view name, std::string_view value) {
  if (!body.empty()) body += '&';
  body += EscapeUrlText(name) + "=" + EscapeUrlText(value);
}

}  // namespace velkor
