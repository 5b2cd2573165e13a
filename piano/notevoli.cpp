/*
 * Runs three independent computations on one coefficient triple, keeping points but not the flags
 * that explain an empty list.
 */
#include "piano/notevoli.h"

#include "piano/intersezioni.h"
#include "piano/radici.h"
#include "piano/vertice.h"

namespace piano {

PuntiNotevoli puntiNotevoli(double a, double b, double c) {
  PuntiNotevoli notevoli;
  notevoli.vertice = vertice(a, b, c);
  // The triple serves first as line, then as parabola.
  notevoli.intersezioni = intersezioni(a, b, c, a, b, c).punti;
  for (const double x : radici(a, b, c).valori) {
    notevoli.radici.push_back({x, 0.0});
  }
  return notevoli;
}

}  // namespace piano
