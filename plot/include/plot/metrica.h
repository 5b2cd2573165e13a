#pragma once

#include <string_view>

// The picture's font, and how much room its text takes in it.
namespace plot {

// The font that the picture asks for: Debian ships it (fonts-dejavu-core),
// and rsvg, Chromium and Firefox all draw with it, so that each label's box
// is as wide as its text in every one of them.
inline constexpr std::string_view kFonte = "DejaVu Sans";

// The size of the text, and of the grid's labels and of the scale bar's.
inline constexpr double kCorpo = 14;
inline constexpr double kCorpoPiccolo = 12;

// The part of the size of the text that its exponents take, and how far
// they are raised, as testoSvg writes them.
inline constexpr double kRimpicciolito = 0.7;
inline constexpr double kAlzato = 0.35;

// Returns how wide `testo` is, written at size `corpo` in the picture's
// font, its exponents smaller as testoSvg writes them.
[[nodiscard]] double larghezzaDelTesto(std::string_view testo, double corpo);

// Returns how far above its baseline `testo`, of size `corpo`, reaches,
// its exponents' tops included, and how far below it its letters drop.
[[nodiscard]] double sopraLaBase(std::string_view testo, double corpo);
[[nodiscard]] double sottoLaBase(double corpo);

}  // namespace plot
