#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/metrica.h"
#include "plot/quadro.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"

namespace plot {

// A label asked for: its text, a shorter one for when no place is clear
// for the text ("" if there is none), and the marker it names, at `luogo`
// with radius `raggio`.
struct Richiesta {
  std::string testo;
  std::string breve;
  Pixel luogo;
  double raggio = 0.0;
};

// A label put in its place: the text, anchored at `ancora` of its baseline
// ("start", "middle" or "end") at `base`, and the box that holds it; and,
// when it stands farther from its marker than beside it, the thin line
// that joins them.
struct Etichetta {
  std::string testo;
  std::string_view ancora;
  Pixel base;
  Riquadro riquadro;
  std::optional<Segmento> filo;
};

// What labels must keep clear of: lines, such as the axes, boxes, such as
// the markers, and the curves as drawn. And what tells a label's place
// beside its own marker: every marker's centre, of which a label is nearer
// to its own than to any other, the axes, u = asseY and v = asseX, of which
// it stands on its marker's side, and the curves, of which it stands on its
// marker's side too unless a line joins them. And the lines that join a
// label to its marker, which no other such line crosses. And the texts,
// such as the axes' names, beside which a label, aligned and close, would
// read as one text with them.
struct Ostacoli {
  std::vector<Arco> linee;
  std::vector<Riquadro> riquadri;
  std::vector<Pixel> segni;
  std::optional<double> asseX;
  std::optional<double> asseY;
  std::vector<Arco> curve;
  std::vector<Segmento> fili;
  std::vector<Riquadro> testi;
};

// Returns whether the boxes of two texts, `uno` and `altro`, stand so close
// and aligned, on one line or one above the other, that they read as one.
[[nodiscard]] bool leggonoInsieme(const Riquadro& uno, const Riquadro& altro);

// Returns the box of `testo`, of size `corpo` (the labels' by default),
// written with its baseline's `ancora` at `base`, in the picture's font.
[[nodiscard]] Riquadro riquadroDelTesto(std::string_view testo,
                                        std::string_view ancora, Pixel base,
                                        double corpo = kCorpo);

// Returns the labels of `richieste`, in their order, each in the first of
// the places around its marker whose box lies in the area and keeps clear
// of `ostacoli` and of the labels placed before it, the nearest first, and
// that lies beside its marker: nearer to it than to any other marker, with
// no curve between them, and on its side of each axis unless the marker is
// within a label's height of it, and never so close to another label or to
// a text of `ostacoli` that the two read as one. With the shorter text when
// only that fits;
// failing both, once every label has had its place beside its marker,
// farther, with a line to its marker that crosses no box and no other such
// line and keeps clear of the other markers; nothing when no place is
// clear.
[[nodiscard]] std::vector<std::optional<Etichetta>> disponiEtichette(
    const Quadro& quadro, const std::vector<Richiesta>& richieste,
    Ostacoli ostacoli);

}  // namespace plot
