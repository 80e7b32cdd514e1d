#pragma once
// The calendar and solar tables of the climate models, and the solar day of
// a month's typical day.
#include <array>
#include <cstdint>

namespace pluvo {

struct SolarTables {
  double Pi = 0;      // 4 arctan 1
  double DegRad = 0;  // degrees to radians
  double RadDeg = 0;  // radians to degrees
  std::array<int16_t, 13> MonthDays{};  // days in months 1 to 12, no leap year
  std::array<float, 13> Declination{};  // degrees, on the typical day of months 1 to 12
};

// Fills the constant tables; done once at start-up.
void FillSolarTables(SolarTables& tables);

// Working values of the solar day of the last model run. The air model reads
// RiseHour; the irradiance and illuminance model writes and reads the rest.
struct SolarDay {
  float LatRad = 0;     // latitude, rad
  float DayLength = 0;  // sunrise to sunset, h
  float RiseHour = 0;   // whole clock hour 0 to 12 taken as sunrise by the air model
  int16_t SunriseHour = 0;   // first listed daylight hour
  int16_t SunsetHour = 0;    // last listed daylight hour
  int16_t DayHourCount = 0;  // listed hours, 1 to 25 (0 in polar night)
  std::array<int16_t, 26> DayHourList{};  // clock hours at list positions 1 to DayHourCount
  std::array<float, 26> SolarAltitude{};  // degrees, by list position
  float TrigArg = 0;          // argument holder of ArcSen and ArcCos
  double DirectNormal = 0;    // direct normal irradiance of the last lit hour, W/m²
  float VPkPa = 0;            // vapour pressure handed to TOrv, kPa
  std::array<float, 26> SkyClearness{};  // epsilon by clock hour, 0 where not lit
  std::array<int16_t, 26> SkyBin{};      // clearness bin 1 to 8 by clock hour, 0 where not lit
};

// Sunrise clock hour of the air model for a day length (h): 12 - dayLength/2
// in single precision, rounded half to even, so 13 h gives 6 and 15 h gives 4.
float RiseHourOf(float dayLength);

// Solar day of month monthIdx (1 to 12) at latitude curLat (degrees, north
// positive): writes LatRad, DayLength, RiseHour and TrigArg of sd.
void SunDay(int16_t monthIdx, float curLat, const SolarTables& tables, SolarDay& sd);

}  // namespace pluvo
