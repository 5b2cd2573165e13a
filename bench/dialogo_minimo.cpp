// The least a dialogue can cost: the two questions that the program asks,
// and five doubles read with >>. It writes no verdict, so that everything
// the plain run does beyond reading counts against it.

#include <iostream>

int main() {
  double x = 0.0;
  double y = 0.0;
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  std::cout << "Coordinate del punto: ";
  std::cin >> x >> y;
  std::cout << "Tre coefficienti dell'equazione: ";
  std::cin >> a >> b >> c;
  return std::cin ? 0 : 1;
}
