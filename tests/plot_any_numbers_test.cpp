#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string_view>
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

// Returns whether these suites draw only a sample of their cases, as the
// asan test preset asks with PUNTO_ANY_NUMBERS_SAMPLE=1: under the
// sanitizers every picture costs ten times as much.
bool soloUnCampione() {
  const char* campione = std::getenv("PUNTO_ANY_NUMBERS_SAMPLE");
  return campione != nullptr && std::string_view(campione) == "1";
}

// Returns the place of `estremo` in kEstremi.
std::size_t posto(const Estremo& estremo) {
  const auto trovato =
      std::find_if(kEstremi.begin(), kEstremi.end(), [&](const Estremo& altro) {
        return std::string_view(altro.name) == estremo.name;
      });
  return static_cast<std::size_t>(trovato - kEstremi.begin());
}

// One test for each x, so that each keeps well within its time under the
// sanitizers.
class ExtremeValues : public testing::TestWithParam<Estremo> {};

// With the dialogue's own verdicts, the legend tells the truth too: for x,
// and every y, a, b and c among the extreme values. The sample takes the
// combinations whose places in kEstremi add up to a multiple of their
// number, one in seven: in it any four of the five numbers still take
// every combination of extreme values, the fifth following from them.
TEST_P(ExtremeValues, InEveryCombinationGiveAValidPicture) {
  // The curves say "oggetto eliminato" as they end.
  CoutCapture capture;
  Retta retta;
  Parabola parabola;
  const bool campione = soloUnCampione();
  const std::size_t n = kEstremi.size();
  const std::size_t postoDiX = posto(GetParam());
  const double x = GetParam().value;
  for (std::size_t iy = 0; iy < n; ++iy) {
    for (std::size_t ia = 0; ia < n; ++ia) {
      for (std::size_t ib = 0; ib < n; ++ib) {
        for (std::size_t ic = 0; ic < n; ++ic) {
          if (campione && (postoDiX + iy + ia + ib + ic) % n != 0) {
            continue;
          }
          const Estremo& y = kEstremi[iy];
          const Estremo& a = kEstremi[ia];
          const Estremo& b = kEstremi[ib];
          const Estremo& c = kEstremi[ic];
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
  // Each number of any size a double has, or of everyday size: a mantissa
  // below that of the largest double, times 10 to an exponent. Subnormals
  // go down 16 more powers of ten. The bits of the figure's number tell
  // which numbers are of which size, so that every 32 figures take the 32
  // ways, and so does the sample, its first 320 figures.
  constexpr int kSubnormali = 16;
  constexpr int kMinimo =
      std::numeric_limits<double>::min_exponent10 - kSubnormali;
  constexpr int kMassimo = std::numeric_limits<double>::max_exponent10 - 1;
  constexpr int kComune = 3;
  constexpr double kMantissa = 1.79;
  std::uniform_int_distribution<int> qualsiasi(kMinimo, kMassimo);
  std::uniform_int_distribution<int> comune(-kComune, kComune);
  std::uniform_real_distribution<double> mantissa(-kMantissa, kMantissa);
  constexpr unsigned kFigure = 3000;
  constexpr unsigned kCampione = 320;
  const unsigned figure = soloUnCampione() ? kCampione : kFigure;
  for (unsigned i = 0; i < figure; ++i) {
    // x, y, a, b and c.
    constexpr std::size_t kNumeri = 5;
    std::array<double, kNumeri> numeri{};
    // One bit for each number, from the lowest.
    unsigned taglie = i;
    for (double& numero : numeri) {
      const int esponente =
          (taglie & 1U) != 0 ? qualsiasi(casuale) : comune(casuale);
      taglie >>= 1U;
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
