#pragma once

#include <optional>
#include <vector>

#include "esercizio/soluzione.h"
#include "plot/notevoli.h"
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
  // The curves clipped to its window, and the tangents from the point,
  // which pass through it.
  TrattoDiRetta retta;
  TrattoDiParabola parabola;
  std::vector<TrattoDiRetta> tangenti;
  // The length in the plane that its scale bar stands for.
  double barra = 0.0;
};

// What the picture's scale hides about the verdicts, when it hides
// something: the point is drawn within 4 pixels of a curve it does not lie
// on, or a curve it lies on does not pass within a pixel of it.
struct Nascosto {
  // The inset that shows it, when a double can hold such a scale.
  std::optional<Lente> lente;
  // When none can, or when the scale it needs is not larger than the
  // picture's: the point's distance from each curve whose verdict the
  // picture hides.
  std::optional<double> dallaRetta;
  std::optional<double> dallaParabola;
};

// The radius of the circle that the magnifier draws around the point.
inline constexpr double kCerchioDellaLente = 10;

// The height of the strip below the inset's square that holds its scale
// bar and the bar's length, where no curve runs.
inline constexpr double kStriscia = 22;

// Returns what the scale of `quadro` hides about the verdicts of
// `soluzione`, which are the doubles', and so are its distances, whose
// curves are drawn as `retta` and `parabola`, its tangents from the point
// being `tangenti`; nothing when it hides nothing. The inset takes the first
// corner of the area clear of `occupati`, the boxes of what it must not cover,
// and of `curve`, the arcs of the curves and axes as drawn; else the first
// clear of `occupati`; or else a margin right of the area.
[[nodiscard]] std::optional<Nascosto> ingrandimento(
    const esercizio::Soluzione& soluzione, const Quadro& quadro, Posa retta,
    Posa parabola, const std::vector<Tangente>& tangenti,
    const std::vector<Riquadro>& occupati, const std::vector<Arco>& curve);

// Returns the line from the circle around the point, at `punto`, to the
// nearest corner of the frame of `lente`; nothing when that corner is in
// the circle.
[[nodiscard]] std::optional<Segmento> filoDellaLente(const Lente& lente,
                                                     Pixel punto);

// Returns the square of `lente` in pixels of the picture's area.
[[nodiscard]] Riquadro riquadroDellaLente(const Lente& lente);

// Returns the frame of `lente`, its square and the strip of its scale bar
// below it, in pixels of the picture's area.
[[nodiscard]] Riquadro riquadroDellaCornice(const Lente& lente);

}  // namespace plot
