#pragma once

// The displays do not show the simulator's engine pressure ratio, but one modelled from N1.

namespace zar {

struct SimEngineData;

/// The EPR at an N1 in percent: a straight line up to 1 at 19 %, then steps up to 1 / 0.7.
double makeEPR(double n1);

/// The engine's smoothed EPR as the displays show it, at most 1.55.
double shownEPR(const SimEngineData& engines, int engine);

/// An N1 converted at engine 1's present ratio of EPR to N1, at most 1.55; 0 while that stands.
double proportionalEPR(const SimEngineData& engines, double n1);

/// How much of the EPR tape's height a value fills. Up to EPR 1 takes only the first tenth.
double GaugeSmooth(double epr, double eprScaleMax);

}  // namespace zar
