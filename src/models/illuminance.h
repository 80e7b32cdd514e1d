#pragma once
// Hourly global and diffuse horizontal illuminance from the hourly irradiance,
// by the luminous efficacy of Perez et al. (1990).
#include <cstdint>

#include "models/efficacy_tables.h"
#include "models/hourly_day.h"
#include "models/solar_tables.h"

namespace pluvo {

// Sky-clearness bin, 1 to 8, of epsilon (dimensionless). epsilon is rounded to
// single precision first; a value equal to a bound belongs to the lower bin.
int16_t ClearnessBin(double epsilon, const EfficacyTables& efficacy);

// Atmospheric precipitable water from the surface dew point. Perez et al.
// (1990), after Wright, Perez and Michalsky (1989).
//   dewPoint: °C.  returns: cm.
double PrecipitableWater(double dewPoint);

// ILG and ILD of every hour of the daylight list of sd, from IRG, IRD and VP of
// day and the list's solar altitudes; hours outside the list are left as they are.
// Also records the hour's sky clearness and bin in sd.
void HourIlluminance(const SolarTables& tables, const EfficacyTables& efficacy, SolarDay& sd,
                     HourlyDay& day);

}  // namespace pluvo
