#pragma once
// Hourly air temperature, relative humidity and vapour pressure of a month's
// typical day, from the monthly mean minimum and maximum temperature and the
// monthly mean relative humidity. The model is this program's own.
#include <array>
#include <cstdint>

#include "location/monthly_means.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"

namespace pluvo {

// Working values of one run of the air model.
struct AirWorking {
  float MeanTemp = 0;  // (Tmax + Tmin) / 2, °C
  float dT = 0;        // Tmax - Tmin, K
  double e = 0;        // vapour pressure at MeanTemp and the monthly humidity, kPa
  double A = 0;        // daily amplitude of the relative humidity, %
  double Lo = 0;       // RHm - A / 2, about the lowest relative humidity of the day, %
  float S = 0;         // clock hour where the day branch of the curve gives way to the night branch
  std::array<float, 25> TempShape{};  // X(1..24): 0 at sunrise, 1 at the top of the day curve
  float MinDBT = 0, MaxDBT = 0;       // °C
  int16_t hMin = 0, hMax = 0;         // first coolest and first warmest hour
};

// Daily temperature shape X(1..24) for sunrise at clock hour hs (whole, 0 to
// 12); also returns S. pi is the tables' Pi.
void TempShapeOf(float hs, double pi, std::array<float, 25>& X, float& S);

// Humidity amplitude and low of the day, reduced until the day's range lies
// within 10 to 99.9 %. A monthly humidity outside that band gives A = 0 and
// Lo = rhm: every hour keeps the monthly value.
//   tm: mean temperature, °C; dT: temperature range, K; e: vapour pressure, kPa;
//   rhm: monthly relative humidity, %.  A, Lo: %.
void HumidityAmplitude(float tm, float dT, double e, float rhm, double& A, double& Lo);

// The air model for a given sunrise hour hs: writes DBT, RH and VP of day
// for hours 0 to 24 and the working values w.
void HourAirForRise(float hs, float tmin, float tmax, float rhm, const SolarTables& tables,
                    AirWorking& w, HourlyDay& day);

// The air model for month monthIdx (1 to 12) at latitude curLat (degrees):
// runs SunDay, then writes DBT, RH and VP of day for hours 0 to 24.
void HourAir(int16_t monthIdx, float curLat, const MonthlyMeans& means, const SolarTables& tables,
             SolarDay& sd, HourlyDay& day);

}  // namespace pluvo
