#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "cout_capture.h"
#include "curves/parabola.h"
#include "curves/retta.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "scene.h"
#include "true_picture.h"

namespace plot {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();

// An extreme value, by name. Negative zero stands for both zeros; 1e155²
// overflows.
struct Estremo : NamedCase<Estremo> {
  double value;
};

const std::vector<Estremo> kEstremi = {
    {"NegativeZero", -0.0},   {"One", 1},        {"MinusTenToThe300", -1e300},
    {"ABillionth", 1e-9},     {"Largest", kMax}, {"SquareOverflows", 1e155},
    {"Subnormal", kSubnormal}};

// One test for each x, so that each keeps well within its time under the
// sanitizers.
class ExtremeValues : public testing::TestWithParam<Estremo> {};

// With the dialogue's own verdicts, the legend tells the truth too: for x,
// and every y, a, b and c among the extreme values.
TEST_P(ExtremeValues, InEveryCombinationGiveAValidPicture) {
  // The curves say "oggetto eliminato" as they end.
  CoutCapture capture;
  Retta retta;
  Parabola parabola;
  const double x = GetParam().value;
  for (const Estremo& y : kEstremi) {
    for (const Estremo& a : kEstremi) {
      for (const Estremo& b : kEstremi) {
        for (const Estremo& c : kEstremi) {
          retta.impostaCoefficienti(a.value, b.value, c.value);
          parabola.impostaCoefficienti(a.value, b.value, c.value);
          const Punto punto{x, y.value};
          const Scena scena{punto,
                            a.value,
                            b.value,
                            c.value,
                            retta.contiene(punto),
                            parabola.contiene(punto)};
          expectTruePicture(scena);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AnyNumbers, ExtremeValues, testing::ValuesIn(kEstremi),
                         testing::PrintToStringParamName());

TEST(AnyNumbers, RandomValuesGiveAValidAndTruthfulPicture) {
  CoutCapture capture;
  Retta retta;
  Parabola parabola;
  // A fixed start, so that a failure can be run again.
  constexpr std::uint64_t kInizio = 20261222;
  std::mt19937_64 casuale(kInizio);
  // Half of the numbers of any size a double has, half of everyday size:
  // a mantissa below that of the largest double, times 10 to an exponent.
  // Subnormals go down 16 more powers of ten.
  constexpr int kSubnormali = 16;
  constexpr int kMinimo =
      std::numeric_limits<double>::min_exponent10 - kSubnormali;
  constexpr int kMassimo = std::numeric_limits<double>::max_exponent10 - 1;
  constexpr int kComune = 3;
  constexpr double kMantissa = 1.79;
  std::uniform_int_distribution<int> qualsiasi(kMinimo, kMassimo);
  std::uniform_int_distribution<int> comune(-kComune, kComune);
  std::uniform_real_distribution<double> mantissa(-kMantissa, kMantissa);
  constexpr int kFigure = 3000;
  for (int i = 0; i < kFigure; ++i) {
    // x, y, a, b and c.
    constexpr std::size_t kNumeri = 5;
    std::array<double, kNumeri> numeri{};
    for (double& numero : numeri) {
      const int esponente =
          (casuale() % 2 == 0) ? qualsiasi(casuale) : comune(casuale);
      constexpr double kDieci = 10;
      numero = mantissa(casuale) * std::pow(kDieci, esponente);
    }
    const auto [x, y, a, b, c] = numeri;
    retta.impostaCoefficienti(a, b, c);
    parabola.impostaCoefficienti(a, b, c);
    const Scena scena{
        {x, y}, a, b, c, retta.contiene({x, y}), parabola.contiene({x, y})};
    expectTruePicture(scena);
  }
}

}  // namespace

}  // namespace plot
