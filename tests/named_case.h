#pragma once

#include <ostream>

// The base of a parameterised test's case, named by its first field, as in
// `struct FootCase : NamedCase<FootCase> { Punto point; ... };` and the
// table `{"FromTheOrigin", {0, 0}, ...}`: gtest shows a case by its name
// alone, in the test's name and in a failure, rather than by its bytes.
template <typename Case>
struct NamedCase {
  const char* name;

  // Writes the case's name. A friend defined here, found only through the
  // case's base, is an exact match for `Case`, so gtest prefers it to its
  // own printer of any type.
  friend void PrintTo(const Case& test, std::ostream* os) { *os << test.name; }
};
