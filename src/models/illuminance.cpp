#include "models/illuminance.h"

#include <cmath>

#include "models/numeric_functions.h"

namespace pluvo {

namespace {

constexpr double kSolarConstant = 1367.0;  // extraterrestrial irradiance, W/m², no orbit correction
constexpr double kLuxPerKlux = 1000.0;

// Relative optical air mass. Kasten (1966).
//   sinAlt: sine of the solar altitude; zenithDeg: zenith angle, degrees.
//   returns: air mass, dimensionless.
constexpr double kKastenA = 0.15;
constexpr double kKastenB = 93.9;    // degrees
constexpr double kKastenC = -1.253;
double RelativeAirMass(double sinAlt, double zenithDeg) {
  return 1 / (sinAlt + kKastenA * std::pow(kKastenB - zenithDeg, kKastenC));
}

// Sky brightness. Perez et al. (1990).
//   diffuse: horizontal diffuse irradiance, W/m²; airMass: dimensionless.
//   returns: Delta, dimensionless.
double SkyBrightness(double diffuse, double airMass) { return diffuse * airMass / kSolarConstant; }

// Sky clearness. Perez et al. (1990).
//   diffuse: horizontal diffuse, W/m²; directNormal: direct normal, W/m²;
//   zenithDeg: zenith angle, degrees.  returns: epsilon, dimensionless.
constexpr double kClearnessKappa = 5.534E-06;  // per degree cubed
double SkyClearness(double diffuse, double directNormal, double zenithDeg) {
  const double kz3 = kClearnessKappa * (zenithDeg * zenithDeg * zenithDeg);
  return ((diffuse + directNormal) / diffuse + kz3) / (1 + kz3);
}

// Luminous efficacy a + b W + c cos Z + d ln Delta. Perez et al. (1990).
//   coef: a to d at index 1 to 4, lm/W; W: precipitable water, cm;
//   cosZ: cosine of the zenith angle; lnDelta: log of the sky brightness.
//   returns: lm/W.
double LuminousEfficacy(const std::array<float, 5>& coef, double W, double cosZ, double lnDelta) {
  return coef[1] + coef[2] * W + coef[3] * cosZ + coef[4] * lnDelta;
}

constexpr double kWaterSlope = 0.07;     // per °C
constexpr double kWaterOffset = 0.075;

}  // namespace

double PrecipitableWater(double dewPoint) { return std::exp(kWaterSlope * dewPoint - kWaterOffset); }

int16_t ClearnessBin(double epsilon, const EfficacyTables& efficacy) {
  const float e = static_cast<float>(epsilon);
  for (int16_t k = 1; k <= 7; ++k) {
    if (e <= efficacy.ClearnessBound[k]) return k;
  }
  return 8;
}

void HourIlluminance(const SolarTables& tables, const EfficacyTables& efficacy, SolarDay& sd,
                     HourlyDay& day) {
  for (int16_t i = 1; i <= sd.DayHourCount; ++i) {
    const int16_t hr = sd.DayHourList[i];
    const float IG = day.IRG[hr];
    const float ID = day.IRD[hr];
    const float alpha = sd.SolarAltitude[i];  // degrees
    if (IG == 0.0f || ID == 0.0f || alpha == 0.0f) {
      day.ILG[hr] = 0.0f;
      day.ILD[hr] = 0.0f;
      continue;
    }
    const double sinAlt = std::sin(alpha * tables.DegRad);
    sd.DirectNormal = (static_cast<double>(IG) - ID) / sinAlt;
    const double Z = 90.0 - alpha;  // zenith angle, degrees
    const double delta = SkyBrightness(ID, RelativeAirMass(sinAlt, Z));
    const double epsilon = SkyClearness(ID, sd.DirectNormal, Z);
    const int16_t bin = ClearnessBin(epsilon, efficacy);
    sd.SkyClearness[hr] = static_cast<float>(epsilon);
    sd.SkyBin[hr] = bin;
    const double cosZ = std::cos(Z * tables.DegRad);

    sd.VPkPa = day.VP[hr] / 10.0f;
    // Air without vapour has no dew point; its precipitable water is the
    // limit of the formula as the dew point falls, 0 cm.
    const double W = sd.VPkPa > 0.0f ? PrecipitableWater(TOrv(sd.VPkPa)) : 0.0;

    const double lnDelta = std::log(delta);
    const double Kg = LuminousEfficacy(efficacy.GlobalEfficacyCoef[bin], W, cosZ, lnDelta);
    const double Kd = LuminousEfficacy(efficacy.DiffuseEfficacyCoef[bin], W, cosZ, lnDelta);
    day.ILG[hr] = static_cast<float>(IG * Kg / kLuxPerKlux);
    day.ILD[hr] = static_cast<float>(ID * Kd / kLuxPerKlux);
    if (day.ILD[hr] > day.ILG[hr]) day.ILD[hr] = day.ILG[hr];
  }
}

}  // namespace pluvo
