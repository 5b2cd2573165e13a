#include "spiegazione/piu_vicino.h"

#include "spiegazione/secondo_grado.h"

namespace {

// Newton's method doubles the right digits at each step, from the doubles'
// few to kBitDelleRadici bits in a dozen; these many more allow for a
// slower start.
constexpr int kPassi = 64;

// Returns a new real of the precision of the working.
mpf_class reale(const mpq_class& valore) { return {valore, kBitDelleRadici}; }

}  // namespace

PiuVicino affinaIlPiuVicino(Punto punto, const mpq_class& a, const mpq_class& b,
                            const mpq_class& c, double inizio) {
  const mpf_class realeA = reale(a);
  const mpf_class realeB = reale(b);
  const mpf_class realeC = reale(c);
  const mpf_class px = reale(mpq_class(punto.x));
  const mpf_class py = reale(mpq_class(punto.y));
  const mpf_class soglia(
      mpf_class(1, kBitDelleRadici) >> (kBitDelleRadici - kBitDelleRadici / 16),
      kBitDelleRadici);
  mpf_class t = reale(mpq_class(inizio));
  // g(t) = (t − px) + (f(t) − py)·f′(t) is 0 where P − N is normal to the
  // parabola; g′(t) = 1 + f′(t)² + 2a·(f(t) − py).
  for (int passo = 0; passo < kPassi; ++passo) {
    const mpf_class f((realeA * t + realeB) * t + realeC, kBitDelleRadici);
    const mpf_class pendenza(2 * realeA * t + realeB, kBitDelleRadici);
    const mpf_class scarto(f - py, kBitDelleRadici);
    const mpf_class g((t - px) + scarto * pendenza, kBitDelleRadici);
    const mpf_class derivata(1 + pendenza * pendenza + 2 * realeA * scarto,
                             kBitDelleRadici);
    if (sgn(derivata) == 0) {
      break;
    }
    const mpf_class delta(g / derivata, kBitDelleRadici);
    t -= delta;
    if (abs(delta) <= soglia * (1 + abs(t))) {
      break;
    }
  }
  const mpf_class y((realeA * t + realeB) * t + realeC, kBitDelleRadici);
  const mpf_class versoX(t - px, kBitDelleRadici);
  const mpf_class versoY(y - py, kBitDelleRadici);
  return {t, y,
          mpf_class(sqrt(versoX * versoX + versoY * versoY), kBitDelleRadici)};
}
