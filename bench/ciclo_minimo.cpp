// The least a table of verdicts can cost: five doubles read with >>, the
// two membership tests, two verdicts written, for each exercise.

#include <cmath>
#include <iostream>

int main() {
  double x = 0.0;
  double y = 0.0;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  while (std::cin >> x >> y >> a >> b >> c) {
    const bool retta = std::fabs((a * x + b * y) + c) < 1e-6;
    const bool parabola =
        std::fabs(y - ((a * std::pow(x, 2.0) + b * x) + c)) < 1e-6;
    std::cout << (retta ? "appartiene" : "non appartiene") << ' '
              << (parabola ? "appartiene" : "non appartiene") << '\n';
  }
}
