#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "named_case.h"
#include "svg_check.h"

namespace plot {

namespace {

struct CheckCase : NamedCase<CheckCase> {
  // What the picture holds after its title, description and point.
  std::string body;
  bool fine;
};

class PictureCheck : public testing::TestWithParam<CheckCase> {};

// The checker of pictures finds what a textbook would not write, what SVG
// 1.1 or a renderer's font lacks, and a line through a label.
TEST_P(PictureCheck, FindsWhatATextbookOrARendererWouldNotHave) {
  const CheckCase& test = GetParam();
  const std::string svg =
      std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" font-size="14">)"
                  R"(<title>t</title><desc>d</desc>)"
                  R"(<circle id="punto" r="5" cx="500" cy="500"/>)"
                  R"(<text id="etichetta-punto" x="508" y="490">P</text>)") +
      test.body + "</svg>";
  if (test.fine) {
    EXPECT_EQ(problemaDellaFigura(svg), "");
  } else {
    EXPECT_NE(problemaDellaFigura(svg), "");
  }
}

// The vertex at (300, 300), and the x axis below it.
const std::string kVertex = R"(<circle id="vertice" r="4" cx="300" cy="300"/>)";
const std::string kAxisX =
    R"(<g id="assi"><line x1="0" y1="350" x2="600" y2="350"/></g>)";

// A label "V(0.5, 1.25)" at (100, 100) on its white ground, and a line
// through it.
const std::string kLabel =
    R"(<rect fill="white" x="98" y="86" width="130" height="18"/>)"
    R"(<text x="100" y="100">V(0.5, 1.25)</text>)";
const std::string kThrough = R"(x1="120" y1="0" x2="120" y2="200")";

const std::vector<CheckCase> kCheckCases = {
    {"TrueMinusAndRaisedExponent",
     R"(<text x="10" y="20">−1 and 10<tspan dy="-4.9" )"
     R"(font-size="9.8">6</tspan></text>)",
     true},
    {"HyphenForAMinus", R"(<text x="10" y="20">-1</text>)", false},
    {"PowerOfTenAsEPlus", R"(<text x="10" y="20">1e+06</text>)", false},
    {"PowerOfTenAsE", R"(<text x="10" y="20">2e12</text>)", false},
    {"CoordinatesWrittenTwice", R"(<text x="10" y="20">P(1, 2)(1, 2)</text>)",
     false},
    {"ListOfPoints", R"(<text x="10" y="20">Fuori: V(0, 1), Q(2, 3)</text>)",
     true},
    {"RoundedWithItsZeros",
     R"(<text x="10" y="20">Q₁ ≈ (0.6198, 0.9050), ≈ (0, 1.000)</text>)", true},
    {"RoundedDroppingAZero",
     R"(<text x="10" y="20">Q₁ ≈ (0.6198, 0.905)</text>)", false},
    {"TwoColons", R"(<text x="10" y="20">Retta: nessuna: 0 = 0</text>)", false},
    {"PaintOrder", R"(<text x="10" y="20" paint-order="stroke">1</text>)",
     false},
    // Some fonts draw ⁰ as º.
    {"SuperscriptDigit", R"(<text x="10" y="20">10⁶</text>)", false},
    {"SuperscriptTwo", R"(<text x="10" y="20">y = x²</text>)", false},
    {"LegendAtItsSize",
     R"(<g id="legenda"><text x="68" y="520">Retta: x = 0</text></g>)", true},
    {"LegendShrunk",
     R"(<g id="legenda"><text x="68" y="520" font-size="10.06">)"
     R"(Retta: x = 0</text></g>)",
     false},
    {"DistanceOfHalf", R"(<text x="10" y="20">ne dista 0.5</text>)", true},
    {"DistanceWrittenZero", R"(<text x="10" y="20">(ne dista 0)</text>)",
     false},
    {"OneNotationOnAnAxis",
     R"(<g id="tacche-x" font-size="12"><text x="100" y="500">0</text>)"
     R"(<text x="200" y="500">−8·10<tspan dy="-4.2" font-size="8.4">5)"
     R"(</tspan></text></g>)",
     true},
    {"TwoNotationsOnAnAxis",
     R"(<g id="tacche-x" font-size="12"><text x="100" y="500">−800000)"
     R"(</text><text x="200" y="500">−10<tspan dy="-4.2" font-size="8.4">)"
     R"(6</tspan></text></g>)",
     false},
    {"LineDrawnOverALabel",
     "<g id=\"etichette\">" + kLabel + "</g><line " + kThrough + "/>", false},
    {"LineThroughALabelWithoutGround",
     "<line " + kThrough + R"(/><text x="100" y="100">V(0.5, 1.25)</text>)",
     false},
    {"GridUnderAPointsLabel",
     "<g id=\"griglia\"><line " + kThrough + "/></g><g id=\"etichette\">" +
         kLabel + "</g>",
     true},
    {"AxisUnderAPointsLabel",
     "<g id=\"assi\"><line " + kThrough + "/></g><g id=\"etichette\">" +
         kLabel + "</g>",
     false},
    {"CurveUnderAPointsLabel",
     R"(<path id="parabola" d="M 120 0 Q 120 100 120 200"/>)"
     "<g id=\"etichette\">" +
         kLabel + "</g>",
     false},
    {"CurveUnderATicksLabel",
     R"(<path id="parabola" d="M 120 0 Q 120 100 120 200"/>)"
     "<g id=\"tacche-y\">" +
         kLabel + "</g>",
     false},
    // The curve's path runs on under the label, but its clip path leaves
    // nothing of it there.
    {"CurveClippedBesideATicksLabel",
     R"~(<defs><clipPath id="area"><rect x="150" y="0" width="400" )~"
     R"~(height="400"/></clipPath></defs><g clip-path="url(#area)">)~"
     R"(<path id="parabola" d="M 120 0 Q 120 100 120 200"/></g>)"
     "<g id=\"tacche-y\">" +
         kLabel + "</g>",
     true},
    {"CurveClippedThroughATicksLabel",
     R"~(<defs><clipPath id="area"><rect x="0" y="0" width="400" )~"
     R"~(height="400"/></clipPath></defs><g clip-path="url(#area)">)~"
     R"(<path id="parabola" d="M 120 0 Q 120 100 120 200"/></g>)"
     "<g id=\"tacche-y\">" +
         kLabel + "</g>",
     false},
    {"NumberOfTheAxesOfFiveDigits",
     R"(<g id="tacche-y" font-size="12"><text x="10" y="500">−20000)"
     R"(</text></g>)",
     true},
    {"NumberOfTheAxesOfSixDigits",
     R"(<g id="tacche-y" font-size="12"><text x="10" y="500">200000)"
     R"(</text></g>)",
     false},
    {"TwoNotationsOnTwoAxes",
     R"(<g id="tacche-y" font-size="12"><text x="10" y="500">−8)"
     R"(</text></g><g id="tacche-x" font-size="12"><text x="200" )"
     R"(y="500">10<tspan dy="-4.2" font-size="8.4">6</tspan></text></g>)",
     false},
    {"MarkWithItsName",
     kVertex + R"(<text id="etichetta-vertice" x="308" y="292">V</text>)",
     true},
    {"MarkWithoutAName", kVertex, false},
    {"NameOfAnotherMark",
     kVertex + R"(<text id="etichetta-radice-1" x="308" y="292">V</text>)",
     false},
    // The root at (330, 300) is nearer to the vertex's label.
    {"NameNearerToAnotherMark",
     kVertex + R"(<circle id="radice-1" r="4" cx="330" cy="300"/>)"
               R"(<text id="etichetta-radice-1" x="336" y="292">A</text>)"
               R"(<text id="etichetta-vertice" x="316" y="318">V</text>)",
     false},
    {"NameJoinedToItsMarkByALine",
     kVertex + R"(<circle id="radice-1" r="4" cx="330" cy="300"/>)"
               R"(<text id="etichetta-radice-1" x="336" y="292">A</text>)"
               R"(<line id="filo-vertice" x1="302" y1="303" x2="314" )"
               R"(y2="310"/>)"
               R"(<text id="etichetta-vertice" x="316" y="318">V</text>)",
     true},
    {"NameAcrossTheXAxis",
     kAxisX + kVertex +
         R"(<text id="etichetta-vertice" x="296" y="366">V</text>)",
     false},
    {"NameOnItsSideOfTheXAxis",
     kAxisX + kVertex +
         R"(<text id="etichetta-vertice" x="308" y="292">V</text>)",
     true},
    {"NameAcrossTheXAxisOfAMarkOnIt",
     kAxisX + R"(<circle id="vertice" r="4" cx="300" cy="345"/>)"
              R"(<text id="etichetta-vertice" x="306" y="366">V</text>)",
     true},
    {"NameAcrossTheYAxis",
     R"(<g id="assi"><line x1="320" y1="600" x2="320" y2="0"/></g>)" + kVertex +
         R"(<text id="etichetta-vertice" x="330" y="292">V</text>)",
     false},
    // The line x = 312 runs between the vertex and its name; through the
    // vertex, it parts nothing.
    {"NameAcrossACurve",
     kVertex + R"(<line id="retta" x1="312" y1="0" x2="312" y2="600"/>)"
               R"(<text id="etichetta-vertice" x="320" y="296">V</text>)",
     false},
    {"NameJoinedAcrossACurve",
     kVertex + R"(<line id="parabola" x1="312" y1="0" x2="312" y2="600"/>)"
               R"(<line id="filo-vertice" x1="305" y1="299" x2="318" )"
               R"(y2="294"/>)"
               R"(<text id="etichetta-vertice" x="320" y="296">V</text>)",
     true},
    {"NameBesideACurveThroughItsMark",
     kVertex + R"(<line id="tangente-1" x1="300" y1="0" x2="300" y2="600"/>)"
               R"(<text id="etichetta-vertice" x="310" y="296">V</text>)",
     true},
    // The vertex at (300, 300) and the root at (400, 300), their names
    // below, each joined to its mark.
    {"LinesToTheNamesCross",
     kVertex + R"(<circle id="radice-1" r="4" cx="400" cy="300"/>)"
               R"(<line id="filo-vertice" x1="305" y1="305" x2="418" )"
               R"(y2="372"/>)"
               R"(<text id="etichetta-vertice" x="420" y="380">V</text>)"
               R"(<line id="filo-radice-1" x1="395" y1="305" x2="290" )"
               R"(y2="372"/>)"
               R"(<text id="etichetta-radice-1" x="280" y="380">A</text>)",
     false},
    {"LineToANamePassesByAnotherMark",
     kVertex + R"(<circle id="radice-1" r="4" cx="350" cy="302"/>)"
               R"(<text id="etichetta-radice-1" x="345" y="330">A</text>)"
               R"(<line id="filo-vertice" x1="306" y1="299" x2="398" )"
               R"(y2="296"/>)"
               R"(<text id="etichetta-vertice" x="400" y="300">V</text>)",
     false},
    {"TwoMarksOnOneSpot",
     kVertex + R"(<text id="etichetta-vertice" x="308" y="292">V</text>)"
               R"(<circle id="radice-1" r="4" cx="302" cy="301"/>)"
               R"(<text id="etichetta-radice-1" x="280" y="320">A</text>)",
     false},
    {"AxisUnderATicksLabel",
     "<g id=\"assi\"><line " + kThrough + "/></g><g id=\"tacche-y\">" + kLabel +
         "</g>",
     false},
    {"FrameUnderATicksLabel",
     R"(<rect fill="white" stroke="black" x="110" y="0" width="50" )"
     R"(height="200"/><g id="tacche-y">)" +
         kLabel + "</g>",
     false},
    // The tip of an arrow, drawn by the axis's marker, reaches the label.
    {"ArrowTipIntoALabel",
     R"~(<line x1="0" y1="50" x2="100" y2="50" marker-end="url(#f)"/>)~"
     R"(<text x="95" y="42">x</text>)",
     false},
    {"ArrowTipBesideALabel",
     R"~(<line x1="0" y1="50" x2="100" y2="50" marker-end="url(#f)"/>)~"
     R"(<text x="95" y="38">x</text>)",
     true},
    {"GroundOverAMark",
     R"(<circle id="vertice" r="4" cx="120" cy="95"/>)"
     "<g id=\"etichette\">" +
         kLabel + "</g>",
     false},
    {"LabelsOverlap",
     R"(<text x="100" y="100">V(0.5, 1.25)</text>)"
     R"(<text x="110" y="104">T(0, 1)</text>)",
     false},
    // The vertex's label, and a root's on its line, which would read
    // "V(1, 0)" as one text; a word's width apart they read as two.
    {"LabelsReadAsOne",
     kVertex +
         R"(<circle id="radice-1" r="4" cx="360" cy="300"/>)"
         R"(<g id="etichette"><text id="etichetta-vertice" x="308" y="292">V</text>)"
         R"(<text id="etichetta-radice-1" text-anchor="end" x="352" y="292">(1, 0)</text></g>)",
     false},
    {"LabelsApartOnOneLine",
     kVertex +
         R"(<circle id="radice-1" r="4" cx="420" cy="300"/>)"
         R"(<g id="etichette"><text id="etichetta-vertice" x="308" y="292">V</text>)"
         R"(<text id="etichetta-radice-1" text-anchor="end" x="412" y="292">(1, 0)</text></g>)",
     true},
    {"LabelsOneRightAboveTheOther",
     kVertex +
         R"(<circle id="radice-1" r="4" cx="328" cy="318"/>)"
         R"(<g id="etichette"><text id="etichetta-vertice" x="308" y="292">V</text>)"
         R"(<text id="etichetta-radice-1" x="312" y="307">(1, 0)</text></g>)",
     false},
    {"LabelBesideTheAxisName",
     kVertex +
         R"(<g id="nomi-degli-assi"><text x="328" y="292">x</text></g>)"
         R"(<g id="etichette"><text id="etichetta-vertice" x="308" y="292">V</text></g>)",
     false},
};

INSTANTIATE_TEST_SUITE_P(Plot, PictureCheck, testing::ValuesIn(kCheckCases),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace plot
