#pragma once
// The axis bounds, tick count and label digits that the plot set-up dialog proposes for a data range.
namespace zoqedit {

struct AxisProposal {
  long double Min = 0;
  long double Max = 0;
  int NTicks = 5;
  int Digits = 0;
};

// Rounded bounds around [DataMin, DataMax]. A range of (almost) nothing is widened by 0.5 each way;
// an empty range (DataMin above DataMax: no column chosen) keeps its bounds. In both cases the tick
// count is 5 and the digits follow from that.
AxisProposal ScaleMinMax(long double DataMin, long double DataMax);

}  // namespace zoqedit
