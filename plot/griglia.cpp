#include "plot/griglia.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "plot/finestra.h"
#include "plot/metrica.h"
#include "testo/tacca.h"

using testo::testiDelleTacche;

namespace plot {

namespace {

// A grid line: which multiple of the step it is, its value, and how far it
// is from the centre in pixels along its axis.
struct Linea {
  double multiplo;
  double valore;
  double pixel;
};

// Returns the grid lines `passo` apart across [centro − mezza, centro +
// mezza], each at the pixel that `pixelDi` gives its value.
template <typename PixelDi>
std::vector<Linea> linee(double centro, double mezza, double passo,
                         PixelDi pixelDi) {
  constexpr double kMassimo = std::numeric_limits<double>::max();
  const double primo = std::ceil(std::max(centro - mezza, -kMassimo) / passo);
  const double ultimo = std::floor(std::min(centro + mezza, kMassimo) / passo);
  std::vector<Linea> risultato;
  // A dozen lines or so; more would mean the numbers went wrong.
  constexpr double kTroppe = 40;
  if (!(ultimo - primo < kTroppe)) {
    return risultato;
  }
  // Counted with an integer: beyond 2⁵³ adding 1 to a double leaves it as
  // it is.
  const auto quante = static_cast<int>(ultimo - primo);
  for (int i = 0; i <= quante; ++i) {
    const double multiplo = primo + i;
    const double valore = multiplo * passo;
    const double pixel = pixelDi(valore);
    if (std::isfinite(valore) && std::isfinite(pixel)) {
      risultato.push_back({multiplo, valore, pixel});
    }
  }
  return risultato;
}

// The labels of the columns and of the rows.
struct Testi {
  std::vector<std::string> x;
  std::vector<std::string> y;
};

// Returns the labels of `colonne` and `righe`, all in one notation.
Testi testi(const std::vector<Linea>& colonne, const std::vector<Linea>& righe,
            double passo) {
  std::vector<double> valori;
  valori.reserve(colonne.size() + righe.size());
  for (const std::vector<Linea>* linee : {&colonne, &righe}) {
    for (const Linea& linea : *linee) {
      valori.push_back(linea.valore);
    }
  }
  std::vector<std::string> tutti = testiDelleTacche(valori, passo);
  const auto mezzo =
      tutti.begin() + static_cast<std::ptrdiff_t>(colonne.size());
  return {{tutti.begin(), mezzo}, {mezzo, tutti.end()}};
}

// The gap between a line and its label, and the least room between two
// labels of the columns, in pixels.
constexpr double kStacco = 8;
constexpr double kSpazioFraTacche = 12;

// Returns the labels `testiX` of `colonne`, lines `passo` apart, below the
// area, every so many lines so that they do not touch, and none that would
// stick out beside the area farther than `margine`.
std::vector<Etichetta> tacchePerX(const Quadro& quadro,
                                  const std::vector<Linea>& colonne,
                                  const std::vector<std::string>& testiX,
                                  double passo, double margine) {
  std::vector<Etichetta> tacche;
  tacche.reserve(colonne.size());
  double piuLunga = 1;
  for (const std::string& testo : testiX) {
    piuLunga = std::max(piuLunga, larghezzaDelTesto(testo, kCorpoPiccolo));
  }
  const double ogni = std::max(
      1.0, std::ceil((piuLunga + kSpazioFraTacche) / (passo * scala(quadro))));
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  for (std::size_t i = 0; i < colonne.size(); ++i) {
    const Pixel base{colonne[i].pixel, limiteV + 2 * kStacco};
    const Riquadro riquadro =
        riquadroDelTesto(testiX[i], "middle", base, kCorpoPiccolo);
    if (std::fmod(colonne[i].multiplo, ogni) == 0.0 &&
        riquadro.sinistra >= -limiteU - margine &&
        riquadro.destra <= limiteU + margine) {
      tacche.push_back({testiX[i], "middle", base, riquadro, std::nullopt});
    }
  }
  return tacche;
}

// Returns the labels `testiY` of `righe`, in the margin left of
// the area, `margine` pixels wide, each level with its line; none that
// would stick out above or below the area farther than `fuori`, nor beyond
// the margin.
std::vector<Etichetta> tacchePerY(const Quadro& quadro,
                                  const std::vector<Linea>& righe,
                                  const std::vector<std::string>& testiY,
                                  double margine, double fuori) {
  std::vector<Etichetta> tacche;
  tacche.reserve(righe.size());
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    // The middle of its digits on the line.
    const double alto = sopraLaBase(testiY[i], kCorpoPiccolo);
    const double basso = sottoLaBase(kCorpoPiccolo);
    const Pixel base{-limiteU - kStacco / 2,
                     righe[i].pixel + (alto - basso) / 2};
    const Riquadro riquadro =
        riquadroDelTesto(testiY[i], "end", base, kCorpoPiccolo);
    if (riquadro.alto >= -limiteV - fuori &&
        riquadro.basso <= limiteV + fuori &&
        riquadro.sinistra >= -limiteU - margine) {
      tacche.push_back({testiY[i], "end", base, riquadro, std::nullopt});
    }
  }
  return tacche;
}

}  // namespace

Griglia grigliaDi(const Quadro& quadro, double margine,
                  double margineSinistro) {
  const Finestra& finestra = quadro.finestra;
  const double passo = passoDellaGriglia(finestra.mezzaLarghezza);
  const std::vector<Linea> colonne =
      linee(finestra.centroX, finestra.mezzaLarghezza, passo,
            [&](double x) { return pixelDi(quadro, x, finestra.centroY).u; });
  const std::vector<Linea> righe =
      linee(finestra.centroY, finestra.mezzaAltezza, passo,
            [&](double y) { return pixelDi(quadro, finestra.centroX, y).v; });
  Griglia griglia;
  for (const Linea& colonna : colonne) {
    griglia.colonne.push_back(colonna.pixel);
  }
  for (const Linea& riga : righe) {
    griglia.righe.push_back(riga.pixel);
  }

  const Testi scritti = testi(colonne, righe, passo);
  griglia.tacchePerX = tacchePerX(quadro, colonne, scritti.x, passo, margine);
  griglia.tacchePerY =
      tacchePerY(quadro, righe, scritti.y, margineSinistro, margine / 2);
  return griglia;
}

}  // namespace plot
