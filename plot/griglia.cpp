#include "plot/griglia.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "plot/finestra.h"
#include "testo/caratteri.h"
#include "testo/tacca.h"

using testo::caratteri;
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

// Returns the labels of `linee`, in one notation.
std::vector<std::string> testi(const std::vector<Linea>& linee, double passo) {
  std::vector<double> valori;
  valori.reserve(linee.size());
  for (const Linea& linea : linee) {
    valori.push_back(linea.valore);
  }
  return testiDelleTacche(valori, passo);
}

// The gap between a line and its label, and the least room between two
// labels of the columns, in pixels; a character at least as wide as most,
// at the labels' size.
constexpr double kStacco = 8;
constexpr double kSpazioFraTacche = 12;
constexpr double kCarattere = 8;
// A row's label stands this far above its line, clear of its stroke.
constexpr double kSopraLaRiga = 6;

// Returns the labels of `colonne`, lines `passo` apart, below the area,
// every so many lines so that they do not touch, and none that would stick
// out beside the area farther than `margine`.
std::vector<Etichetta> tacchePerX(const Quadro& quadro,
                                  const std::vector<Linea>& colonne,
                                  double passo, double margine) {
  std::vector<Etichetta> tacche;
  const std::vector<std::string> testiX = testi(colonne, passo);
  double piuLunga = 1;
  for (const std::string& testo : testiX) {
    piuLunga = std::max(piuLunga, static_cast<double>(caratteri(testo)));
  }
  const double ogni =
      std::max(1.0, std::ceil((piuLunga * kCarattere + kSpazioFraTacche) /
                              (passo * scala(quadro))));
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  for (std::size_t i = 0; i < colonne.size(); ++i) {
    const Pixel base{colonne[i].pixel, limiteV + 2 * kStacco};
    const Riquadro riquadro = riquadroDelTesto(testiX[i], "middle", base);
    if (std::fmod(colonne[i].multiplo, ogni) == 0.0 &&
        riquadro.sinistra >= -limiteU - margine &&
        riquadro.destra <= limiteU + margine) {
      tacche.push_back({testiX[i], "middle", base, riquadro});
    }
  }
  return tacche;
}

// Returns the labels of `righe`, lines `passo` apart, on the left of the
// area, or right of the y axis when it runs through them there, inside the
// area.
std::vector<Etichetta> tacchePerY(const Quadro& quadro,
                                  const std::vector<Linea>& righe,
                                  double passo) {
  std::vector<Etichetta> tacche;
  const double limiteU = quadro.larghezza / 2;
  const double limiteV = quadro.altezza / 2;
  const std::vector<std::string> testiY = testi(righe, passo);
  const double asse = pixelDi(quadro, 0.0, 0.0).u;
  double destra = -limiteU;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    destra = std::max(destra, riquadroDelTesto(testiY[i], "start",
                                               {-limiteU + kStacco / 2, 0})
                                  .destra);
  }
  const bool accantoAllAsse = -limiteU <= asse && asse <= destra + kStacco / 2;
  const double sinistra =
      accantoAllAsse ? asse + kStacco / 2 : -limiteU + kStacco / 2;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const Pixel base{sinistra, righe[i].pixel - kSopraLaRiga};
    const Riquadro riquadro = riquadroDelTesto(testiY[i], "start", base);
    if (riquadro.alto >= -limiteV && riquadro.basso <= limiteV &&
        riquadro.destra <= limiteU) {
      tacche.push_back({testiY[i], "start", base, riquadro});
    }
  }
  return tacche;
}

}  // namespace

Griglia grigliaDi(const Quadro& quadro, double margine) {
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

  griglia.tacchePerX = tacchePerX(quadro, colonne, passo, margine);
  griglia.tacchePerY = tacchePerY(quadro, righe, passo);
  return griglia;
}

}  // namespace plot
