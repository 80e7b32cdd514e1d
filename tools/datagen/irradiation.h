#pragma once
// Monthly solar irradiation on a horizontal surface estimated from the
// relative sunshine: extraterrestrial irradiation summed day by day, the
// clearness index of Akinoglu and Ecevit (1993) and the diffuse fraction of
// Erbs, Klein and Duffie (1982).
namespace pluvo::datagen {

constexpr double kSolarConstant = 1.367;  // kW/m²

// Days in month m (1 to 12), no leap year.
int MonthDays(int month);
// Day of the year (1 to 365) of the first day and of the middle day of
// month m: the middle day is the first day + floor(days / 2).
int FirstDayOfMonth(int month);
int MiddleDayOfMonth(int month);

// Solar declination on day n of the year, radians (Cooper 1969):
// delta = 23.45° sin(2 pi (284 + n) / 365).
double Declination(int day);

// Sunset hour angle, radians: arccos(-tan(lat) tan(decl)), the argument
// limited to [-1, 1] (0 in polar night, pi in midnight sun).
double SunsetHourAngle(double latRad, double declRad);

// Daily extraterrestrial irradiation on a horizontal surface, kWh/m², at
// latitude lat (degrees) on day n:
// H0 = (24/pi) Gsc (1 + 0.033 cos(2 pi n / 365))
//      (cos(lat) cos(decl) sin(ws) + ws sin(lat) sin(decl)).
double DailyExtraterrestrial(double latDeg, int day);

// Monthly extraterrestrial irradiation, kWh/m²: the sum of H0 over the days
// of month m.
double MonthlyExtraterrestrial(double latDeg, int month);

// Monthly clearness index from the relative sunshine rs (fraction of the
// day length, 0 to 1): KT = 0.145 + 0.845 rs - 0.28 rs² (Akinoglu and
// Ecevit 1993).
double ClearnessIndex(double rs);

// Diffuse fraction of the monthly mean day (Erbs, Klein and Duffie 1982)
// from the clearness index kt and the sunset hour angle in degrees:
// ws <= 81.4°: Kd = 1.391 - 3.560 KT + 4.189 KT² - 2.137 KT³;
// otherwise:   Kd = 1.311 - 3.022 KT + 3.427 KT² - 1.821 KT³.
double DiffuseFraction(double kt, double sunsetDeg);

// Global, beam and diffuse irradiation of a month, kWh/m².
struct MonthlyIrradiation {
  double global = 0;
  double beam = 0;
  double diffuse = 0;
};

// IRG = KT ET, IRD = Kd IRG, IRB = IRG - IRD from the month's
// extraterrestrial irradiation et (kWh/m²), the sunset hour angle of its
// middle day (degrees) and the relative sunshine rs (fraction); et = 0
// (polar night) gives 0.
MonthlyIrradiation SplitIrradiation(double et, double sunsetDeg, double rs);

// The same at latitude lat (degrees) in month m with relative sunshine rs
// (fraction): ET of the month, Kd with the sunset hour angle of the month's
// middle day.
MonthlyIrradiation EstimateIrradiation(double latDeg, int month, double rs);

}  // namespace pluvo::datagen
