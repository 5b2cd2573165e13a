#include "testo/coordinate.h"

#include <initializer_list>

#include "testo/numero.h"
#include "testo/radicale.h"
#include "testo/razionale.h"
#include "testo/reale.h"
#include "testo/separatori.h"

namespace testo {

std::string testoDellaCoppia(std::string_view x, std::string_view y) {
  std::string coppia = "(";
  coppia += x;
  coppia += separatoreDelleCoordinate();
  coppia += y;
  coppia += ')';
  return coppia;
}

Coordinate coordinateEsatte(const esercizio::Radicale& x,
                            const esercizio::Radicale& y, int cifre) {
  Coordinate scritte{testoDelRadicale(x, cifre), testoDelRadicale(y, cifre)};
  TestoDelValore& testoX = scritte.x;
  TestoDelValore& testoY = scritte.y;
  // Under "≈" both coordinates are decimals: a fraction or a root beside a
  // rounded value is rounded too.
  const auto decimale = [](const TestoDelValore& valore) {
    return valore.forma != Forma::kFrazione && valore.forma != Forma::kRadice &&
           valore.forma != Forma::kSomma;
  };
  // Nor does one point mix a fraction and a decimal: N(−√6/2, 3/2), and
  // F(1250000/3, 10000003125/4), not F(1250000/3, 2.50000078125·10⁹). A
  // decimal is a rational that is not an integer, written with its
  // decimal separator; 10⁻⁷ is a power, as a textbook writes it anywhere.
  const auto decimaleEsatto = [](const esercizio::Radicale& valore,
                                 const TestoDelValore& testo) {
    return esercizio::eRazionale(valore) && valore.p.get_den() != 1 &&
           (testo.forma == Forma::kDecimale || testo.forma == Forma::kProdotto);
  };
  if (!testoX.arrotondato && !testoY.arrotondato) {
    if (!decimale(testoX) && decimaleEsatto(y, testoY)) {
      testoY = testoDelRadicale(y, kSoloFrazioni);
    } else if (!decimale(testoY) && decimaleEsatto(x, testoX)) {
      testoX = testoDelRadicale(x, kSoloFrazioni);
    }
  }
  // Far more bits than the digits need.
  constexpr unsigned long kBit = 128;
  if (testoX.arrotondato && !testoY.arrotondato && !decimale(testoY)) {
    testoY = testoDelReale(esercizio::approssimato(y, kBit), kCifreArrotondate);
  } else if (testoY.arrotondato && !testoX.arrotondato && !decimale(testoX)) {
    testoX = testoDelReale(esercizio::approssimato(x, kBit), kCifreArrotondate);
  }
  return scritte;
}

int notazioneDi(const esercizio::Dati& dati) {
  for (const mpq_class* numero :
       {&dati.x, &dati.y, &dati.a, &dati.b, &dati.c}) {
    if (numero->get_den() != 1) {
      return kCifreDelDecimale;
    }
  }
  return kSoloFrazioni;
}

std::string testoDelleCoordinate(double x, double y, std::optional<int> cifre) {
  return testoDellaCoppia(testoDelNumero(x, cifre), testoDelNumero(y, cifre));
}

}  // namespace testo
