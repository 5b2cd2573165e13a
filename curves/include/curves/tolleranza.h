#pragma once

// A point belongs to a curve when its residual is strictly less than this
// in absolute value; shared by the tests of both curves and by whatever
// explains them.
constexpr double kTolleranza = 1e-6;
