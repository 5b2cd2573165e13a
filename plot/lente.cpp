#include "plot/lente.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "esercizio/radicale.h"
#include "esercizio/reale.h"
#include "plot/finestra.h"

namespace plot {

namespace {

// The rule, in pixels of the picture: a curve that the point does not lie
// on seems to hold it within kVicina; one that it lies on seems to miss it
// beyond kLontana.
constexpr double kVicina = 4;
constexpr double kLontana = 1;

// In the inset, a curve that the point does not lie on is at least
// kSeparata pixels away, twice that where it can be; one that it lies on
// passes within kAttraverso of it.
constexpr double kSeparata = 8;
constexpr double kAgio = 2;
constexpr double kAttraverso = 0.5;

// The inset's side, and its room from the area's edges and from what it
// must not cover.
constexpr double kLato = 160;
constexpr double kBordo = 8;
constexpr double kRespiro = 12;

// One curve: whether the dialogue says the point is on it, and how far the
// point is from it, when there is a curve and the distance fits a double.
struct Curva {
  bool contiene = false;
  std::optional<double> distanza;
};

// Returns whether a picture of `perUnita` pixels a unit hides the verdict
// on `curva`.
bool nasconde(const Curva& curva, double perUnita) {
  if (!curva.distanza) {
    return false;
  }
  const double pixel = *curva.distanza * perUnita;
  return curva.contiene ? pixel > kLontana : pixel < kVicina;
}

// Returns the inset's centre: the first corner of the area, clockwise from
// the top right, whose square keeps clear of `occupati` and of the arcs
// `curve`, which it would hide; else the first clear of `occupati` alone;
// when none is, a margin right of the area, which the picture grows for it.
Pixel angolo(const Quadro& quadro, const std::vector<Riquadro>& occupati,
             const std::vector<Arco>& curve) {
  const double u = quadro.larghezza / 2 - kBordo - kLato / 2;
  const double alto = -quadro.altezza / 2 + kBordo + kLato / 2;
  const double basso = quadro.altezza / 2 - kBordo - kStriscia - kLato / 2;
  const std::array<Pixel, 4> angoli{
      {{u, alto}, {u, basso}, {-u, basso}, {-u, alto}}};
  // The inset's frame with its room around it, within the area: the grid's
  // numbers in the margins beside it do not keep it from a corner.
  const auto cornice = [&](Pixel centro) {
    const Riquadro largo =
        allargato({centro.u - kLato / 2, centro.v - kLato / 2,
                   centro.u + kLato / 2, centro.v + kLato / 2 + kStriscia},
                  kRespiro);
    return Riquadro{std::max(largo.sinistra, -quadro.larghezza / 2),
                    std::max(largo.alto, -quadro.altezza / 2),
                    std::min(largo.destra, quadro.larghezza / 2),
                    std::min(largo.basso, quadro.altezza / 2)};
  };
  const auto sgombro = [&](Pixel centro) {
    const Riquadro lente = cornice(centro);
    return std::none_of(
        occupati.begin(), occupati.end(),
        [&](const Riquadro& occupato) { return siToccano(lente, occupato); });
  };
  const auto senzaCurve = [&](Pixel centro) {
    const Riquadro lente = cornice(centro);
    return std::none_of(curve.begin(), curve.end(), [&](const Arco& arco) {
      return attraversa(arco, lente);
    });
  };
  for (const Pixel centro : angoli) {
    if (sgombro(centro) && senzaCurve(centro)) {
      return centro;
    }
  }
  for (const Pixel centro : angoli) {
    if (sgombro(centro)) {
      return centro;
    }
  }
  return {quadro.larghezza / 2 + 2 * kBordo + kLato / 2,
          -quadro.altezza / 2 + kLato / 2};
}

// Returns `distanza`, when a double holds it.
std::optional<double> finita(double distanza) {
  if (!std::isfinite(distanza)) {
    return std::nullopt;
  }
  return distanza;
}

// The scale of the inset, and the least that shows each curve off the
// point apart from it.
struct Scala {
  double s;
  double almeno;
};

// Returns the scale s of the inset for `retta` and `parabola`: s·d ≥
// kSeparata for each curve off the point, twice that where it can be, and
// s·d ≤ kAttraverso for each curve through it.
Scala scalaDellaLente(const Curva& retta, const Curva& parabola) {
  double almeno = 0;
  double alPiu = HUGE_VAL;
  for (const Curva* curva : {&retta, &parabola}) {
    if (curva->distanza) {
      if (curva->contiene) {
        alPiu = std::min(alPiu, kAttraverso / *curva->distanza);
      } else {
        almeno = std::max(almeno, kSeparata / *curva->distanza);
      }
    }
  }
  return {almeno > 0 ? std::min(kAgio * almeno, alPiu) : alPiu, almeno};
}

}  // namespace

std::optional<Nascosto> ingrandimento(const esercizio::Soluzione& soluzione,
                                      const Quadro& quadro, Posa retta,
                                      Posa parabola,
                                      const std::vector<Tangente>& tangenti,
                                      const std::vector<Riquadro>& occupati,
                                      const std::vector<Arco>& curve) {
  const Verifica& scena = soluzione.esercizio.verifica;
  // The distances that the verdicts are about: of the doubles read, exactly.
  const esercizio::DeiDoppi* doppi =
      soluzione.valori ? &soluzione.valori->doppi : nullptr;
  // Solved for the picture: with the distances.
  assert(doppi == nullptr || doppi->dallaParabola);
  Curva laRetta{scena.sullaRetta, std::nullopt};
  if (retta != Posa::kNessunaCurva && doppi != nullptr && doppi->dallaRetta) {
    laRetta.distanza = finita(esercizio::doppio(*doppi->dallaRetta));
  }
  Curva laParabola{scena.sullaParabola, std::nullopt};
  if (parabola != Posa::kNessunaCurva && doppi != nullptr &&
      doppi->dallaParabola) {
    laParabola.distanza = finita(esercizio::doppio(*doppi->dallaParabola));
  }
  const double x = scena.punto.x;
  const double y = scena.punto.y;
  const double k = scala(quadro);
  if (!nasconde(laRetta, k) && !nasconde(laParabola, k)) {
    return std::nullopt;
  }

  const Scala scelta = scalaDellaLente(laRetta, laParabola);
  const double s = scelta.s;
  const double mezza = (kLato / 2) / s;
  Nascosto nascosto;
  // An inset magnifies: where the verdict wants a smaller scale, a point on
  // a curve within the tolerance only but plainly off it, the legend tells
  // the distance.
  if (s > k && std::isfinite(s) && s >= scelta.almeno && std::isfinite(mezza) &&
      mezza >= mezzaMinima(x, y) &&
      mezza <= std::numeric_limits<double>::max() / 4) {
    Lente lente;
    lente.quadro = {{x, y, mezza, mezza}, kLato, kLato};
    lente.centro = angolo(quadro, occupati, curve);
    lente.retta = ritagliaRetta(lente.quadro, scena.a, scena.b, scena.c);
    lente.parabola = ritagliaParabola(lente.quadro, soluzione);
    lente.tangenti = ritagliaTangenti(lente.quadro, tangenti);
    lente.barra = passoDellaGriglia(2 * mezza);
    nascosto.lente = lente;
  } else {
    if (nasconde(laRetta, k)) {
      nascosto.dallaRetta = laRetta.distanza;
    }
    if (nasconde(laParabola, k)) {
      nascosto.dallaParabola = laParabola.distanza;
    }
  }
  return nascosto;
}

Riquadro riquadroDellaLente(const Lente& lente) {
  return {lente.centro.u - lente.quadro.larghezza / 2,
          lente.centro.v - lente.quadro.altezza / 2,
          lente.centro.u + lente.quadro.larghezza / 2,
          lente.centro.v + lente.quadro.altezza / 2};
}

Riquadro riquadroDellaCornice(const Lente& lente) {
  Riquadro cornice = riquadroDellaLente(lente);
  cornice.basso += kStriscia;
  return cornice;
}

std::optional<Segmento> filoDellaLente(const Lente& lente, Pixel punto) {
  const Riquadro quadrato = riquadroDellaCornice(lente);
  // To the corner of the inset nearest to the point.
  const Pixel spigolo{
      punto.u < lente.centro.u ? quadrato.sinistra : quadrato.destra,
      punto.v < lente.centro.v ? quadrato.alto : quadrato.basso};
  const double lontano = std::hypot(spigolo.u - punto.u, spigolo.v - punto.v);
  if (!(lontano > kCerchioDellaLente)) {
    return std::nullopt;
  }
  const Pixel bordo{
      punto.u + (spigolo.u - punto.u) * kCerchioDellaLente / lontano,
      punto.v + (spigolo.v - punto.v) * kCerchioDellaLente / lontano};
  return Segmento{bordo, spigolo};
}

}  // namespace plot
