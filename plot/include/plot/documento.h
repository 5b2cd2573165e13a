#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// The text of the picture's SVG document, as it is written.
namespace plot {

// An SVG document's text, appended in the pieces that the picture writes:
// hundreds of them, which a stream would take each at the cost of a
// formatted output, several times that of an append. A string's append is
// a call into the standard library, which checks and grows the string
// each time; here the room is reserved once, for a whole picture, and each
// piece is copied straight into it.
class Documento {
 public:
  // The room is left as it is, not zeroed: every character read is one
  // written.
  Documento() : testo_(new char[kRiserva]) {}

  // Appends `pezzo`.
  Documento& operator<<(std::string_view pezzo) {
    if (pezzo.size() > capienza_ - usati_) {
      cresci(pezzo.size());
    }
    std::memcpy(testo_.get() + usati_, pezzo.data(), pezzo.size());
    usati_ += pezzo.size();
    return *this;
  }

  // Appends `carattere`.
  Documento& operator<<(char carattere) {
    if (usati_ == capienza_) {
      cresci(1);
    }
    testo_[usati_] = carattere;
    ++usati_;
    return *this;
  }

  // Appends `valore` as a stream writes it by default: with at most six
  // significant digits, "12", "4.5".
  Documento& operator<<(double valore);

  // Returns the text appended so far.
  [[nodiscard]] std::string_view testo() const {
    return {testo_.get(), usati_};
  }

 private:
  // Room for most pictures, whose texts are 7 to 20 KiB.
  static constexpr std::size_t kRiserva = std::size_t{1} << 14;

  // Makes room for `altri` more characters.
  void cresci(std::size_t altri);

  // An array of characters that is not zeroed when made, which neither
  // std::array nor std::vector is.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays,modernize-avoid-c-arrays)
  std::unique_ptr<char[]> testo_;
  std::size_t usati_ = 0;
  std::size_t capienza_ = kRiserva;
};

}  // namespace plot
