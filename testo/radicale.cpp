#include "testo/radicale.h"

#include <cassert>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "testo/caratteri.h"
#include "testo/meno.h"
#include "testo/reale.h"

namespace testo {

namespace {

// The base of the digits.
constexpr int kDieci = 10;

// Returns n·√d as a textbook writes it, n > 0: "√2", "3√10".
std::string radice(const mpz_class& n, const mpz_class& d) {
  return (n == 1 ? std::string() : n.get_str()) + "\u221a" + d.get_str();
}

// Returns P + Q·√d, or P ± Q·√d when `segno` is "±", of integers P and Q:
// "1 − √2", "−√3", "±3√2".
std::string numeratore(const mpz_class& grandeP, const mpz_class& grandeQ,
                       const mpz_class& d, std::string_view segno) {
  const std::string termine = radice(abs(grandeQ), d);
  if (sgn(grandeP) == 0) {
    return std::string(segno == "±"       ? "±"
                       : sgn(grandeQ) < 0 ? kMeno
                                          : "") +
           termine;
  }
  return std::string(sgn(grandeP) < 0 ? kMeno : "") +
         mpz_class(abs(grandeP)).get_str() + " " +
         std::string(segno == "±"       ? segno
                     : sgn(grandeQ) < 0 ? kMeno
                                        : "+") +
         " " + termine;
}

// Returns p + q·√d, or p ± q·√d when `segno` is "±", over one denominator.
std::optional<TestoDelValore> scrivi(const mpq_class& p, const mpq_class& q,
                                     const mpz_class& d,
                                     std::string_view segno) {
  assert(sgn(q) != 0 && d > 1);
  // Over the least common denominator D, p = P/D and q = Q/D, and P, Q and
  // D have no common factor.
  mpz_class denominatore;
  mpz_lcm(denominatore.get_mpz_t(), p.get_den_mpz_t(), q.get_den_mpz_t());
  const mpz_class grandeP = p.get_num() * (denominatore / p.get_den());
  const mpz_class grandeQ = q.get_num() * (denominatore / q.get_den());
  for (const mpz_class* intero : std::initializer_list<const mpz_class*>{
           &denominatore, &grandeP, &grandeQ, &d}) {
    if (mpz_sizeinbase(intero->get_mpz_t(), kDieci) > kCifreDelRadicale) {
      return std::nullopt;
    }
  }
  const std::string sopra = numeratore(grandeP, grandeQ, d, segno);
  // The text starts with a minus sign where its first term is negative,
  // unless a parenthesis comes first.
  const bool meno = sgn(grandeP) == 0 ? segno != "±" && sgn(grandeQ) < 0
                                      : sgn(grandeP) < 0 && denominatore == 1;
  TestoDelValore scritto{sopra, false, meno ? -1 : 1,
                         sgn(grandeP) == 0 ? Forma::kRadice : Forma::kSomma};
  if (denominatore != 1) {
    scritto.testo = sgn(grandeP) == 0
                        ? sopra + "/" + denominatore.get_str()
                        : "(" + sopra + ")/" + denominatore.get_str();
    scritto.forma = Forma::kFrazione;
  }
  if (caratteri(scritto.testo) > kRadicaleMassimo) {
    return std::nullopt;
  }
  return scritto;
}

}  // namespace

std::optional<TestoDelValore> testoDelRadicale(const mpq_class& p,
                                               const mpq_class& q,
                                               const mpz_class& d) {
  return scrivi(p, q, d, "");
}

std::optional<std::string> testoDeiDueRadicali(const mpq_class& p,
                                               const mpq_class& q,
                                               const mpz_class& d) {
  std::optional<TestoDelValore> scritto = scrivi(p, abs(q), d, "±");
  if (!scritto) {
    return std::nullopt;
  }
  return std::move(scritto->testo);
}

TestoDelValore testoDelRadicale(const esercizio::Radicale& valore, int cifre) {
  if (esercizio::eRazionale(valore)) {
    return testoDellaFrazione(valore.p, cifre);
  }
  if (std::optional<TestoDelValore> scritto =
          testoDelRadicale(valore.p, valore.q, valore.d)) {
    return std::move(*scritto);
  }
  // Far more bits than the digits need.
  constexpr unsigned long kBit = 128;
  return testoDelReale(esercizio::approssimato(valore, kBit),
                       kCifreArrotondate);
}

}  // namespace testo
