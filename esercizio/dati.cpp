#include "esercizio/dati.h"

#include "esercizio/esatti.h"
#include "esercizio/numero.h"

namespace esercizio {

DatiDigitati datiDigitati(const Esercizio& esercizio) {
  const Verifica& letti = esercizio.verifica;
  const Testi& testi = esercizio.testi;
  const ValoreDigitato x = valoreDigitato(testi.x, letti.punto.x);
  const ValoreDigitato y = valoreDigitato(testi.y, letti.punto.y);
  const ValoreDigitato a = valoreDigitato(testi.a, letti.a);
  const ValoreDigitato b = valoreDigitato(testi.b, letti.b);
  const ValoreDigitato c = valoreDigitato(testi.c, letti.c);
  DatiDigitati digitati{{x.esatto, y.esatto, a.esatto, b.esatto, c.esatto}, ""};
  // An empty text is the double itself: nothing was taken instead.
  const auto annota = [&](const ValoreDigitato& valore,
                          const std::string& testo, char nome) {
    if (valore.dalDoppio && !testo.empty()) {
      digitati.dalDoppio += nome;
    }
  };
  annota(x, testi.x, 'x');
  annota(y, testi.y, 'y');
  annota(a, testi.a, 'a');
  annota(b, testi.b, 'b');
  annota(c, testi.c, 'c');
  return digitati;
}

Dati datiDeiDoppi(const Verifica& verifica) {
  // Each conversion keeps the binary value: a double read from "0.1" becomes 3602879701896397/2⁵⁵,
  // not 1/10.
  return {mpq_class(verifica.punto.x), mpq_class(verifica.punto.y),
          mpq_class(verifica.a), mpq_class(verifica.b), mpq_class(verifica.c)};
}

}  // namespace esercizio
