#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/core/describe.h"

// Values whose C++ type is known only at run time. The JSON reader, the copier, calls by name and
// the Lua binding are plain code over these classes; value_type_of.h derives them from C++ types.

namespace velkor {

class Object;
class ValueType;

enum class ValueKind {
  Bool,
  Integer,
  Enum,  ///< An IntegerType whose values may have names.
  Float,
  Double,
  Text,       ///< std::string
  Record,     ///< A described class held by value.
  Reference,  ///< To an Object: Ref, pointer or unique_ptr.
  Shared,     ///< shared_ptr to a described class.
  List,       ///< std::vector or std::array
  Optional,   ///< A ListType of at most one element.
  Map,        ///< With text or integer keys.
  Callback,   ///< std::function
  Event,
  Type,    ///< const TypeInfo*
  Opaque,  ///< Known only to the layer that declares it, by its `kOpaqueName`.
};

/// Points at a value of any type. The default points at nothing, as for a void result.
struct ValueView {
  template <class T>
  T& As() const {
    return *static_cast<T*>(address);
  }

  const ValueType* type = nullptr;
  void* address = nullptr;
};

class ValueType {
 public:
  virtual void Construct(void* address) const = 0;
  virtual void Destroy(void* address) const = 0;
  /// Throws for a type that cannot be copied.
  virtual void Copy(void* to, const void* from) const = 0;
  /// The class or enum behind a Record, Reference, Shared or Enum; null if it has no description.
  virtual const TypeInfo* Described() const { return nullptr; }
  /// As scripts and error messages know it: "number", "Vector3", "list of text".
  virtual std::string Name() const;

  /// The subclass that goes with `kind`.
  template <class Subclass>
  const Subclass& As() const {
    return static_cast<const Subclass&>(*this);
  }

  ValueKind kind{};
  size_t size = 0;
  bool isTrivial = false;  ///< Needs no destructor.

 protected:
  ~ValueType() = default;
};

class IntegerType : public ValueType {
 public:
  virtual int64_t Get(const void* address) const = 0;
  /// False when the value does not fit.
  virtual bool Set(void* address, int64_t value) const = 0;
};

class ReferenceType : public ValueType {
 public:
  virtual Object* Get(const void* address) const = 0;
  /// False when `target` is of the wrong class.
  virtual bool Set(void* address, Object* target) const = 0;
};

/// An object of a described class and a share in its life.
struct SharedValue {
  const TypeInfo* type = nullptr;
  std::shared_ptr<void> object;
};

class SharedType : public ValueType {
 public:
  /// As its dynamic class.
  virtual SharedValue Get(const void* address) const = 0;
  /// False when `value` is of the wrong class.
  virtual bool Set(void* address, const SharedValue& value) const = 0;
};

class ListType : public ValueType {
 public:
  virtual const ValueType& Element() const = 0;
  virtual size_t Size(const void* address) const = 0;
  /// Leaves `count` default elements. False when the list cannot be of that length.
  virtual bool Reset(void* address, size_t count) const = 0;
  virtual ValueView At(void* address, size_t index) const = 0;
};

class MapType : public ValueType {
 public:
  virtual const ValueType& Key() const = 0;
  virtual const ValueType& Element() const = 0;
  virtual void Clear(void* address) const = 0;
  /// Points at nothing when there is no such key.
  virtual ValueView Find(void* address, const void* key) const = 0;
  virtual void Erase(void* address, const void* key) const = 0;
  /// The value under `key`, added if it is new.
  virtual ValueView Insert(void* address, const void* key) const = 0;
  virtual void ForEach(void* address,
                       const std::function<void(ValueView key, ValueView value)>& visit) const = 0;
};

/// A function of any signature, such as a script's.
using Callable = std::function<void(std::span<const ValueView> arguments, ValueView result)>;

class CallbackType : public ValueType {
 public:
  /// An empty `callable` leaves the callback empty.
  virtual void Set(void* address, Callable callable) const = 0;
};

class EventType : public ValueType {
 public:
  virtual int Subscribe(void* address, Callable listener) const = 0;
  virtual void Unsubscribe(void* address, int id) const = 0;
  virtual void Clear(void* address) const = 0;
};

/// Holds one value of any type, without allocating when it is small.
class AnyValue {
 public:
  AnyValue() {}
  explicit AnyValue(const ValueType& type) { Emplace(type); }
  ~AnyValue() { Reset(); }
  AnyValue(const AnyValue&) = delete;
  AnyValue& operator=(const AnyValue&) = delete;

  /// Replaces what it held with a default value.
  ValueView Emplace(const ValueType& type) {
    Reset();
    if (type.size > sizeof small) large = std::make_unique<std::byte[]>(type.size);
    void* address = large ? large.get() : small;
    type.Construct(address);
    return view = {&type, address};
  }

  ValueView View() const { return view; }

 private:
  void Reset() {
    if (view.type && !view.type->isTrivial) view.type->Destroy(view.address);
    view = {};
    large.reset();
  }

  alignas(std::max_align_t) std::byte small[32];
  std::unique_ptr<std::byte[]> large;
  ValueView view;
};

/// Copies between equal types, between kinds of number and between references. False otherwise.
bool Convert(ValueView from, ValueView to);

}  // namespace velkor
