#pragma once
// Tapers, interpolation and the mapping of control steps onto value ranges.

// Logarithmic taper: min * (max/min)^(step/steps). With a non-positive minimum
// or maximum, where no logarithmic taper exists, the values are interpolated
// linearly instead; with steps = 0 the result is min.
double logInterpolate(int step, int steps, double min, double max);
// ln a / ln b.
double logBase(double a, double b);
// The line through (x0, y0) and (x1, y1) at x; 0 when x1 equals x0.
double interpolateLinear(double x0, double y0, double x1, double y1, double x);
// Maps x from the range b..d onto the range a..c; callers pass d different from b.
double mapRangeLinear(double a, double b, double c, double d, double x);

// A position on a control with `steps` positions to a value in 0..range: the
// middle of the step's share of the range, never above range (0 when steps <= 0).
int scaleStepToRange(int step, int steps, int range);
// A value in 0..range back to a position: the integer part of
// value * steps / range (the exact ratio, not a share rounded to a whole
// number), unclamped; a zero range or steps gives 0.
int scaleRangeToStep(int value, int steps, int range);
