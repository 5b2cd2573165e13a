#pragma once

#include <gmpxx.h>

#include <string>

namespace testo {

// A number as text, and whether the text is rounded.
struct TestoDelValore {
  std::string testo;
  bool arrotondato = false;
};

// The significant digits of a rounded rational: as many as a double needs
// to read back, so that a rounded value is never less precise than one
// that a double holds.
constexpr int kCifreDelRazionale = 17;

// Returns `valore` as testoDelNumero writes a number: exactly when its
// decimal expansion ends within kCifreDelRazionale significant digits, and
// otherwise rounded to that many, half away from zero, with `arrotondato`
// set.
[[nodiscard]] TestoDelValore testoDelRazionale(const mpq_class& valore);

}  // namespace testo
