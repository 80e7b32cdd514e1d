#include "models/numeric_functions.h"

#include <cmath>

namespace pluvo {

namespace {

constexpr double kPi = 3.141592653589793;  // 4 arctan 1 in double precision
constexpr float kHalfPi = static_cast<float>(kPi / 2);
constexpr float kPiSingle = static_cast<float>(kPi);

// Bounds z to [-1, 1] in place.
void ClampUnit(float& z) {
  if (z < -1.0f) z = -1.0f;
  if (z > 1.0f) z = 1.0f;
}

}  // namespace

float ArcSen(float& z) {
  ClampUnit(z);
  if (z == 1.0f) return kHalfPi;
  if (z == 0.0f) return 0.0f;
  if (z == -1.0f) return -kHalfPi;
  const double x = z;
  return static_cast<float>(std::atan(x / std::sqrt(1.0 - x * x)));
}

float ArcCos(float& z) {
  ClampUnit(z);
  if (z == 0.0f) return kHalfPi;
  if (z == -1.0f) return kPiSingle;
  if (z == 1.0f) return 0.0f;
  const double x = z;
  return static_cast<float>(std::atan(-x / std::sqrt(1.0 - x * x)) + kPi / 2);
}

namespace {

constexpr double kZeroCelsius = 273.15;  // K

// Coefficients over ice, T < 273.15 K; held in single precision.
constexpr float C1 = -5674.5359f;
constexpr float C2 = 6.3925247f;
constexpr float C3 = -0.009677843f;
constexpr float C4 = 6.2215701E-07f;
constexpr float C5 = 2.0747825E-09f;
constexpr float C6 = -9.484024E-13f;
constexpr float C7 = 4.1635019f;

// Coefficients over liquid water, T >= 273.15 K; held in single precision.
constexpr float C8 = -5800.2206f;
constexpr float C9 = 1.3914993f;
constexpr float C10 = -0.048640239f;
constexpr float C11 = 4.1764768E-05f;
constexpr float C12 = -1.4452093E-08f;
constexpr float C13 = 6.5459673f;

}  // namespace

double FPvsPa(const float& t) {
  const double T = t + kZeroCelsius;  // K
  const double T2 = T * T;
  const double T3 = T2 * T;
  double lnPws;
  if (T < kZeroCelsius) {
    lnPws = C1 / T + C2 + C3 * T + C4 * T2 + C5 * T3 + C6 * (T3 * T) + C7 * std::log(T);
  } else {
    lnPws = C8 / T + C9 + C10 * T + C11 * T2 + C12 * T3 + C13 * std::log(T);
  }
  return std::exp(lnPws);
}

namespace {

// Split between the two equations, kPa (the pressure at 0 °C), compared in
// single precision.
constexpr float kDewSplit = 0.611f;

// 0 °C and above.
constexpr double C14 = 6.54;
constexpr double C15 = 14.526;
constexpr double C16 = 0.7389;
constexpr double C17 = 0.09486;
constexpr double C18 = 0.4569;
constexpr double kDewExponent = 0.1984;

// Below 0 °C.
constexpr double kIceC0 = 6.09;
constexpr double kIceC1 = 12.608;
constexpr double kIceC2 = 0.4959;

}  // namespace

float TOrv(const float& pv) {
  const double alpha = std::log(static_cast<double>(pv));
  double td;
  if (pv >= kDewSplit) {
    td = C14 + C15 * alpha + C16 * alpha * alpha + C17 * alpha * alpha * alpha +
         C18 * std::pow(static_cast<double>(pv), kDewExponent);
  } else {
    td = kIceC0 + kIceC1 * alpha + kIceC2 * alpha * alpha;
  }
  return static_cast<float>(td);
}

}  // namespace pluvo
