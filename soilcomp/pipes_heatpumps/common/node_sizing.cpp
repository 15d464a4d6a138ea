#include "pipes_heatpumps/common/node_sizing.h"

#include <array>
#include <vector>

namespace soilcomp {

namespace {

constexpr NodeSizing kFailure{0, 1};

// multiplier^exponent by repeated squaring, as an integer power is computed.
double integerPower(double base, int exponent) {
  double result = 1.0;
  while (exponent > 0) {
    if (exponent & 1) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
}

// The working series s(1..MAXN), made anew for each call; small callers' series live on the stack.
class Series {
 public:
  explicit Series(int maxn) {
    if (maxn + 2 > static_cast<int>(local_.size())) heap_.resize(maxn + 2);
    s_ = heap_.empty() ? local_.data() : heap_.data();
  }
  double& operator()(int i) { return s_[i]; }

 private:
  std::array<double, 512> local_;
  std::vector<double> heap_;
  double* s_;
};

double term(const NodeSeries& series, int i) { return series.firstSize * integerPower(series.multiplier, i - 1); }

// A first slot before SIZE(1) would write outside the caller's array: it fails like one past the end.
bool startFails(const NodeSeries& series, int maxn, int firstSlot) {
  return firstSlot < 1 || firstSlot >= maxn || series.span <= 0;
}

// Steps 1 and 2 shared by the small-to-large and large-to-small rows: the geometric series up to the
// span, its last node cut to the remainder, then levelled so that the row never decreases at the end.
// Returns N, or 0 on failure.
int levelledSeries(const NodeSeries& series, int maxn, int firstSlot, Series& s) {
  double sum = 0;
  int n = 0;
  for (int i = 1; i <= maxn; ++i) {
    s(i) = term(series, i);
    if (sum + s(i) < series.span) {
      if (firstSlot + i - 1 >= maxn) return 0;
      sum += s(i);
    } else {
      s(i) = series.span - sum;
      n = i;
      break;
    }
  }
  if (n == 0) return 0;

  double merged = s(n);
  for (int j = n - 1; j >= 1; --j) {
    if (s(j) > s(n)) {
      merged += s(j);
      const double mean = merged / (n - j + 1);
      for (int k = j; k <= n; ++k) s(k) = mean;
    }
  }
  return n;
}

// The smoothing of the half row of the small-to-small series, repeated until a pass changes nothing.
void smoothHalfRow(int n, Series& s) {
  const bool odd = n % 2 != 0;
  const int middle = odd ? (n + 1) / 2 : n / 2;
  const double middleWeight = odd ? 1.0 : 2.0;
  bool changed = true;
  while (changed) {
    changed = false;
    for (int i = 1; i <= middle - 1; ++i) {
      if (s(i + 1) < s(i)) {
        double weighted = 0;
        for (int k = i; k <= middle - 1; ++k) weighted += 2.0 * s(k);
        weighted += middleWeight * s(middle);
        const double mean = weighted / (2.0 * (middle - i) + middleWeight);
        for (int k = i; k <= middle; ++k) s(k) = mean;
        changed = true;
      }
    }
  }
}

}  // namespace

NodeSizing NODE_SMALLTOLARGE(const NodeSeries& series, std::span<double> size, int firstSlot) {
  const int maxn = static_cast<int>(size.size());
  if (startFails(series, maxn, firstSlot)) return kFailure;
  Series s(maxn);
  const int n = levelledSeries(series, maxn, firstSlot, s);
  if (n == 0) return kFailure;
  for (int i = 1; i <= n; ++i) size[firstSlot + i - 2] = s(i);
  return {n, 0};
}

NodeSizing NODE_LARGETOSMALL(const NodeSeries& series, std::span<double> size, int firstSlot) {
  const int maxn = static_cast<int>(size.size());
  if (startFails(series, maxn, firstSlot)) return kFailure;
  Series s(maxn);
  const int n = levelledSeries(series, maxn, firstSlot, s);
  if (n == 0) return kFailure;
  for (int i = 1; i <= n; ++i) size[firstSlot + n - i - 1] = s(i);
  return {n, 0};
}

NodeSizing NODE_SMALLTOSMALL(const NodeSeries& series, std::span<double> size, int firstSlot) {
  const int maxn = static_cast<int>(size.size());
  if (startFails(series, maxn, firstSlot)) return kFailure;
  Series s(maxn);
  const double half = series.span / 2;
  double sum = 0;
  int n = 0;
  for (int i = 1; i <= maxn; ++i) {
    if (i == maxn) return kFailure;
    s(i) = term(series, i);
    if (sum + s(i) < half) {
      if (firstSlot + i - 1 >= maxn) return kFailure;
      sum += s(i);
    } else {
      const double rest = half - sum;
      if (s(i) <= 2 * rest) {
        n = 2 * i;  // two middle nodes of the rest each
        s(i) = rest;
      } else {
        n = 2 * i - 1;  // one middle node of twice the rest
        s(i) = 2 * rest;
      }
      break;
    }
  }
  if (n == 0) return kFailure;
  smoothHalfRow(n, s);
  if (firstSlot + n - 1 >= maxn) return kFailure;
  const int middle = n % 2 != 0 ? (n + 1) / 2 : n / 2;
  for (int i = 1; i <= middle; ++i) {
    size[firstSlot + i - 2] = s(i);
    size[firstSlot + n - i - 1] = s(i);
  }
  return {n, 0};
}

NodeSizing NODE_HALFSLAB(const NodeSeries& series, std::span<double> size, int firstSlot) {
  const int maxn = static_cast<int>(size.size());
  if (startFails(series, maxn, firstSlot)) return kFailure;
  Series s(maxn);
  const double half = series.span / 2;
  double sum = 0;
  int n = 0;
  for (int i = 1; i <= maxn; ++i) {
    s(i) = term(series, i);
    if (sum + s(i) / 2 >= half) {
      n = i;  // the mid-plane cuts this node in half
      s(i) = 2 * (half - sum);
      break;
    }
    if (sum + s(i) >= half) {
      if (firstSlot + i - 1 >= maxn) return kFailure;
      n = i + 1;  // a full node and the halved mid-plane node share the rest
      s(i) = s(i + 1) = (half - sum) / 1.5;
      break;
    }
    if (i == maxn) return kFailure;
    sum += s(i);
  }
  if (n == 0) return kFailure;
  if (firstSlot + n - 1 > maxn) return kFailure;
  for (int k = 1; k <= n; ++k) size[firstSlot + k - 2] = s(n + 1 - k);
  return {n, 0};
}

}  // namespace soilcomp
