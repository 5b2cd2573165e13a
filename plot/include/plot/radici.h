#pragma once

#include <array>
#include <cstddef>

// Where a curve of the picture crosses an edge: the real roots of the
// quadratic that one coordinate of it is along its parameter, in pixels,
// which the clipping and the labels' placing solve against each edge.
namespace plot {

// A coordinate along a curve of the picture, as a quadratic in its
// parameter t: quadratico·t² + lineare·t + noto.
struct Quadratica {
  double quadratico = 0.0;
  double lineare = 0.0;
  double noto = 0.0;
};

// Returns the coordinate along the arc from `inizio` to `fine` whose
// control point is at `controllo`, for 0 ≤ t ≤ 1: A·t² + B·t + C with
// A = p0 − 2·p1 + p2, B = 2·(p1 − p0) and C = p0.
[[nodiscard]] Quadratica lungoLArco(double inizio, double controllo,
                                    double fine);

// Returns the value of `coordinata` at t.
[[nodiscard]] double valore(const Quadratica& coordinata, double t);

// The parameters at which a coordinate reaches an edge: none, one or two,
// increasing, and each a finite double.
class Radici {
 public:
  [[nodiscard]] const double* begin() const { return valori_.data(); }
  [[nodiscard]] const double* end() const { return valori_.data() + quante_; }
  [[nodiscard]] std::size_t size() const { return quante_; }
  [[nodiscard]] bool empty() const { return quante_ == 0; }
  [[nodiscard]] double operator[](std::size_t quale) const {
    return valori_.at(quale);
  }

  // Returns the roots among `prima` and `seconda` that a double holds,
  // increasing, a double root once.
  [[nodiscard]] static Radici di(double prima, double seconda);
  [[nodiscard]] static Radici di(double sola);

 private:
  // Held in place: a label's every place tried solves a few of these, and
  // a vector's allocation would cost more than the solving.
  std::array<double, 2> valori_{};
  std::size_t quante_ = 0;
};

// Returns the real t where `q` is 0: the t where the coordinate reaches
// the edge that the caller took off its known term. With a linear `q`, the
// root of lineare·t + noto = 0; none when every t, or none, is one.
// Whether there are two roots, one or none is decided by the sign of the
// discriminant of these doubles, computed exactly where the doubles' own
// arithmetic cannot tell it, so that no rounding turns two crossings into
// none.
[[nodiscard]] Radici radici(const Quadratica& q);

}  // namespace plot
