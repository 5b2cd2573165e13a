#include <optional>
#include <vector>

#include "box_overlap.h"
#include "gtest/gtest.h"
#include "plot/etichette.h"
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
      labelAtTheCentre({{diagonal}, {}, {}, {}, {}});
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
      labelAtTheCentre({{}, around, {}, {}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->testo, "P");

  const std::optional<Etichetta> none = labelAtTheCentre(
      {{}, {{-200, -150, 200, -6}, {-200, 6, 200, 150}}, {}, {}, {}});
  EXPECT_FALSE(none.has_value());
}

TEST(Labels, NeverLetAnAxisCrossThem) {
  // The x axis through the point: the label goes above or below it.
  const Arco axis{{-200, 0}, {0, 0}, {200, 0}};
  const std::optional<Etichetta> label =
      labelAtTheCentre({{axis}, {}, {}, {}, {}});
  ASSERT_TRUE(label.has_value());
  EXPECT_FALSE(attraversa(axis, label->riquadro));
  // Boxes above and below leave room only across the axis, which would
  // turn a minus into a plus: no label rather than that.
  const std::optional<Etichetta> across = labelAtTheCentre(
      {{axis}, {{-200, -150, 200, -12}, {-200, 12, 200, 150}}, {}, {}, {}});
  EXPECT_FALSE(across.has_value());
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

}  // namespace

}  // namespace plot
