#pragma once

// All that a header needs in order to declare a description. The source file that writes it
// includes type_builder.h.

namespace velkor {

template <class T>
class TypeBuilder;
class TypeInfo;
class TypeRegistry;

/// The description of T, built at first use. Defined in type_of.h.
template <class T>
const TypeInfo& TypeOf();

}  // namespace velkor
