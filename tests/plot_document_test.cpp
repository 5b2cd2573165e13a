#include <string>

#include "gtest/gtest.h"
#include "plot/documento.h"

namespace plot {

namespace {

// A document longer than the room it starts with grows, and keeps every
// character appended, in order.
TEST(Document, GrowsBeyondItsFirstRoom) {
  Documento document;
  std::string expected;
  constexpr int kPieces = 5000;
  for (int i = 0; i < kPieces; ++i) {
    const std::string piece = std::to_string(i) + (i % 7 == 0 ? "\n" : " ");
    document << piece << '|';
    expected += piece + '|';
  }
  constexpr double kHalf = 0.5;
  document << kHalf;
  expected += "0.5";
  EXPECT_EQ(document.testo(), expected);
}

}  // namespace

}  // namespace plot
