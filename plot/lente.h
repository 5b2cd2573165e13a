#pragma once

#include <optional>
#include <vector>

#include "esercizio/esercizio.h"
#include "plot/quadro.h"
#include "plot/riquadro.h"
#include "plot/ritaglio.h"

namespace plot {

// A magnifier: a square inset of the picture that shows the point's
// neighbourhood at a scale where its verdicts can be seen.
struct Lente {
  // Its window, centred at the point, seen through its square.
  Quadro quadro;
  // Where its centre is, in pixels of the picture's area.
  Pixel centro;
  // The curves clipped to its window.
  TrattoDiRetta retta;
  TrattoDiParabola parabola;
  // The length in the plane that its scale bar stands for.
  double barra = 0.0;
};

// What the picture's scale hides about the verdicts, when it hides
// something: the point is drawn within 4 pixels of a curve it does not lie
// on, or a curve it lies on does not pass within a pixel of it.
struct Nascosto {
  // The inset that shows it, when a double can hold such a scale.
  std::optional<Lente> lente;
  // When none can: the point's distance from each curve whose verdict the
  // picture hides.
  std::optional<double> dallaRetta;
  std::optional<double> dallaParabola;
};

// Returns what the scale of `quadro` hides about the verdicts of
// `esercizio`, which are the doubles', and so are its distances,
// whose curves are drawn as `retta` and `parabola`; nothing when it hides
// nothing. The inset takes a corner clear of `occupati`, the point's and the
// markers' boxes, where it can.
[[nodiscard]] std::optional<Nascosto> ingrandimento(
    const esercizio::Esercizio& esercizio, const Quadro& quadro, Posa retta,
    Posa parabola, const std::vector<Riquadro>& occupati);

// Returns the square of `lente` in pixels of the picture's area.
[[nodiscard]] Riquadro riquadroDellaLente(const Lente& lente);

}  // namespace plot
