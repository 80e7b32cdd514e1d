#pragma once
// The four numeric functions the climate models rest on. Each takes its
// single argument by reference, as the models pass their working variables.

namespace pluvo {

// Arcsine of z.
//   z: sine, dimensionless; clamped to [-1, 1] in the caller's variable first,
//      since a sine built in single precision may stray just outside.
//   returns: angle in radians, [-pi/2, pi/2], single precision.
float ArcSen(float& z);

// Arccosine of z.
//   z: cosine, dimensionless; clamped to [-1, 1] in the caller's variable first.
//   returns: angle in radians, [0, pi], single precision.
float ArcCos(float& z);

// Saturation vapour pressure over ice (below 0 °C) or over liquid water
// (from 0 °C). Hyland and Wexler (1983), as printed in the ASHRAE Handbook -
// Fundamentals, Psychrometrics chapter, eqs. 5 and 6.
//   t: dry-bulb temperature, °C (> -273.15), not modified.
//   returns: saturation vapour pressure, Pa.
double FPvsPa(const float& t);

// Dew-point temperature of moist air. ASHRAE Handbook - Fundamentals,
// Psychrometrics chapter, eqs. 39 (0 °C and above) and 40 (below 0 °C).
//   pv: partial pressure of water vapour, kPa (> 0), not modified.
//   returns: dew-point temperature, °C, single precision.
float TOrv(const float& pv);

}  // namespace pluvo
