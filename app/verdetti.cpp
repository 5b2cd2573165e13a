#include "verdetti.h"

#include <iostream>
#include <streambuf>

#include "curves/parabola.h"
#include "curves/retta.h"

namespace app {

namespace {

// For as long as it lives, std::cout writes nothing; then it writes on as
// before, in the state it was in, so that an earlier failure is not
// forgotten.
class Silenzio {
 public:
  Silenzio() : stato_(std::cout.rdstate()), buffer_(std::cout.rdbuf(nullptr)) {}
  ~Silenzio() {
    std::cout.rdbuf(buffer_);
    std::cout.clear(stato_);
  }

  Silenzio(const Silenzio&) = delete;
  Silenzio& operator=(const Silenzio&) = delete;
  Silenzio(Silenzio&&) = delete;
  Silenzio& operator=(Silenzio&&) = delete;

 private:
  std::ios::iostate stato_;
  std::streambuf* buffer_;
};

}  // namespace

void decidi(Verifica& verifica) {
  // Made before the curves, so that it ends after them.
  const Silenzio silenzio;
  Retta retta;
  Parabola parabola;
  retta.impostaCoefficienti(verifica.a, verifica.b, verifica.c);
  parabola.impostaCoefficienti(verifica.a, verifica.b, verifica.c);
  verifica.sullaRetta = retta.contiene(verifica.punto);
  verifica.sullaParabola = parabola.contiene(verifica.punto);
}

}  // namespace app
