#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "esercizio/esercizio.h"
#include "esercizio/risolvi.h"
#include "gtest/gtest.h"
#include "named_case.h"
#include "plot/disegno.h"
#include "plot/documento.h"
#include "plot/svg.h"
#include "scene.h"
#include "svg_check.h"
#include "true_picture.h"

namespace plot {

namespace {

constexpr double kMax = std::numeric_limits<double>::max();

struct PictureCase : NamedCase<PictureCase> {
  Scena scena;
  // The ids of the marked points, of the tangents, of the labels' lines,
  // of the legend's samples and of the magnifier's parts, in the order the
  // SVG writes them.
  std::vector<std::string> marks;
  // Texts that the picture writes, among others.
  std::vector<std::string> texts;
  // The numbers as typed; none, the doubles themselves.
  esercizio::Testi typed = {};
};

class Picture : public testing::TestWithParam<PictureCase> {};

// Returns whether `name` is the id of a marked point, a tangent, a label's
// line to its point, a sample of the legend or a part of the magnifier.
bool markId(const std::string& name) {
  constexpr std::array<const char*, 8> kFamilies{
      "vertice",   "intersezione-", "radice-",   "contatto-",
      "tangente-", "filo-",         "campione-", "lente"};
  return std::any_of(
      kFamilies.begin(), kFamilies.end(),
      [&](const char* family) { return name.rfind(family, 0) == 0; });
}

// Leaves the picture where CI renders it, and checks that it marks what a
// textbook marks and says what a student reads.
TEST_P(Picture, MarksItsPointsAndTellsItsVerdicts) {
  const PictureCase& test = GetParam();
  std::ostringstream out;
  disegnaSvg(out, esercizio::risolviEsercizio({test.scena, test.typed}, true));
  const std::string svg = out.str();
  std::ofstream(std::string(PICTURE_DIR) + "/Picture" + test.name + ".svg")
      << svg;
  expectTruePicture(test.scena);
  // The font that every renderer draws with, whose advances size the boxes.
  EXPECT_NE(svg.find(R"(font-family="'DejaVu Sans', sans-serif")"),
            std::string::npos);
  std::vector<std::string> marks;
  for (const std::string& name : idDellaFigura(svg)) {
    if (markId(name)) {
      marks.push_back(name);
    }
  }
  EXPECT_EQ(marks, test.marks);
  const std::vector<std::string> texts = testiDellaFigura(svg);
  for (const std::string& text : test.texts) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
        << "no text \"" << text << '"';
  }
}

// The legend's first line of the points outside the window of the case
// GapNoDoubleCanShow.
constexpr const char* kOutsideTheGap =
    "Fuori dal disegno: V ≈ (0, −1.000·10¹⁶), Q ≈ (1.000·10⁶, "
    "1.000·10²²),";

// The legend's first line of the points without room of the case
// AxesMeetInTheCorner, and the lines of the points on one spot of the case
// NarrowParabolaFromItsVertex.
constexpr const char* kNoRoomNearZero =
    "Non segnati per mancanza di spazio: V ≈ (−2.298·10⁻³³³, 1.391·10⁻³⁰⁹),";
constexpr const char* kPointAtTheVertex =
    "Non distinguibili da P a questa scala: V ≈ (−0.5000, −2.500·10³⁰⁷)";
constexpr const char* kCommonAtTheRoot =
    "Non distinguibili a questa scala: Q₁ ≈ (−1.000, 1.000), "
    "Q₂(0, 0), (−1, 0)";

// The legend's lines of the points on one spot of the cases
// GapNoDoubleCanShow, OneNotationOnEachAxis, OneLabelForThePointsOfOneSpot
// and NoCircleWithoutAName.
constexpr const char* kRootsOfTheGap =
    "Non distinguibili a questa scala: ≈ (−1000, 0), ≈ (1000, 0)";
constexpr const char* kFourOnOneSpot =
    "Non distinguibili a questa scala: V(1/2, 3/4), Q₁(0, 1), Q₂(2, 3),";
constexpr const char* kFiveOnOneSpot =
    "Non distinguibili a questa scala: V(1/2, −1/4), Q₁(0, 0), Q₂(2, 2), (1, "
    "0),";
constexpr const char* kRootBesideQ1 =
    "Non distinguibili a questa scala: Q₁(0, 10⁻⁷), ≈ (1.000·10⁻⁷, 0)";

// The legend's verdict on the point and the equation 5 = 0.
constexpr const char* kImpossible =
    "l'equazione 5 = 0 è impossibile, quindi il punto non appartiene";

// The legend's line of the distance that the computer finds in the case
// OnTheParabolaAsTypedOffItRounded.
constexpr const char* kDistanceOfTheDoubles =
    "calcolatore, che li arrotonda, trova una distanza di 4.5·10¹³³ e perciò "
    "il";

const std::vector<PictureCase> kPictureCases = {
    // As typed, the line is tangent: one common point, T, where the doubles
    // would see none. Crowded, its label keeps the name alone.
    {"TangentTypedWithDecimals",
     {{0, 0}, -3, 1.5, -0.0125, false, false},
     {"lente-area",
      "tangente-1",
      "tangente-2",
      "vertice",
      "intersezione-1",
      "radice-1",
      "radice-2",
      "contatto-1",
      "contatto-2",
      "lente",
      "lente-retta",
      "lente-parabola",
      "lente-tangente-1",
      "lente-tangente-2",
      "lente-punto",
      "filo-punto",
      "campione-retta",
      "campione-parabola",
      "campione-tangente-1",
      "campione-tangente-2"},
     {"T"},
     {"0", "0", "-3", "1.5", "-0.0125"}},
    // And here the doubles would see two.
    {"AnotherTangentTypedWithDecimals",
     {{0, 0}, -3, -0.6, 2.42, false, false},
     {"vertice", "intersezione-1", "radice-1", "radice-2", "campione-retta",
      "campione-parabola"},
     {"T(11/15, 11/30)"},
     {"0", "0", "-3", "-0.6", "2.42"}},
    // As typed the point is on the line; the verdict is the doubles', and
    // so is the gap the legend tells. The notable points, drawn on one
    // spot, share one mark and one label, and the legend writes them.
    {"GapOfTheDoublesTypedOnTheLine",
     {{100000000000.1, 100000000000}, 1, -1, -0.1, false, false},
     {"tangente-1", "tangente-2", "vertice", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"V, Q₁, Q₂, T₁", "Fuori dal disegno: T₂ ≈ (2.000·10¹¹, 4.000·10²²)",
      "Tangente t₁: y ≈ 1.000x − 1.100",
      "con i numeri come sono scritti il punto appartiene alla retta, ma il",
      "programma risponde «non appartiene»"},
     {"100000000000.1", "100000000000", "1", "-1", "-0.1"}},
    // The bar is marked 5·10⁻⁶, not with the digits of a double near it.
    {"MagnifierBarOfFiveMillionths",
     {{1, 1.000003}, 0, 1, -1, false, false},
     {"lente-area", "intersezione-1", "radice-1", "lente", "lente-retta",
      "lente-punto", "campione-retta", "campione-parabola"},
     {"5·10⁻⁶", "P(1, 1.000003)"}},
    // The common points named as the working names them.
    {"TheReadmeExample",
     {{1, 2}, 1, -1, 1, true, false},
     {"vertice", "intersezione-1", "intersezione-2", "campione-retta",
      "campione-parabola"},
     {"P(1, 2)", "V(1/2, 3/4)", "Q₁(0, 1)", "Q₂(2, 3)", "Retta: x − y + 1 = 0",
      "il punto appartiene alla retta", "Parabola: y = x² − x + 1",
      "il punto non appartiene alla parabola", "Punto: P(1, 2)", "−0.5"}},
    // The point is the root (1, 0), which shares its mark.
    {"BothRootsOfAnUpwardParabola",
     {{1, 0}, 1, -4, 3, false, true},
     {"tangente-1", "vertice", "intersezione-1", "intersezione-2", "radice-2",
      "campione-retta", "campione-parabola", "campione-tangente-1"},
     {"P(1, 0)", "V(2, −1)", "(3, 0)", "Q₁ ≈ (0.6198, 0.9050)",
      "Q₂ ≈ (3.630, 1.658)", "Retta: x − 4y + 3 = 0",
      "il punto non appartiene alla retta",
      "il punto appartiene alla parabola"}},
    // A vertical line meets the parabola in Q. The point, between the
    // parabola, the line and the x axis, keeps its name alone.
    {"BothRootsOfADownwardParabola",
     {{2, 0}, -1, 0, 4, false, true},
     {"tangente-1", "vertice", "intersezione-1", "radice-1", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"P", "V(0, 4)", "(−2, 0)", "Q(4, −12)", "Retta: −x + 4 = 0"}},
    {"FlatParabolaAboveThePoint",
     {{1, 1}, 0, 0, 5, false, false},
     {"campione-parabola"},
     {"Retta: nessuna, perché a = b = 0", kImpossible,
      "Seconda retta: y = 5 (a = 0)",
      "il punto non appartiene a questa retta"}},
    // The lines that lie on an axis, which hides them, named as the axis;
    // and Q₁'s name joined to it by a line that crosses no curve, rather
    // than its coordinates by a line across the parabola.
    {"LineOnTheYAxis",
     {{100, 10000}, 1, 0, 0, false, true},
     {"lente-area", "tangente-1", "vertice", "lente", "lente-retta",
      "lente-parabola", "lente-tangente-1", "lente-punto", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"Retta: x = 0, l'asse y"}},
    {"TangentOnTheXAxis",
     {{0, 0}, 1, -2, 1, false, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "intersezione-2",
      "contatto-1", "filo-intersezione-1", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"Tangente t₂: y = 0, l'asse x",
      "Segnati con il solo nome: Q₁ ≈ (0.2192, 0.6096)"}},
    // 10⁻⁹ = 0 is false, but the dialogue's tolerance takes it for true.
    {"NoLineWithinTheTolerance",
     {{1, 1}, 0, 0, 1e-9, true, false},
     {"campione-parabola"},
     {"l'equazione 10⁻⁹ = 0 è impossibile, ma il punto appartiene entro la "
      "tolleranza"}},
    {"AllZero",
     {{0, 0}, 0, 0, 0, true, true},
     {"campione-parabola"},
     {"Retta: nessuna, perché a = b = 0",
      "l'equazione 0 = 0 è un'identità, quindi il punto appartiene",
      "Seconda retta: y = 0 (a = 0), l'asse x",
      "il punto appartiene a questa retta"}},
    // The point is the vertex: one mark, both names.
    {"PointAtTheVertex",
     {{2, -1}, 1, -4, 3, false, true},
     {"tangente-1", "intersezione-1", "intersezione-2", "radice-1", "radice-2",
      "campione-retta", "campione-parabola", "campione-tangente-1"},
     {"P, V(2, −1)", "(1, 0)", "(3, 0)"}},
    // The point seems to lie on the line, 10⁶ or 0.1 away, and the
    // parabola through it hides under the line. The vertical line meets
    // the parabola at its vertex, which is a root too.
    {"HugeParabolaBesideItsAxis",
     {{1e6, 2e12}, 2, 0, 0, false, true},
     {"lente-area", "tangente-1", "vertice", "lente", "lente-retta",
      "lente-parabola", "lente-tangente-1", "lente-punto", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"P(10⁶, 2·10¹²)", "V, Q(0, 0)", "2·10¹²", "2·10⁶",
      "il punto non appartiene alla retta",
      "il punto appartiene alla parabola"}},
    // P is on the parabola within the tolerance only: one tangent, the
    // one in its point of equal abscissa, as the working finds it.
    {"SteepParabolaBesideItsAxis",
     {{0.1, 10}, 1000, 0, 0, false, true},
     {"lente-area", "tangente-1", "vertice", "lente", "lente-retta",
      "lente-parabola", "lente-tangente-1", "lente-punto", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"P(0.1, 10)", "V, Q(0, 0)", "0.2",
      "Tangente in P′, punto della parabola di uguale ascissa: y ≈ 200.0x − "
      "10.00"}},
    // Both curves pass 10⁻⁹ from the point, a hundred pixels at this
    // scale: the picture shows the gap, no inset zooms out, and the legend
    // tells it; P′ shares the mark of the root.
    {"CurvesThroughThePointWithinTheTolerance",
     {{1e-9, 2e-9}, 1e-9, -1, 1e-9, true, true},
     {"tangente-1", "intersezione-1", "radice-1", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"P(10⁻⁹, 2·10⁻⁹)", "Q₁ ≈ (0, 1.000·10⁻⁹)", "P′",
      "P′ ≈ (1.000·10⁻⁹, 1.000·10⁻²⁷)"}},
    // The two roots on one spot: the first one's coordinates on the label,
    // both in the legend, and the points outside the window there too.
    {"GapNoDoubleCanShow",
     {{1e6, 0}, 1e10, 0, -9999999999999998.0, false, false},
     {"tangente-1", "tangente-2", "radice-1", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"≈ (−1000, 0)", kRootsOfTheGap, kOutsideTheGap,
      "il punto non appartiene alla retta",
      "(a questa scala non si vede: ne dista 2·10⁻¹⁰)",
      "Retta: 10¹⁰·x − 9.999999999999998·10¹⁵ = 0"}},
    // No line crosses a label: the y axis once ran through the minus of
    // V's abscissa. V, just below the line, and the root right of it, have
    // their labels above it joined to them by a line, not across it alone.
    {"AxisBesideTheVertex",
     {{-2, 3}, -1, -1, 1, true, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "radice-1",
      "radice-2", "filo-radice-2", "campione-retta", "campione-parabola",
      "campione-tangente-1", "campione-tangente-2"},
     {"V(−1/2, 5/4)", "T, T₁(0, 1)", "≈ (−1.618, 0)", "≈ (0.6180, 0)",
      "Fuori dal disegno: T₂(−4, −11)", "Tangente t₁: y = −x + 1",
      "Tangente t₂: y = 7x + 17"}},
    // Crowded by the y axis, the line and the parabola, V keeps its name.
    {"AxisThroughTheVertexsPlaces",
     {{0, 5}, 1, 1, 1, false, false},
     {"vertice", "campione-retta", "campione-parabola"},
     {"P(0, 5)", "V"}},
    // All labels of an axis as m·10ⁿ when one of them needs it.
    {"OneNotationOnEachAxis",
     {{1e6, -1e6}, 1, -1, 1, false, false},
     {"tangente-1", "tangente-2", "vertice", "filo-vertice", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"−8·10⁵", "−10⁶", "1.2·10⁶", "4·10⁵", "P(10⁶, −10⁶)", "V, Q₁, Q₂, T₁",
      kFourOnOneSpot, "Fuori dal disegno: T₂ ≈ (2.000·10⁶, 4.000·10¹²)"}},
    // The point is 10⁻²⁰ from the parabola: never written 0.
    {"GapBelowWhatDoublesTell",
     {{1, 1}, 1e20, -1e20, 0, true, false},
     {"intersezione-1", "radice-2", "campione-retta", "campione-parabola"},
     {"il punto non appartiene alla parabola"}},
    // The gap of 1.4 is plain to see: the tolerance bounds the equation's
    // value, not the distance.
    {"OnTheLineWithinTheTolerance",
     {{1, 1}, 1e-9, 1e-9, 0, true, false},
     {"vertice", "intersezione-2", "radice-1", "campione-retta",
      "campione-parabola"},
     {"il punto appartiene alla retta entro la tolleranza: i due membri",
      "dell'equazione differiscono di 2·10⁻⁹, anche se ne dista 1.4"}},
    // Long lines wrap, at the legend's size.
    {"LongLegendLinesWrap",
     {{0, 0}, 1e308, 1e308, 1e308, false, false},
     {"tangente-1", "campione-retta", "campione-tangente-1"},
     {"Retta: 10³⁰⁸·x + 10³⁰⁸·y + 10³⁰⁸ = 0",
      "il punto non appartiene alla parabola, che cade fuori dalla "
      "finestra"}},
    // Every corner would cover a mark or a tick's label: the inset stands
    // beside the area.
    // Q₂ on the point's spot shares its mark.
    {"MagnifierBesideTheArea",
     {{1, 1.000000001}, 1e4, -1e4, 0, false, false},
     {"lente-area", "intersezione-1", "radice-2", "lente", "lente-retta",
      "lente-punto", "campione-retta", "campione-parabola"},
     {"P, Q₂", "Non distinguibili da P a questa scala: Q₂(1.0001, 1.0001)",
      "Q₁(0, 0)", "0.8", "1", "Fuori dal disegno: V(0.5, −2500)"}},
    // The root drawn on the point's spot shares its mark; its mirror has
    // one of its own, with its label.
    {"EveryMarkedRootLabelled",
     {{2, 0}, -1, 0, 5, false, false},
     {"lente-area", "vertice", "intersezione-1", "radice-1", "lente",
      "lente-parabola", "lente-punto", "campione-retta", "campione-parabola"},
     {"P", "Non distinguibili da P a questa scala: (√5, 0)", "(−√5, 0)",
      "Q(5, −20)"}},
    // The legend at its size, the narrow parabola drawn up from its
    // vertex.
    {"LegendAtItsSizeForHugeNumbers",
     {{1e6, 2e12}, 1e6, -1, 0, false, false},
     {"lente-area", "tangente-1", "tangente-2", "vertice", "lente",
      "lente-retta", "lente-parabola", "lente-tangente-1", "lente-tangente-2",
      "lente-punto", "campione-retta", "campione-parabola",
      "campione-tangente-1", "campione-tangente-2"},
     {"Parabola: y = 10⁶·x² − x", "il punto non appartiene alla parabola",
      "P(10⁶, 2·10¹²)"}},
    // The line nearly touches the parabola, crowding its labels.
    {"NearlyTangentLine",
     {{-0.5, -0.5}, -0.5, 0.5, -0.041666666666666664, false, false},
     {"vertice", "intersezione-1", "radice-1", "radice-2", "campione-retta",
      "campione-parabola"},
     {"V ≈ (0.5000, 0.08333)", "≈ (0.09175, 0)", "≈ (0.9082, 0)"}},
    // A common point on the x axis is exactly 0 high, and shares its mark
    // with the root.
    {"CommonPointOnTheXAxis",
     {{2, 9}, 2, -7, -9, false, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-1",
      "campione-retta", "campione-parabola"},
     {"Q₂(9/2, 0)", "(−1, 0)", "V(7/4, −121/8)"}},
    // The origin in the corner: the names of the axes keep clear of each
    // other, of both axes and of both arrows; y finds no room. Exactly, the
    // line is secant, and Q₂ is drawn on the vertex.
    {"AxesMeetInTheCorner",
     {{-kMax, -1.3482698511467112e308},
      1.1444878504026658e243,
      5.2604342195113399e-90,
      1.390671161889774e-309,
      false,
      false},
     {"tangente-2", "campione-retta", "campione-parabola",
      "campione-tangente-2"},
     {"y", kNoRoomNearZero}},
    // A common point drawn beside the x axis's arrow: its name finds
    // another place, and the mark whose label finds none beside it has one
    // farther, joined to it by a line.
    {"AxisNameClearOfTheMarks",
     {{-1.7976931348619072e308, -7.68131796758125e221},
      1.7400639223372266e-307,
      1.7800590868057611e-307,
      1.390607501936036e-309,
      false,
      false},
     {"tangente-2", "vertice", "intersezione-1", "filo-vertice",
      "filo-intersezione-1", "campione-retta", "campione-parabola",
      "campione-tangente-2"},
     // The one point of contact drawn is the second tangent's, T₂, the
     // first tangent being too steep for doubles.
     {"x", "V, Q₂, T₂", "Q₁ ≈ (−5.618·10³⁰⁶, 5.492·10³⁰⁶)",
      "T₂ ≈ (1.228·10²²⁰, 2.623·10¹³³)"}},
    // So narrow that a/k overflows, the parabola through (−1, 0) and
    // (0, 0) is drawn up from its vertex, which is the point.
    {"NarrowParabolaFromItsVertex",
     {{-0.5, -2.5e307}, 1e308, 1e308, 0, false, true},
     {"tangente-1", "intersezione-1", "campione-retta", "campione-parabola",
      "campione-tangente-1"},
     {"P, V", kPointAtTheVertex, "Q₁, Q₂", kCommonAtTheRoot,
      "il punto appartiene alla parabola"}},
    // Each label beside its own point: the root's "(1, 0)" nearer to its
    // circle than to Q₂'s, the point's beside the point.
    {"RootLabelledBesideItsOwnCircle",
     {{1, 1.0000005}, 1, 1, -2, true, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-1", "radice-2",
      "campione-retta", "campione-parabola"},
     {"(1, 0)", "Q₂(−1 + √5, 3 − √5)", "V(−0.5, −2.25)"},
     {"1", "1.0000005", "1", "1", "-2"}},
    // The point, on the spot of Q₂, shares its label.
    {"PointSharesTheLabelOfItsSpot",
     {{1e-300, 1e-300}, 1, 1, 0, true, true},
     {"tangente-1", "vertice", "intersezione-1", "radice-1", "filo-punto",
      "campione-retta", "campione-parabola", "campione-tangente-1"},
     {"P, Q₂", "Non distinguibili da P a questa scala: Q₂(0, 0)",
      "il punto appartiene alla parabola entro la "
      "tolleranza"},
     {"1e-300", "1e-300", "1", "1", "0"}},
    // T₂, far up the steep branch, stays out of the window, which would
    // squeeze V and Q₁, T₁ into one mark; the tangents from P are drawn.
    {"TangentsFromThePointBelowTheParabola",
     {{5, -4}, 1, -1, 1, false, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "intersezione-2",
      "campione-retta", "campione-parabola", "campione-tangente-1",
      "campione-tangente-2"},
     {"P(5, −4)", "Q₁, T₁(0, 1)", "Q₂(2, 3)", "Tangente t₁: y = −x + 1",
      "Tangente t₂: y = 19x − 99", "Fuori dal disegno: T₂(10, 91)"}},
    // The point above the x axis and right of the y axis, and its label
    // on the same sides.
    {"LabelOnItsPointsSideOfTheAxes",
     {{0.1, 0.2}, 1, 1, -0.3, true, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-1", "radice-2",
      "filo-intersezione-2", "filo-radice-2", "campione-retta",
      "campione-parabola"},
     {"P", "V(−0.5, −0.55)", "Q₁ ≈ (−2.265, 2.565)", "≈ (−1.242, 0)"},
     {"0.1", "0.2", "1", "1", "-0.3"}},
    // Four points on one spot: one circle, one label, and the legend writes
    // their coordinates.
    {"OneLabelForThePointsOfOneSpot",
     {{1e300, 1e300}, 1, -1, 0, true, false},
     {"tangente-1", "vertice", "campione-retta", "campione-parabola",
      "campione-tangente-1"},
     {"V, Q₁, Q₂, T₁", "P(10³⁰⁰, 10³⁰⁰)", kFiveOnOneSpot},
     {"1e300", "1e300", "1", "-1", "0"}},
    // Both roots of y = x² − 3 marked and named.
    {"BothRootsMarked",
     {{0, 1}, 1, 0, -3, false, false},
     {"vertice", "intersezione-1", "radice-1", "radice-2", "campione-retta",
      "campione-parabola"},
     {"(−√3, 0)", "(√3, 0)", "V(0, −3)", "Q(3, 6)"}},
    // The circle at the origin, where Q₁ and a root read apart, has its
    // name; the numbers of the axes stand in the margins, where no curve
    // runs.
    {"NoCircleWithoutAName",
     {{1, 1}, 1, -1, 1e-7, true, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-2",
      "filo-intersezione-1", "campione-retta", "campione-parabola"},
     {"Q₁", kRootBesideQ1, "1.5",
      "il punto appartiene alla retta entro la tolleranza: i due membri"},
     {"1", "1", "1", "-1", "1e-7"}},
    // V and Q₁, far outside the window, named in the legend.
    {"PointsOutsideTheWindowInTheLegend",
     {{1, 1}, 1e-9, 1, -1, true, false},
     {"intersezione-2", "radice-2", "campione-retta", "campione-parabola"},
     {"Segnati con il solo nome: Q₂ ≈ (2.000, 1.000)",
      "Fuori dal disegno: V ≈ (−5.000·10⁸, −2.500·10⁸),",
      "Q₁ ≈ (−1.000·10⁹, 2.000), ≈ (−1.000·10⁹, 0)"},
     {"1", "1", "1e-9", "1", "-1"}},
    // The numbers of the axes in the margins, where no curve runs; a label
    // that finds room for a name alone, and the legend writes its
    // coordinates; a tangent's slope a surd, as the working writes it.
    {"TickNumbersClearOfTheParabola",
     {{1, -1}, 0.5, 1, 0.5625, false, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"T, T₁", "Segnati con il solo nome: V(−1, 0.0625)",
      "Fuori dal disegno: T₂ ≈ (3.475, 10.07)",
      "Tangente t₁: y = ((8 − 7√2)/4)x + (−12 + 7√2)/4"},
     {"1", "-1", "0.5", "1", "0.5625"}},
    // The inset's scale in a strip below its square, where no curve runs.
    {"InsetScaleBelowItsSquare",
     {{100, 10000}, 1, 0, 0, false, true},
     {"lente-area", "tangente-1", "vertice", "lente", "lente-retta",
      "lente-parabola", "lente-tangente-1", "lente-punto", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"200", "P(100, 10000)", "V, Q(0, 0)"}},
    // Both axes in one notation, none with more than five digits.
    {"BothAxesInOneNotation",
     {{1e6, 1}, 1, 1, 1, false, false},
     {"tangente-1", "tangente-2", "vertice", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"2·10⁵", "10⁶", "−2·10⁵", "P(10⁶, 1)"}},
    // The one tangent, in P, drawn through P.
    {"TangentInThePoint",
     {{1, 1}, 1, 0, 0, false, true},
     {"tangente-1", "vertice", "campione-retta", "campione-parabola",
      "campione-tangente-1"},
     {"Tangente in P: y = 2x − 1", "P(1, 1)"}},
    // The point belongs within the tolerance, plainly apart from both
    // curves, and the legend says so: no inset, which would zoom out; the
    // one tangent's point of contact, P′, marked.
    {"OnBothWithinTheTolerance",
     {{1e-7, 0}, 1, 0, 5e-7, true, true},
     {"tangente-1", "vertice", "intersezione-1", "contatto-1", "campione-retta",
      "campione-parabola", "campione-tangente-1"},
     {"il punto appartiene alla retta entro la tolleranza: i due membri",
      "dell'equazione differiscono di 6·10⁻⁷, anche se ne dista 6·10⁻⁷",
      "il punto appartiene alla parabola entro la tolleranza: i due membri",
      "P′"},
     {"1e-7", "0", "1", "0", "5e-7"}},
    // As typed, the point is on the parabola, and has its tangent in P; the
    // doubles are not, and the legend tells it as the working does: the
    // verdict as typed first, then the computer's distance and answer.
    {"OnTheParabolaAsTypedOffItRounded",
     {{1e150, 1e300}, 1, 0, 0, false, false},
     {"tangente-1", "vertice", "campione-retta", "campione-parabola",
      "campione-tangente-1"},
     {"con i numeri come sono scritti il punto appartiene alla parabola, ma il",
      kDistanceOfTheDoubles, "programma risponde «non appartiene»",
      "Tangente in P: y = 2·10¹⁵⁰·x − 10³⁰⁰"},
     {"1e150", "1e300", "1", "0", "0"}},
    // Exactly on the line as typed, and the doubles are the numbers typed;
    // only the rounded product 2⁵⁰ + 1 times 2⁵⁰ − 1 takes the dialogue
    // off it. No distance to tell, and never "ne dista 0".
    {"OnTheLineAsTypedOffItByARoundedProduct",
     {{1125899906842623.0, -1267650600228229401496703205376.0},
      1125899906842625.0,
      1,
      1,
      false,
      false},
     {"tangente-1", "tangente-2", "vertice", "campione-retta",
      "campione-parabola", "campione-tangente-1", "campione-tangente-2"},
     {"con i numeri come sono scritti il punto appartiene alla retta, ma il",
      "calcolatore arrotonda il risultato di ogni operazione, e perciò il "
      "programma",
      "risponde «non appartiene»"},
     {"1125899906842623", "-1267650600228229401496703205376",
      "1125899906842625", "1", "1"}},
    // P lies on the line, inside the parabola: its label stays there, on
    // its side of the parabola, not across it.
    {"LabelOnItsPointsSideOfTheParabola",
     {{1, 5}, 2, -1, 3, true, false},
     {"vertice", "intersezione-1", "intersezione-2", "campione-retta",
      "campione-parabola"},
     {"P", "V(1/4, 23/8)", "Q₁(0, 3)", "Q₂(3/2, 6)"},
     {"1", "5", "2", "-1", "3"}},
    // The manual's example with two tangents: V, Q₁ and T₁, three points
    // apart, each with its own mark, and T₂, far up the steep branch, out
    // of the window that would squeeze them into one.
    // T₂, far up the steep branch, out of the window, which fits the
    // others: V and T₁ beside the roots are marked, not squeezed.
    {"SteepTangentOutOfTheWindow",
     {{6, 1}, 1, -5, 6, false, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "intersezione-2",
      "radice-1", "radice-2", "contatto-1", "filo-radice-2", "filo-contatto-1",
      "campione-retta", "campione-parabola", "campione-tangente-1",
      "campione-tangente-2"},
     {"P(6, 1)", "Q₁(6/5, 36/25)", "T₁ ≈ (2.683, −0.2164)",
      "Fuori dal disegno: T₂ ≈ (9.317, 46.22)"},
     {"6", "1", "1", "-5", "6"}},
    // Q₁'s name alone and the root's label kept apart, which stacked
    // read as one "Q₁ ≈ (0.4226, 0)".
    {"NameApartFromTheRootsLabel",
     {{1, 0}, 3, -6, 2, false, false},
     {"vertice", "intersezione-1", "intersezione-2", "radice-1", "radice-2",
      "filo-radice-1", "campione-retta", "campione-parabola"},
     {"≈ (0.4226, 0)", "Segnati con il solo nome: Q₁ ≈ (0.2972, 0.4819)"},
     {"1", "0", "3", "-6", "2"}},
    // P's label, beside the x axis's arrow, apart from its name.
    {"LabelApartFromTheAxisName",
     {{4, 0}, 0, 1, -2, false, false},
     {"intersezione-1", "radice-1", "campione-retta", "campione-parabola"},
     {"P(4, 0)", "Seconda retta: y = x − 2 (a = 0)"},
     {"4", "0", "0", "1", "-2"}},
    // The vertex beside the point, and the arc around it, in the window
    // with a margin, not on its edge.
    {"VertexAndItsArcInView",
     {{0, 3}, 1, 1, 3, false, true},
     {"tangente-1", "vertice", "campione-retta", "campione-parabola",
      "campione-tangente-1"},
     {"P(0, 3)", "Tangente in P: y = x + 3"},
     {"0", "3", "1", "1", "3"}},
    {"ThreeNearPointsEachMarked",
     {{5, 5}, 1, -1, 1, false, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "intersezione-2",
      "contatto-1", "campione-retta", "campione-parabola",
      "campione-tangente-1", "campione-tangente-2"},
     {"P(5, 5)", "Q₁(0, 1)", "Q₂(2, 3)", "T₁(1, 1)",
      "Fuori dal disegno: T₂(9, 73)"},
     {"5", "5", "1", "-1", "1"}},
    // Crowded about the vertex: the lines to the labels keep clear of the
    // other marks.
    {"LinesToTheLabelsClearOfTheMarks",
     {{3, -1}, 2, 0, -8, false, false},
     {"tangente-1", "tangente-2", "vertice", "intersezione-1", "radice-1",
      "radice-2", "contatto-1", "contatto-2", "filo-punto", "filo-vertice",
      "filo-radice-2", "filo-contatto-1", "campione-retta", "campione-parabola",
      "campione-tangente-1", "campione-tangente-2"},
     {"P(3, −1)", "V(0, −8)", "T₁ ≈ (0.6548, −7.142)"},
     {"3", "-1", "2", "0", "-8"}},
    // Both tangents run level through the point, a label's height below
    // the x axis; the point is 2 from the parabola that it lies on within
    // the tolerance, which the picture shows without an inset.
    {"PointBetweenLevelTangents",
     {{4.000000000043201, -2},
      2.1219957825661563e-314,
      2.3650663869299419e-312,
      1.0656636524232246e-255,
      false,
      true},
     {"tangente-1", "tangente-2", "vertice", "campione-parabola",
      "campione-tangente-1", "campione-tangente-2"},
     {"Punto: P(4.000000000043201, −2)",
      "programma risponde «appartiene», anche se ne dista 2"}},
};

INSTANTIATE_TEST_SUITE_P(Plot, Picture, testing::ValuesIn(kPictureCases),
                         testing::PrintToStringParamName());

struct PixelNumberCase : NamedCase<PixelNumberCase> {
  double value;
  const char* text;
};

class PixelNumber : public testing::TestWithParam<PixelNumberCase> {};

// Each number of the SVG is rounded to hundredths, halves away from 0, and
// written with two decimals; from an integer below 10¹², as a double
// beyond it.
TEST_P(PixelNumber, IsWrittenWithTwoDecimals) {
  EXPECT_EQ(numero(GetParam().value), GetParam().text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

const std::vector<PixelNumberCase> kPixelNumberCases = {
    {"Zero", 0.0, "0.00"},
    {"MinusZero", -0.0, "0.00"},
    {"NegativeRoundedToZero", -0.004, "0.00"},
    {"Hundredth", 0.01, "0.01"},
    {"Tenth", 4.9, "4.90"},
    {"Integer", 320, "320.00"},
    {"HalfAHundredthUp", 0.005, "0.01"},
    {"HalfAHundredthDown", -0.005, "-0.01"},
    {"ExactHalfUp", 0.125, "0.13"},
    {"ExactHalfDown", -0.125, "-0.13"},
    {"BelowAHalf", 1.005, "1.00"},
    {"AboveAHalf", 2.675, "2.68"},
    {"Negative", -12.05, "-12.05"},
    {"LargestOfTheIntegers", 9999999999.99, "9999999999.99"},
    {"RoundedUpToTheBound", 9999999999.995, "10000000000.00"},
    {"AtTheBound", 1e10, "10000000000.00"},
    {"NegativeAtTheBound", -1e10, "-10000000000.00"},
    {"BeyondTheIntegers", 1e20, "100000000000000000000.00"},
    {"OverflowingItsHundredths", -std::numeric_limits<double>::max(), "-inf"},
    {"Infinite", kInf, "inf"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "nan"},
};

INSTANTIATE_TEST_SUITE_P(Plot, PixelNumber,
                         testing::ValuesIn(kPixelNumberCases),
                         testing::PrintToStringParamName());

struct DocumentNumberCase : NamedCase<DocumentNumberCase> {
  double value;
  const char* text;
};

class DocumentNumber : public testing::TestWithParam<DocumentNumberCase> {};

// The sizes and radii of the SVG are written as a stream writes a double
// by default: six significant digits at most, and no trailing zeros.
TEST_P(DocumentNumber, IsWrittenAsAStreamWritesIt) {
  Documento document;
  document << GetParam().value;
  EXPECT_EQ(document.testo(), GetParam().text);
}

const std::vector<DocumentNumberCase> kDocumentNumberCases = {
    {"Integer", 12, "12"},
    {"Half", 4.5, "4.5"},
    {"Negative", -2.25, "-2.25"},
    {"SixDigits", 123456.4, "123456"},
    {"SevenDigits", 1234567, "1.23457e+06"},
    {"Small", 1e-7, "1e-07"},
};

INSTANTIATE_TEST_SUITE_P(Plot, DocumentNumber,
                         testing::ValuesIn(kDocumentNumberCases),
                         testing::PrintToStringParamName());

// Returns what std::to_chars writes of `value` rounded to hundredths.
std::string hundredthsOfToChars(double value) {
  const double rounded = std::round(value * 100) / 100 + 0.0;
  // Room for any double with two decimals.
  constexpr std::size_t kRoom = 400;
  std::array<char, kRoom> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                     rounded, std::chars_format::fixed, 2);
  return {text.data(), written.ptr};
}

// The integers' digits are the double's, at every size up to the bound
// and beyond it: near halves of a hundredth, where rounding decides.
TEST(PixelNumberDigits, AreThoseOfTheRoundedDouble) {
  constexpr double kSmallest = 1e-3;
  constexpr double kLargest = 1e13;
  // Not a power of 10, so that the sizes fall between its powers.
  constexpr double kGrowth = 7.3;
  for (double size = kSmallest; size < kLargest; size *= kGrowth) {
    for (const double near : {1.0, 1.005, 1.0049999, 1.125, 3.14159, 9.995}) {
      for (const double sign : {1.0, -1.0}) {
        const double value = sign * size * near;
        EXPECT_EQ(numero(value), hundredthsOfToChars(value)) << value;
      }
    }
  }
}

}  // namespace

}  // namespace plot
