#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "box_overlap.h"
#include "gtest/gtest.h"
#include "plot/etichette.h"
#include "plot/metrica.h"
#include "plot/quadro.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"

namespace plot {

namespace {

// The window [−4, 4] × [−3, 3] at 50 pixels a unit.
const Quadro kLabels{{0, 0, 4, 3}, 400, 300};

// Returns the label placed for "P(1, 2)" at the centre, with the short
// text "P", among `ostacoli`.
std::optional<Etichetta> labelAtTheCentre(const Ostacoli& ostacoli) {
  constexpr double kDot = 5;
  return disponiEtichette(kLabels, {{"P(1, 2)", "P", {0, 0}, kDot}}, ostacoli)
      .front();
}

TEST(Labels, GoAboveRightWhenThatIsClear) {
  const std::optional<Etichetta> label = labelAtTheCentre({});
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->testo, "P(1, 2)");
  EXPECT_EQ(label->ancora, "start");
  EXPECT_GT(label->riquadro.sinistra, 5);
  EXPECT_LT(label->riquadro.basso, -5);
}

TEST(Labels, MoveAwayFromACurveThroughTheirPlace) {
  // The line v = −u, through the point and its upper right.
  const Arco diagonal{{-150, 150}, {0, 0}, {150, -150}};
  const std::optional<Etichetta> label =
      labelAtTheCentre({{diagonal}, {}, {}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_FALSE(arcEntersBox(diagonal, label->riquadro));
  EXPECT_FALSE(attraversa(diagonal, label->riquadro));
}

TEST(Labels, DropTheirCoordinatesAndThenThemselvesWhenNothingIsClear) {
  // Boxes all around but for a small gap above right, where "P" fits and
  // "P(1, 2)" does not.
  const std::vector<Riquadro> around{{-200, -150, -2, 150},
                                     {-200, 2, 200, 150},
                                     {40, -150, 200, 150},
                                     {-200, -150, 200, -40}};
  const std::optional<Etichetta> label =
      labelAtTheCentre({{}, around, {}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->testo, "P");

  const std::optional<Etichetta> none =
      labelAtTheCentre({{},
                        {{-200, -150, 200, -6}, {-200, 6, 200, 150}},
                        {},
                        {},
                        {},
                        {},
                        {},
                        {}});
  EXPECT_FALSE(none.has_value());
}

TEST(Labels, NeverLetAnAxisCrossThem) {
  // The x axis through the point: the label goes above or below it.
  const Arco axis{{-200, 0}, {0, 0}, {200, 0}};
  const std::optional<Etichetta> label =
      labelAtTheCentre({{axis}, {}, {}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_FALSE(attraversa(axis, label->riquadro));
  // Boxes above and below leave room only across the axis, which would
  // turn a minus into a plus: no label rather than that.
  const std::optional<Etichetta> across =
      labelAtTheCentre({{axis},
                        {{-200, -150, 200, -12}, {-200, 12, 200, 150}},
                        {},
                        {},
                        {},
                        {},
                        {},
                        {}});
  EXPECT_FALSE(across.has_value());
}

TEST(Labels, StandOnTheirMarksSideOfACurveOrElseJoinedByALine) {
  // A curve 12 pixels right of the point, from top to bottom, and the
  // room on the point's left taken: beside the point, on its side of the
  // curve, no label fits; across it, one stands joined to the point.
  const Arco curve{{12, -150}, {12, 0}, {12, 150}};
  const Riquadro left{-200, -150, -8, 150};
  const std::optional<Etichetta> label =
      labelAtTheCentre({{}, {left}, {{0, 0}}, {}, {}, {curve}, {}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_GT(label->riquadro.sinistra, 12);
  EXPECT_TRUE(label->filo.has_value());
  // An axis there instead does not part a label from its point.
  const std::optional<Etichetta> byTheAxis =
      labelAtTheCentre({{curve}, {left}, {{0, 0}}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(byTheAxis.has_value());
  EXPECT_FALSE(byTheAxis->filo.has_value());
}

TEST(Labels, KeepClearOfTheLabelsBeforeThem) {
  const std::vector<std::optional<Etichetta>> labels = disponiEtichette(
      kLabels,
      {{"V(0.5, 0.75)", "V", {0, 0}, 4}, {"(0.5001, 0.75)", "", {1, 0}, 4}},
      {});
  ASSERT_TRUE(labels[0].has_value());
  ASSERT_TRUE(labels[1].has_value());
  EXPECT_FALSE(overlap(labels[0]->riquadro, labels[1]->riquadro));
}

// Returns the distance from `pixel` to the nearest point of `box`.
double fromBox(const Riquadro& box, Pixel pixel) {
  const double u =
      std::max({box.sinistra - pixel.u, 0.0, pixel.u - box.destra});
  const double v = std::max({box.alto - pixel.v, 0.0, pixel.v - box.basso});
  return std::hypot(u, v);
}

TEST(Labels, StayOnTheirPointsSideOfAnAxis) {
  // The point 20 pixels above the x axis, v = 0, the room above it taken.
  const Pixel point{0, -20};
  const Riquadro above{-200, -150, 200, -40};
  const std::optional<Etichetta> label =
      disponiEtichette(kLabels, {{"P(1, 2)", "P", point, 5}},
                       {{}, {above}, {point}, 0.0, {}, {}, {}, {}})
          .front();
  ASSERT_TRUE(label.has_value());
  EXPECT_LE(label->riquadro.basso, 0.0);
  // Within a label's height of the axis, either side will do.
  const Pixel onIt{0, -5};
  const Riquadro justAbove{-200, -150, 200, -15};
  EXPECT_TRUE(disponiEtichette(kLabels, {{"P(1, 2)", "P", onIt, 5}},
                               {{}, {justAbove}, {onIt}, 0.0, {}, {}, {}, {}})
                  .front()
                  .has_value());
}

TEST(Labels, StandNearerToTheirOwnMarkThanToAnother) {
  // The vertex at the centre, a root 20 pixels right of it.
  const Pixel vertex{0, 0};
  const Pixel root{20, 0};
  const std::vector<std::optional<Etichetta>> labels = disponiEtichette(
      kLabels, {{"V(0.5, 0.75)", "V", vertex, 4}, {"(1, 0)", "", root, 4}},
      {{}, {}, {vertex, root}, {}, {}, {}, {}, {}});
  for (std::size_t i = 0; i < labels.size(); ++i) {
    ASSERT_TRUE(labels[i].has_value());
    const Pixel own = i == 0 ? vertex : root;
    const Pixel other = i == 0 ? root : vertex;
    EXPECT_LT(fromBox(labels[i]->riquadro, own),
              fromBox(labels[i]->riquadro, other));
    EXPECT_FALSE(labels[i]->filo.has_value());
  }
}

TEST(Labels, StandFartherWithALineWhereNothingBesideIsClear) {
  // Boxes all around the point but for a narrow gap on its right, clear
  // beyond 60 pixels.
  const std::vector<Riquadro> ring{
      {-60, -60, 60, -8}, {-60, 8, 60, 60}, {-60, -8, -8, 8}};
  const std::optional<Etichetta> label =
      labelAtTheCentre({{}, ring, {{0, 0}}, {}, {}, {}, {}, {}});
  ASSERT_TRUE(label.has_value());
  ASSERT_TRUE(label->filo.has_value());
  for (const Riquadro& box : ring) {
    EXPECT_FALSE(overlap(box, label->riquadro));
  }
  // The line starts out of the point's circle and stops short of the
  // label.
  EXPECT_GT(std::hypot(label->filo->inizio.u, label->filo->inizio.v), 5.0);
  EXPECT_GT(fromBox(label->riquadro, label->filo->fine), 0.0);
}

// Each box is as wide as its text in the picture's font, DejaVu Sans, an
// exponent at seven tenths of the size, with a pixel each side.
TEST(Labels, AreSizedFromTheFontsAdvances) {
  const Riquadro ten = riquadroDelTesto("10", "start", {0, 0}, 12);
  const Riquadro million = riquadroDelTesto("10\u2076", "start", {0, 0}, 12);
  const double six = larghezzaDelTesto("6", 12);
  EXPECT_NEAR(ten.destra - ten.sinistra, larghezzaDelTesto("10", 12) + 2, 1e-9);
  EXPECT_NEAR(million.destra - million.sinistra - (ten.destra - ten.sinistra),
              0.7 * six, 1e-9);
  // A digit of DejaVu Sans is 1303 of its 2048 units wide.
  EXPECT_NEAR(six, 12.0 * 1303 / 2048, 1e-9);
  // The raised exponent reaches above the digits.
  EXPECT_LT(million.alto, ten.alto);
  const Riquadro end = riquadroDelTesto("10", "end", {100, 0}, 12);
  EXPECT_NEAR(end.destra, 101, 1e-9);
}

}  // namespace

}  // namespace plot
