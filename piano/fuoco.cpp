#include "piano/fuoco.h"

#include <cmath>

#include "piano/vertice.h"

namespace piano {

namespace {

// Returns 1/(4a), the signed distance from the vertex to the focus along
// the axis, and from the directrix to the vertex. 0.25/a, since 4·a
// overflows for the largest a.
double distanzaFocale(double a) {
  constexpr double kUnQuarto = 0.25;
  return kUnQuarto / a;
}

}  // namespace

std::optional<Punto> fuoco(double a, double b, double c) {
  const std::optional<Punto> v = vertice(a, b, c);
  if (!v) {
    return std::nullopt;
  }
  const double y = v->y + distanzaFocale(a);
  if (!std::isfinite(y)) {
    return std::nullopt;
  }
  return Punto{v->x, y};
}

std::optional<double> direttrice(double a, double b, double c) {
  const std::optional<Punto> v = vertice(a, b, c);
  if (!v) {
    return std::nullopt;
  }
  const double k = v->y - distanzaFocale(a);
  if (!std::isfinite(k)) {
    return std::nullopt;
  }
  return k;
}

}  // namespace piano
