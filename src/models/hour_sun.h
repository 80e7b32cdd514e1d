#pragma once
// Hourly global, diffuse and beam horizontal irradiance of a month's typical
// day from the monthly irradiation, and from it the hourly illuminance.
#include <cstdint>

#include "location/monthly_means.h"
#include "models/efficacy_tables.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"

namespace pluvo {

// Sunrise clock hour of the daylight hour list for a day length (h):
// 12 - dayLength/2 rounded half to even (11 h and 13 h both give 6).
int16_t SunriseHourOf(float dayLength);

// The irradiance and illuminance model for month monthIdx (1 to 12) at
// latitude curLat (degrees): writes IRG, IRD, IRB, ILG and ILD of day, and the
// solar-day working values of sd. Reads day.VP, so the air model runs first.
void HourSun(int16_t monthIdx, float curLat, const MonthlyMeans& means, const SolarTables& tables,
             const EfficacyTables& efficacy, SolarDay& sd, HourlyDay& day);

}  // namespace pluvo
