#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "plot/disegno.h"
#include "plot/finestra.h"
#include "plot/ritaglio.h"
#include "plot/scena.h"
#include "plot/testo.h"
#include "svg_check.h"

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kSubnormal = std::numeric_limits<double>::denorm_min();
// The drawing area's proportions, as the pictures have them.
constexpr double kProporzione = 4.0 / 3.0;

// Returns the picture of `scena`.
std::string figura(const Scena& scena) {
  std::ostringstream out;
  disegnaSvg(out, scena);
  return out.str();
}

// Returns where (x, y) lies in `finestra`, from -1 to 1 on each axis.
struct Relativo {
  double x;
  double y;
};
Relativo relativo(const Finestra& finestra, double x, double y) {
  return {(x - finestra.centroX) / finestra.mezzaLarghezza,
          (y - finestra.centroY) / finestra.mezzaAltezza};
}

// Checks that `what`, at `dove` in the window, is within `limit` of its
// centre, in half-sizes.
void expectWithin(const char* what, Relativo dove, double limit) {
  EXPECT_LE(std::fabs(dove.x), limit) << what;
  EXPECT_LE(std::fabs(dove.y), limit) << what;
}

// --- The window --------------------------------------------------------

struct WindowCase {
  const char* name;
  Scena scena;
  bool vertexInside;  // the parabola's vertex is expected in the window
  bool footInside;    // so is the point of the line nearest to the point
};

void PrintTo(const WindowCase& test, std::ostream* os) { *os << test.name; }

class Window : public testing::TestWithParam<WindowCase> {};

// Writes the picture of every case where CI renders it, and checks where
// the window puts what a teacher would want to see.
TEST_P(Window, HoldsThePointAwayFromTheEdgesAndWhatIsNear) {
  const WindowCase& test = GetParam();
  const Scena& s = test.scena;
  const std::string svg = figura(s);
  std::ofstream(std::string(PICTURE_DIR) + "/" + test.name + ".svg") << svg;
  EXPECT_EQ(problemaDellaFigura(svg), "");

  const Finestra finestra = scegliFinestra(s, kProporzione);
  ASSERT_TRUE(std::isfinite(finestra.mezzaLarghezza) &&
              finestra.mezzaLarghezza > 0);
  EXPECT_DOUBLE_EQ(finestra.mezzaLarghezza / finestra.mezzaAltezza,
                   kProporzione);
  // Away from the edges: a fifth of the half-size at least.
  constexpr double kLontanoDalBordo = 0.8;
  expectWithin("the point", relativo(finestra, s.x, s.y), kLontanoDalBordo);
  if (test.vertexInside) {
    // Not vertice(): the test's own formula, c − b²/(4a).
    const double xv = -s.b / (2 * s.a);
    expectWithin("the vertex",
                 relativo(finestra, xv, s.c - s.b * s.b / (4 * s.a)), 1);
  }
  if (test.footInside) {
    const double m = std::max(std::fabs(s.a), std::fabs(s.b));
    const double a = s.a / m;
    const double b = s.b / m;
    const double r = (a * s.x + b * s.y + s.c / m) / (a * a + b * b);
    expectWithin("the foot", relativo(finestra, s.x - r * a, s.y - r * b), 1);
  }
}

const std::vector<WindowCase> kWindowCases = {
    {"PointOnLineOffParabola", {1, 2, 1, -1, 1, true, false}, true, true},
    {"PointOnBoth", {2, 3, 1, -1, 1, true, true}, true, true},
    {"PointOnParabolaOffVerticalLine",
     {-3, 9, 1, 0, 0, false, true},
     true,
     true},
    {"HorizontalLineAndFlatParabola",
     {4, -2, 0, 1, 2, true, false},
     false,
     true},
    {"NarrowParabolaFarBelow", {0, 5, 50, 0, -100, false, false}, true, true},
    {"WideParabola", {10, 1, 0.01, 0, 0, true, true}, true, true},
    {"NoLineAllZero", {1.5, -0.5, 0, 0, 0, true, false}, false, false},
    {"NoLineNoPoint", {1, 1, 0, 0, 3, false, false}, false, false},
    {"FarFromTheOrigin", {1e6 + 0.5, 3, 0, 1, -3, true, false}, false, true},
    {"PointAloneFarFromBothCurves",
     {0, 0, 1, 1, 1e6, false, false},
     false,
     false},
    {"TinyNumbers", {1e-9, 2e-9, 1e-9, -1, 1e-9, false, false}, false, false},
    {"SubnormalAndNegativeZero",
     {-0.0, kSubnormal, kSubnormal, -0.0, 0, true, true},
     false,
     true},
    {"HugeCoefficients", {10, -10, 1e308, 1e308, 0, false, false}, false, true},
    {"LargestDoubles",
     {kMax, -kMax, kMax, kMax, -kMax, false, false},
     false,
     false},
    {"SquareOverflows", {1e200, 1, 1, 0, 0, false, false}, false, false},
    {"HugePoint", {1e300, 1e300, 1, -1, 0, true, false}, false, true},
};

INSTANTIATE_TEST_SUITE_P(Plot, Window, testing::ValuesIn(kWindowCases),
                         testing::PrintToStringParamName());

TEST(GridStep, IsOneTwoOrFiveTimesAPowerOfTen) {
  EXPECT_DOUBLE_EQ(passoDellaGriglia(4), 1);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(10), 2);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(2), 0.5);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(35), 10);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(1.5e-8), 5e-9);
  EXPECT_DOUBLE_EQ(passoDellaGriglia(kMax), 5e307);
}

// --- Clipping ----------------------------------------------------------

// The window [-4, 4] × [-3, 3], one pixel a unit: u = x and v = -y.
const Quadro kQuadro{{0, 0, 4, 3}, 8, 6};
// A window far from the origin, at ten pixels a unit.
const Quadro kLontano{{1e6, -1e6, 4, 3}, 80, 60};

bool onEdge(const Quadro& quadro, Pixel pixel) {
  constexpr double kEps = 1e-9;
  return std::fabs(std::fabs(pixel.u) - quadro.larghezza / 2) < kEps ||
         std::fabs(std::fabs(pixel.v) - quadro.altezza / 2) < kEps;
}

bool inside(const Quadro& quadro, Pixel pixel) {
  return std::fabs(pixel.u) <= quadro.larghezza / 2 &&
         std::fabs(pixel.v) <= quadro.altezza / 2;
}

// The plane's point of a pixel.
struct Piano {
  double x;
  double y;
};
Piano pianoDi(const Quadro& quadro, Pixel pixel) {
  const double k = (quadro.larghezza / 2) / quadro.finestra.mezzaLarghezza;
  return {quadro.finestra.centroX + pixel.u / k,
          quadro.finestra.centroY - pixel.v / k};
}

struct LineCase {
  const char* name;
  const Quadro* quadro;
  double a;
  double b;
  double c;
  Posa posa;
};

void PrintTo(const LineCase& test, std::ostream* os) { *os << test.name; }

class LineClip : public testing::TestWithParam<LineCase> {};

// Checks that `estremo`, an end of the line's piece, is on an edge of the
// area and on the line.
void expectEndOfLine(const LineCase& test, Pixel estremo) {
  EXPECT_TRUE(onEdge(*test.quadro, estremo)) << estremo.u << ", " << estremo.v;
  EXPECT_TRUE(inside(*test.quadro, estremo)) << estremo.u << ", " << estremo.v;
  const Piano p = pianoDi(*test.quadro, estremo);
  const double m = std::max(std::fabs(test.a), std::fabs(test.b));
  EXPECT_NEAR(test.a / m * p.x + test.b / m * p.y + test.c / m, 0.0, 1e-6);
}

TEST_P(LineClip, EndsOnTheEdgesAndOnTheLine) {
  const LineCase& test = GetParam();
  const Quadro& quadro = *test.quadro;
  const TrattoDiRetta tratto = ritagliaRetta(quadro, test.a, test.b, test.c);
  ASSERT_EQ(tratto.posa, test.posa);
  if (tratto.posa != Posa::kDentro) {
    return;
  }
  expectEndOfLine(test, tratto.segmento.inizio);
  expectEndOfLine(test, tratto.segmento.fine);
  EXPECT_GT(std::hypot(tratto.segmento.fine.u - tratto.segmento.inizio.u,
                       tratto.segmento.fine.v - tratto.segmento.inizio.v),
            0.1);
}

const std::vector<LineCase> kLineCases = {
    {"Diagonal", &kQuadro, 1, -1, 0, Posa::kDentro},
    {"Vertical", &kQuadro, 1, 0, -2, Posa::kDentro},
    {"Horizontal", &kQuadro, 0, 2, -5, Posa::kDentro},
    {"ThroughACornerOnly", &kQuadro, 1, 1, -7, Posa::kFuori},
    {"MissesTheWindow", &kQuadro, 1, 1, 100, Posa::kFuori},
    {"VerticalOutside", &kQuadro, 1, 0, 5, Posa::kFuori},
    {"NoLine", &kQuadro, 0, 0, 1, Posa::kIncalcolabile},
    {"HugeCoefficientsScaleAway", &kQuadro, 1e308, 1e308, 0, Posa::kDentro},
    {"FarWindow", &kLontano, 1, 1, 0, Posa::kDentro},
    {"FarWindowMissed", &kLontano, 1, -1, 0, Posa::kFuori},
};

INSTANTIATE_TEST_SUITE_P(Plot, LineClip, testing::ValuesIn(kLineCases),
                         testing::PrintToStringParamName());

struct ParabolaCase {
  const char* name;
  const Quadro* quadro;
  double a;
  double b;
  double c;
  Posa posa;
  std::size_t arcs;
};

void PrintTo(const ParabolaCase& test, std::ostream* os) { *os << test.name; }

class ParabolaClip : public testing::TestWithParam<ParabolaCase> {};

// Checks that `arco` is exactly an arc of the case's parabola from one edge
// to another: its ends, and the curve's midpoint (p0 + 2·p1 + p2) / 4, lie
// on the parabola, and its control point on the tangents at both ends.
void expectArcOfParabola(const ParabolaCase& test, const Arco& arco) {
  const Quadro& quadro = *test.quadro;
  const auto f = [&](double x) { return (test.a * x + test.b) * x + test.c; };
  const auto pendenza = [&](double x) { return 2 * test.a * x + test.b; };
  constexpr double kEps = 1e-6;
  EXPECT_TRUE(onEdge(quadro, arco.inizio));
  EXPECT_TRUE(onEdge(quadro, arco.fine));
  const Pixel meta{(arco.inizio.u + 2 * arco.controllo.u + arco.fine.u) / 4,
                   (arco.inizio.v + 2 * arco.controllo.v + arco.fine.v) / 4};
  for (const Pixel sulla : {arco.inizio, arco.fine, meta}) {
    const Piano p = pianoDi(quadro, sulla);
    EXPECT_NEAR(p.y, f(p.x), kEps * std::max(1.0, std::fabs(p.y)));
  }
  const Piano controllo = pianoDi(quadro, arco.controllo);
  for (const Pixel estremo : {arco.inizio, arco.fine}) {
    const Piano p = pianoDi(quadro, estremo);
    EXPECT_NEAR(controllo.y, f(p.x) + pendenza(p.x) * (controllo.x - p.x),
                kEps * std::max(1.0, std::fabs(controllo.y)));
  }
}

TEST_P(ParabolaClip, ArcsAreExactBeziersEndingOnTheEdges) {
  const ParabolaCase& test = GetParam();
  const Quadro& quadro = *test.quadro;
  const TrattoDiParabola tratto =
      ritagliaParabola(quadro, test.a, test.b, test.c);
  ASSERT_EQ(tratto.posa, test.posa);
  ASSERT_EQ(tratto.archi.size(), test.arcs);
  for (const Arco& arco : tratto.archi) {
    expectArcOfParabola(test, arco);
  }
}

const std::vector<ParabolaCase> kParabolaCases = {
    {"OneArcThroughTheVertex", &kQuadro, 1, 0, -2, Posa::kDentro, 1},
    {"OneArcLeavingBySides", &kQuadro, 0.1, 0, -1, Posa::kDentro, 1},
    {"TwoArcsVertexBelow", &kQuadro, 1, 0, -6, Posa::kDentro, 2},
    {"TwoArcsOpeningDown", &kQuadro, -2, 0, 5, Posa::kDentro, 2},
    {"MissesAbove", &kQuadro, 1, 0, 4, Posa::kFuori, 0},
    {"MissesBeside", &kQuadro, 1, -20, 100, Posa::kFuori, 0},
    {"StraightWhenAIsZero", &kQuadro, 0, 0.5, 1, Posa::kDentro, 1},
    {"HorizontalWhenAIsZero", &kQuadro, 0, 0, 1, Posa::kDentro, 1},
    {"FarWindow", &kLontano, 1e-6, 0, -2e6, Posa::kDentro, 1},
    {"Overflows", &kLontano, 1e300, 0, 0, Posa::kIncalcolabile, 0},
    {"TooNarrowToSee", &kQuadro, 1e300, 0, 0, Posa::kTroppoStretta, 0},
};

INSTANTIATE_TEST_SUITE_P(Plot, ParabolaClip, testing::ValuesIn(kParabolaCases),
                         testing::PrintToStringParamName());

// --- Text --------------------------------------------------------------

TEST(TickLabels, HaveJustTheDigitsThatTellThemApart) {
  EXPECT_EQ(testoDellaTacca(-2, 1), "−2");
  EXPECT_EQ(testoDellaTacca(20, 20), "20");
  EXPECT_EQ(testoDellaTacca(-500000, 500000), "−500000");
  EXPECT_EQ(testoDellaTacca(2e-5, 1e-5), "2·10⁻⁵");
  EXPECT_EQ(testoDellaTacca(0.5, 0.5), "0.5");
  EXPECT_EQ(testoDellaTacca(3 * 0.1, 0.1), "0.3");
  EXPECT_EQ(testoDellaTacca(1e6, 1e6), "10⁶");
  EXPECT_EQ(testoDellaTacca(1.2e6, 2e5), "1.2·10⁶");
  EXPECT_EQ(testoDellaTacca(999998, 1), "999998");
  EXPECT_EQ(testoDellaTacca(1000002, 1), "1.000002·10⁶");
  EXPECT_EQ(testoDellaTacca(0, 5), "0");
}

// --- Any numbers -------------------------------------------------------

// Checks the picture of one set of numbers, and says which.
void expectValid(const Scena& s) {
  const std::string problema = problemaDellaFigura(figura(s));
  EXPECT_EQ(problema, "") << "x=" << s.x << " y=" << s.y << " a=" << s.a
                          << " b=" << s.b << " c=" << s.c;
}

TEST(AnyNumbers, ExtremeValuesInEveryCombinationGiveAValidPicture) {
  // Negative zero stands for both zeros; 1e155² overflows.
  const std::vector<double> estremi = {-0.0, 1,     -1e300,    1e-9,
                                       kMax, 1e155, kSubnormal};
  for (const double x : estremi) {
    for (const double y : estremi) {
      for (const double a : estremi) {
        for (const double b : estremi) {
          for (const double c : estremi) {
            expectValid({x, y, a, b, c, false, true});
          }
        }
      }
    }
  }
}

TEST(AnyNumbers, RandomValuesGiveAValidPicture) {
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
    expectValid(
        {numeri[0], numeri[1], numeri[2], numeri[3], numeri[4], true, false});
  }
}

}  // namespace
