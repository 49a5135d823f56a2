#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkor {

/// A value within a parsed JSON document, which knows its place for the sake of error messages.
/// Asking for the wrong kind throws "file: place: expected ..., got ...".
class Json {
 public:
  /// `origin` names the text in error messages. Throws when the text is malformed.
  static Json Parse(std::string_view text, std::string origin = "");

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  /// A fraction is rounded, halves to even.
  int64_t AsInteger() const;
  /// Takes the texts "Infinity", "-Infinity" and "NaN" as well.
  double AsNumber() const;
  std::string AsText() const;

  std::vector<Json> Elements() const;
  /// In the order of the text.
  std::vector<std::pair<std::string, Json>> Members() const;
  /// Null when the object has no such key.
  Json operator[](const std::string& key) const;

  /// Throws when the object has any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// A document that starts as `base`: objects are merged key by key, anything else replaces, and
  /// null removes. Its errors name this value's file.
  Json MergedOver(const Json& base) const;

  /// Throws `problem` with this value's place before it.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Throws that `what` was expected, and what stands here instead.
  [[noreturn]] void FailExpecting(std::string_view what) const;
  /// Runs code that knows nothing of JSON, and gives its errors this value's place.
  template <class Step>
  auto At(Step&& step) const {
    try {
      return step();
    } catch (const std::exception& problem) {
      Fail(problem.what());
    }
  }

 private:
  struct Document;

  Json(std::shared_ptr<const Document> document, const void* node, std::string place);

  std::shared_ptr<const Document> document;
  const void* node;
  std::string place;
};

/// `text` as a JSON string, with its quotes. Invalid UTF-8 becomes U+FFFD.
std::string QuoteJson(std::string_view text);

}  // namespace velkor
