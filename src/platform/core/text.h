#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and nothing here depends on the locale.

namespace velkor {

/// Up to 7 significant digits: "1", "0.5", "1.234568E+07".
std::string FormatNumber(float value);
/// Always `decimals` digits after the point, halves rounded away from zero: "3.00".
std::string FormatFixed(float value, int decimals);
/// Replaces "{0}", "{1}", ... and undoubles "{{" and "}}". Other braces stay as they are.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

/// The whole text must be the number, but for blanks around it and a leading "+".
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Leaves a text that is nothing but the mark as it is.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Whether the text is all whole characters, so that decoding it changes nothing.
bool IsUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);

/// The source form of a compiler's symbol or type name.
std::string Demangle(const char* symbol);

}  // namespace velkor
