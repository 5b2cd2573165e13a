#include "spiegazione/secondo_grado.h"

#include <algorithm>
#include <optional>

#include "spiegazione/radice_razionale.h"

SecondoGrado risolvi(const mpq_class& a, const mpq_class& b,
                     const mpq_class& c) {
  SecondoGrado soluzione;
  soluzione.delta = b * b - 4 * a * c;
  if (sgn(soluzione.delta) < 0) {
    return soluzione;
  }
  if (const std::optional<mpq_class> r = radiceRazionale(soluzione.delta)) {
    const mpq_class primo = (-b - *r) / (2 * a);
    const mpq_class secondo = (-b + *r) / (2 * a);
    soluzione.razionali = {std::min(primo, secondo)};
    if (sgn(*r) != 0) {
      soluzione.razionali.push_back(std::max(primo, secondo));
    }
    return soluzione;
  }
  // −(b + sgn(b)·√Δ)/2 adds two numbers of one sign, so nothing cancels;
  // the roots are that over a, and c over that.
  const mpf_class radice(sqrt(mpf_class(soluzione.delta, kBitDelleRadici)),
                         kBitDelleRadici);
  const mpf_class bReale(b, kBitDelleRadici);
  const mpf_class s(sgn(b) >= 0
                        ? mpf_class(-(bReale + radice) / 2, kBitDelleRadici)
                        : mpf_class((radice - bReale) / 2, kBitDelleRadici),
                    kBitDelleRadici);
  const mpf_class primo(s / mpf_class(a, kBitDelleRadici), kBitDelleRadici);
  const mpf_class secondo(mpf_class(c, kBitDelleRadici) / s, kBitDelleRadici);
  soluzione.irrazionali = {primo < secondo ? primo : secondo,
                           primo < secondo ? secondo : primo};
  return soluzione;
}
