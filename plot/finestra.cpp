#include "plot/finestra.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace plot {

namespace {

// Beyond this many times the point's size, a notable point is too far from
// the point to share its picture.
constexpr double kLontano = 100.0;
// The origin joins the picture when it is within this many times the size
// of what is in it.
constexpr double kOrigineVicina = 2.0;
// Each half-size grows by this factor, so that nothing lies on an edge.
constexpr double kMargine = 1.35;
// The places that are not needed widen the window up to this factor.
constexpr double kAllargamento = 2.5;
// The smallest window keeps this many significant digits in the positions
// relative to it, and never has a subnormal size.
constexpr double kPrecisione = 1e-9;
constexpr double kMinimo = 1e-290;

// Adds `luogo` to `luoghi` if there is one and it is within `raggio` of
// `punto`.
void aggiungiSeVicino(std::vector<Punto>& luoghi, std::optional<Punto> luogo,
                      Punto punto, double raggio) {
  if (luogo && std::max(std::fabs(luogo->x - punto.x),
                        std::fabs(luogo->y - punto.y)) <= raggio) {
    luoghi.push_back(*luogo);
  }
}

// The smallest rectangle around some places, as centre and half-sizes.
// Halves are taken before the differences, which cannot then overflow.
Finestra riquadro(const std::vector<Punto>& luoghi) {
  const auto [minX, maxX] = std::minmax_element(
      luoghi.begin(), luoghi.end(),
      [](Punto uno, Punto altro) { return uno.x < altro.x; });
  const auto [minY, maxY] = std::minmax_element(
      luoghi.begin(), luoghi.end(),
      [](Punto uno, Punto altro) { return uno.y < altro.y; });
  return {minX->x / 2 + maxX->x / 2, minY->y / 2 + maxY->y / 2,
          maxX->x / 2 - minX->x / 2, maxY->y / 2 - minY->y / 2};
}

// Returns the half-size that the places in `finestra` ask of a window
// whose width is `proporzione` times its height, before its margin.
double mezzaPer(const Finestra& finestra, double proporzione) {
  return std::max(finestra.mezzaLarghezza, finestra.mezzaAltezza * proporzione);
}

// The places that join the window only where they leave its scale readable:
// the points of contact of the tangents, the parabola's point of the
// point's abscissa where the window holds the vertex, and the parabola's
// arc around the vertex. Each is a list of places that join together, or
// not at all.
std::vector<std::vector<Punto>> aggiunte(const Verifica& verifica,
                                         const Notevoli& notevoli,
                                         bool conVertice, double mezza) {
  std::vector<std::vector<Punto>> gruppi;
  for (const Punto& contatto : notevoli.contatti) {
    gruppi.push_back({contatto});
  }
  if (conVertice && notevoli.sullaVerticale) {
    gruppi.push_back({*notevoli.sullaVerticale});
  }
  // The arc around the vertex rises by half the window's half-size, so
  // that the vertex never stands on an edge with its arc beyond it.
  const double a = verifica.a;
  const double salita = mezza / 2;
  const double scarto = std::sqrt(salita / std::fabs(a));
  if (conVertice && std::isfinite(scarto) && scarto > 0.0) {
    const Punto vertice = *notevoli.vertice;
    const double sopra = vertice.y + std::copysign(salita, a);
    const std::vector<Punto> arco{{vertice.x - scarto, sopra},
                                  {vertice.x + scarto, sopra}};
    if (std::all_of(arco.begin(), arco.end(), [](Punto luogo) {
          return std::isfinite(luogo.x) && std::isfinite(luogo.y);
        })) {
      gruppi.push_back(arco);
    }
  }
  return gruppi;
}

}  // namespace

Finestra scegliFinestra(const Verifica& verifica, const Notevoli& notevoli,
                        double proporzione) {
  const Punto punto = verifica.punto;
  const double grandezza =
      std::max({1.0, std::fabs(punto.x), std::fabs(punto.y)});
  // No farther than this, so that the window's size stays finite.
  const double raggio =
      std::min(kLontano * grandezza, std::numeric_limits<double>::max() / 4);
  std::vector<Punto> luoghi{punto};
  aggiungiSeVicino(luoghi, notevoli.vertice, punto, raggio);
  const bool conVertice = luoghi.size() > 1;
  aggiungiSeVicino(luoghi, notevoli.piede, punto, raggio);
  // Without its vertex, the parabola may show nowhere else.
  if (!conVertice) {
    aggiungiSeVicino(luoghi, notevoli.sullaVerticale, punto, raggio);
  }
  for (const std::vector<Punto>* insieme :
       {&notevoli.intersezioni, &notevoli.radici}) {
    for (const Punto& notevole : *insieme) {
      aggiungiSeVicino(luoghi, notevole, punto, raggio);
    }
  }

  Finestra finestra = riquadro(luoghi);
  const double ampiezza =
      2 * std::max(finestra.mezzaLarghezza, finestra.mezzaAltezza);
  const double dallOrigine =
      std::max(std::fabs(finestra.centroX) - finestra.mezzaLarghezza,
               std::fabs(finestra.centroY) - finestra.mezzaAltezza);
  if (dallOrigine <= kOrigineVicina * std::max(ampiezza, 1.0)) {
    luoghi.push_back({});
    finestra = riquadro(luoghi);
  }

  // A far point of contact, on a steep branch, would squeeze the others
  // into a corner: the places that are not needed join only while the
  // window stays within kAllargamento times the size of the needed ones.
  double base = mezzaPer(finestra, proporzione);
  if (base == 0.0) {
    base = grandezza;
  }
  for (const std::vector<Punto>& gruppo :
       aggiunte(verifica, notevoli, conVertice, base)) {
    std::vector<Punto> conGruppo = luoghi;
    for (const Punto& luogo : gruppo) {
      aggiungiSeVicino(conGruppo, luogo, punto, raggio);
    }
    const Finestra allargata = riquadro(conGruppo);
    if (mezzaPer(allargata, proporzione) <= kAllargamento * base) {
      luoghi = conGruppo;
      finestra = allargata;
    }
  }

  double mezzaX = finestra.mezzaLarghezza;
  double mezzaY = finestra.mezzaAltezza;
  if (mezzaX == 0.0 && mezzaY == 0.0) {
    // The point alone: half-sizes of max(1, |x|, |y|).
    mezzaX = grandezza;
    mezzaY = grandezza;
  }
  const double mezza =
      std::clamp(kMargine * std::max(mezzaX, mezzaY * proporzione),
                 mezzaMinima(finestra.centroX, finestra.centroY),
                 std::numeric_limits<double>::max());
  finestra.mezzaLarghezza = mezza;
  finestra.mezzaAltezza = mezza / proporzione;
  return finestra;
}

double mezzaMinima(double centroX, double centroY) {
  const double centro = std::max(std::fabs(centroX), std::fabs(centroY));
  return std::max(kPrecisione * centro, kMinimo);
}

double passoDellaGriglia(double mezza) {
  constexpr double kMezzeLinee = 4.0;
  const double grezzo = mezza / kMezzeLinee;
  const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
  const double frazione = grezzo / potenza;
  // Each round step, and the fraction of a power of ten below which it is
  // the nearest one.
  struct Scelta {
    double sotto;
    double passo;
  };
  constexpr std::array<Scelta, 4> kScelte{
      {{1.5, 1}, {3.5, 2}, {7.5, 5}, {HUGE_VAL, 10}}};
  for (const Scelta& scelta : kScelte) {
    if (frazione < scelta.sotto) {
      return scelta.passo * potenza;
    }
  }
  return kScelte.back().passo * potenza;
}

}  // namespace plot
