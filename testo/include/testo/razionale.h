#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "testo/valore.h"

namespace testo {

// The significant digits of a rounded rational: as many as a double needs
// to read back, so that a rounded value is never less precise than one
// that a double holds.
constexpr int kCifreDelRazionale = 17;

// Returns `valore` as testoDelNumero writes a number: exactly when its
// decimal expansion ends within kCifreDelRazionale significant digits, and
// otherwise rounded to that many, half away from zero, with `arrotondato`
// set.
[[nodiscard]] TestoDelValore testoDelRazionale(const mpq_class& valore);

// A decimal is written in full up to this many significant digits, and a
// fraction up to this many characters; beyond, a value is rounded to
// kCifreArrotondate significant digits.
inline constexpr int kCifreDelDecimale = 20;
inline constexpr std::size_t kFrazioneMassima = 20;
inline constexpr int kCifreArrotondate = 4;

// The digits of testoDellaFrazione that write every value that is not an
// integer as a fraction, as a textbook does where every number typed is an
// integer: "1/2", not "0.5".
inline constexpr int kSoloFrazioni = 0;

// Returns `valore` as a textbook writes it: a decimal whose expansion ends
// within `cifre` significant digits as such ("−0.25", "10⁻⁹"), but with
// `cifre` kSoloFrazioni an integer alone; otherwise the fraction in lowest
// terms, "−2/3", when it has at most kFrazioneMassima characters; otherwise
// rounded to kCifreArrotondate digits, with `arrotondato` set.
[[nodiscard]] TestoDelValore testoDellaFrazione(const mpq_class& valore,
                                                int cifre = kCifreDelDecimale);

// Returns `valore`, whose decimal expansion ends, with its first `cifre`
// significant digits and "…" after them when it goes on: "0.1" for 1/10,
// "0.1000000000000000055…" for the double nearest to it, with 19 digits.
// `posizionale` writes every digit in its place, with no power of ten:
// "100000000000.1000061…".
[[nodiscard]] std::string testoTroncato(const mpq_class& valore, int cifre,
                                        bool posizionale);

// Returns a number as it was typed, `digitato`, whose exact value is
// `valore`: every digit in its place when it was typed so and has at most
// `cifre` significant digits ("100000000000.1", "0.000001"), otherwise as
// testoDellaFrazione writes it with `cifre` ("10⁻⁴⁰⁰" for "1e-400").
[[nodiscard]] TestoDelValore testoDelDigitato(std::string_view digitato,
                                              const mpq_class& valore,
                                              int cifre);

}  // namespace testo
