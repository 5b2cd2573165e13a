#pragma once

#include <array>
#include <string_view>

#include "plot/composizione.h"
#include "plot/metrica.h"
#include "plot/quadro.h"

// Where the picture's parts stand on its page, and how its curves look.
namespace plot {

// Where the drawing area is in the page, in pixels: on its left, the
// margin that holds the numbers of the y axis; and the page's least width.
inline constexpr double kSinistra = kMargineDellArea + kMargineDelleTacche;
inline constexpr double kPaginaLarghezza =
    kSinistra + kLarghezzaDellArea + kMargineDellArea;
inline constexpr double kAlto = kMargineDellArea;
inline constexpr double kLarghezza = kLarghezzaDellArea;
inline constexpr double kAltezza = kAltezzaDellArea;

// Okabe–Ito colours, told apart in greyscale by the dashes too.
inline constexpr std::string_view kStileRetta =
    R"(stroke="#0072B2" stroke-width="2.5" stroke-dasharray="10 5")";
inline constexpr std::string_view kStileParabola =
    R"(stroke="#D55E00" stroke-width="2.5")";
// The tangents from the point, thinner, each its colour and its dashes.
inline constexpr std::array<std::string_view, 2> kStiliTangenti{
    R"(stroke="#009E73" stroke-width="1.75" stroke-dasharray="12 3 2 3")",
    R"(stroke="#CC79A7" stroke-width="1.75" stroke-dasharray="3 3")"};

// Returns the page's abscissa of a pixel of the drawing area.
[[nodiscard]] inline double ascissa(Pixel pixel) {
  return kSinistra + kLarghezza / 2 + pixel.u;
}

// Returns the page's ordinate of a pixel of the drawing area.
[[nodiscard]] inline double ordinata(Pixel pixel) {
  return kAlto + kAltezza / 2 + pixel.v;
}

}  // namespace plot
