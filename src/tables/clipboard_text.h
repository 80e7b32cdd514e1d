#pragma once
// The comma-separated texts that the "Copy" buttons of the monthly and the
// hourly panel put on the clipboard. Every line, the last included, ends in
// a single '\n'; captions are copied as they stand, blanks included.
#include <QString>
#include <cstdint>

#include "app/core/name_lists.h"
#include "location/monthly_table.h"
#include "models/hourly_day.h"
#include "tables/hourly_table.h"

namespace pluvo {

// 21 lines from the captions of the monthly panel.
QString MonthlyText(const MonthlyTable& table, const NameLists& names);

// 33 lines: the 24 hours of `day` (whatever rows the table shows) under the
// location captions of the hourly panel. Without data the hour lines keep
// their hour and leave the eight value fields empty.
QString HourlyText(const HourlyTable& captions, int16_t monthIdx, const HourlyDay& day, bool hasData,
                   const NameLists& names);

}  // namespace pluvo
