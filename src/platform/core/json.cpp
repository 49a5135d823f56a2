/*
 * Wraps a parsed nlohmann document in light handles that check the kind of a value before giving
 * it out. Parse builds one shared document; each handle then holds a share of it, a pointer to its
 * node and the path that led there. Elements, Members and the key lookup make child handles with a
 * longer path, and failures pass through Fail, which puts the origin and the path before the
 * message. The tree is not changed once a handle points into it; merging builds a new document.
 */
#include "platform/core/json.h"

#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

using Node = nlohmann::ordered_json;

/// Readers recurse, so hostile nesting must not get as far as them.
constexpr int kMaxDepth = 200;

const Node& NodeAt(const void* node) {
  return *static_cast<const Node*>(node);
}

// Used twice by Fail: origin "a.json", place "size[1]" and a problem give "a.json: size[1]:
// problem", and an empty part leaves no stray colon.
std::string Prefixed(const std::string& prefix, std::string_view text) {
  return prefix.empty() ? std::string(text) : fmt::format("{}: {}", prefix, text);
}

std::string MemberPlace(const std::string& place, const std::string& key) {
  return place.empty() ? key : place + '.' + key;
}

const char* KindOf(const Node& node) {
  if (node.is_string()) return "text";
  if (node.is_number()) return "a number";
  if (node.is_boolean()) return "a boolean";
  if (node.is_array()) return "a list";
  return node.is_object() ? "an object" : "nothing";
}

}  // namespace

// Handles point into `root`, so it must neither move nor change while any of them lives. Each
// handle's share of the document keeps it alive.
struct Json::Document {
  std::string origin;
  Node root;
};

Json::Json(std::shared_ptr<const Document> document, const void* node, std::string place)
    : document(std::move(document)), node(node), place(std::move(place)) {}

Json Json::Parse(std::string_view text, std::string origin) {
  auto document = std::make_shared<Document>();
  document->origin = std::move(origin);
  const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
    // This Error is no Node::exception, so it passes the catch below unaltered.
    if (depth > kMaxDepth) throw Error(Prefixed(document->origin, "nested too deeply"));
    return true;
  };
  try {
    document->root = Node::parse(text, limitDepth);
  } catch (const Node::exception& problem) {
    // The library's messages begin with a code in brackets.
    const std::string_view message = problem.what();
    throw Error(Prefixed(document->origin, message.substr(message.find("] ") + 2)));
  }
  return {document, &document->root, ""};
}

bool Json::IsNull() const {
  return NodeAt(node).is_null();
}
bool Json::IsBool() const {
  return NodeAt(node).is_boolean();
}
bool Json::IsNumber() const {
  return NodeAt(node).is_number();
}
bool Json::IsText() const {
  return NodeAt(node).is_string();
}
bool Json::IsArray() const {
  return NodeAt(node).is_array();
}
bool Json::IsObject() const {
  return NodeAt(node).is_object();
}

bool Json::AsBool() const {
  if (!IsBool()) FailExpecting("a boolean");
  return NodeAt(node).get<bool>();
}

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4. A float must lie strictly between
// -2^63 and 2^63, as the cast is undefined beyond the range of int64_t. An unsigned value from
// 2^63 up is refused too, since get would wrap it to a negative number.
int64_t Json::AsInteger() const {
  if (!IsNumber()) FailExpecting("a number");
  const Node& number = NodeAt(node);
  if (number.is_number_float()) {
    const double rounded = std::nearbyint(number.get<double>());
    if (std::abs(rounded) < 0x1p63) return static_cast<int64_t>(rounded);
  } else if (!number.is_number_unsigned() || std::in_range<int64_t>(number.get<uint64_t>())) {
    return number.get<int64_t>();
  }
  Fail("the number is out of range");
}

double Json::AsNumber() const {
  if (IsNumber()) return NodeAt(node).get<double>();
  const std::optional<float> named = IsText() ? ParseFloat(AsText()) : std::nullopt;
  // Text counts as a number only when it parses to an infinity or NaN; "1.5" in quotes is refused.
  if (!named || std::isfinite(*named)) FailExpecting("a number");
  return *named;
}

std::string Json::AsText() const {
  if (!IsText()) FailExpecting("text");
  return NodeAt(node).get<std::string>();
}

std::vector<Json> Json::Elements() const {
  if (!IsArray()) FailExpecting("a list");
  std::vector<Json> elements;
  for (const Node& element : NodeAt(node)) {
    // `elements.size()` is still the index of this element, as it is read before the push: the
    // first of "list" becomes "list[0]".
    elements.push_back({document, &element, fmt::format("{}[{}]", place, elements.size())});
  }
  return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject()) FailExpecting("an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [key, value] : NodeAt(node).get_ref<const Node::object_t&>()) {
    members.emplace_back(key, Json(document, &value, MemberPlace(place, key)));
  }
  return members;
}

Json Json::operator[](const std::string& key) const {
  // Missing keys share this null, which lives as long as the process, so the handle's pointer
  // stays valid although the node is in no document. The handle still carries the key's place, so
  // reading it as text fails with "expected text, got nothing" there.
  static const Node kNull;
  if (!IsObject()) FailExpecting("an object");
  const auto found = NodeAt(node).find(key);
  return {document, found == NodeAt(node).end() ? &kNull : &*found, MemberPlace(place, key)};
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::count(keys, key) == 0) value.Fail("unknown key");
  }
}

Json Json::MergedOver(const Json& base) const {
  // Works on a copy of the base's node, so handles into either source document are unaffected.
  const auto merged = std::make_shared<Document>(Document{document->origin, NodeAt(base.node)});
  merged->root.merge_patch(NodeAt(node));
  return {merged, &merged->root, place};
}

void Json::Fail(std::string_view problem) const {
  throw Error(Prefixed(document->origin, Prefixed(place, problem)));
}

void Json::FailExpecting(std::string_view what) const {
  Fail(fmt::format("expected {}, got {}", what, KindOf(NodeAt(node))));
}

std::string QuoteJson(std::string_view text) {
  // The -1 keeps the output on one line, and false leaves non-ASCII characters unescaped. Without
  // `replace`, dump would throw on invalid UTF-8.
  return Node(text).dump(-1, ' ', false, Node::error_handler_t::replace);
}

}  // namespace velkor
