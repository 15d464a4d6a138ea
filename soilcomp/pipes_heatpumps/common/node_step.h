// The closed-form step of a node whose temperature obeys dT/dt = A T + B over a time step, with A
// and B held: its end temperature and its exact mean over the step.
#pragma once

namespace soilcomp {

struct NodeStep {
  double end;
  double mean;
};

// The mean's division by A dt, as the models write it: by A and then by dt, or by the product.
// Both give the exact mean; they round differently, and each model keeps its own.
enum class MeanDivision { InTurn, ByProduct };

// T_s the start temperature; `growth` is e^(A dt), given so that callers can compute it once for
// every node that shares A. A exactly 0 takes the linear forms.
template <MeanDivision division = MeanDivision::InTurn>
inline NodeStep exponentialStep(double T_s, double A, double B, double dt, double growth) {
  if (A == 0) return {T_s + B * dt, T_s + B * dt * 0.5};
  const double shift = B / A;
  const double x = T_s + shift;
  if constexpr (division == MeanDivision::InTurn) {
    return {x * growth - shift, x * (growth - 1) / A / dt - shift};
  } else {
    return {x * growth - shift, x * (growth - 1) / (A * dt) - shift};
  }
}

// Whether a row of `count` nodes has a node with exactly these two neighbours (present or not), so
// that a table of coefficients by neighbour kind fills only the kinds a grid has.
inline bool neighbourKindOccurs(bool first, bool second, int count) {
  if (count == 1) return !first && !second;
  return (first || second) && (!(first && second) || count >= 3);
}

}  // namespace soilcomp
