#include <limits>

#include "gtest/gtest.h"
#include "plot/finestra.h"

namespace plot {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

TEST(GridStep, IsOneTwoOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(passoDellaGriglia(4), 1);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(10), 2);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(2), 0.5);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(35), 10);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(1.5e-8), 5e-9);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(kMax), 5e307);
}

}  // namespace

}  // namespace plot
