#pragma once

#include <string_view>

#include "plot/composizione.h"
#include "plot/quadro.h"

// Where the picture's parts stand on its page, and how its curves look.
namespace plot {

// The page's least width, and where the drawing area is in it, in pixels.
inline constexpr double kPaginaLarghezza = 640;
inline constexpr double kSinistra = kMargineDellArea;
inline constexpr double kAlto = kMargineDellArea;
inline constexpr double kLarghezza = kLarghezzaDellArea;
inline constexpr double kAltezza = kAltezzaDellArea;

// Okabe–Ito colours, told apart in greyscale by the dashes too.
inline constexpr std::string_view kStileRetta =
    R"(stroke="#0072B2" stroke-width="2.5" stroke-dasharray="10 5")";
inline constexpr std::string_view kStileParabola =
    R"(stroke="#D55E00" stroke-width="2.5")";

// The size of the text, and of the grid's labels and of the scale bar's.
inline constexpr double kCorpo = 14;
inline constexpr double kCorpoPiccolo = 12;

// Returns the page's abscissa of a pixel of the drawing area.
[[nodiscard]] inline double ascissa(Pixel pixel) {
  return kSinistra + kLarghezza / 2 + pixel.u;
}

// Returns the page's ordinate of a pixel of the drawing area.
[[nodiscard]] inline double ordinata(Pixel pixel) {
  return kAlto + kAltezza / 2 + pixel.v;
}

}  // namespace plot
