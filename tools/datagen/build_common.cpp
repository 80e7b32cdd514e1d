/*
 * Derives a cell's global, beam and diffuse irradiation from its sunshine and provides a range
 * check that throws on bad input. The solar geometry depends on row and month alone, so it is
 * tabulated on first use and then shared by the cells. StoreIrradiation reads the sunshine back
 * from the grid, so kRS must be stored for all twelve months before it is called.
 */
#include <cmath>
#include <numbers>

#include "builds.h"
#include "errors.h"
#include "irradiation.h"

namespace pluvo::datagen {

namespace {

// Each row's monthly extraterrestrial irradiation and the sunset hour angle
// of each month's middle day, computed once.
struct RowSolar {
  double et[kMonths];
  double sunsetDeg[kMonths];
};

const std::vector<RowSolar>& SolarRows() {
  // A local static is initialised once even if several threads arrive together; afterwards it is
  // only read, so no lock is needed.
  static const std::vector<RowSolar> rows = [] {
    std::vector<RowSolar> out(kGridRows);
    for (int r = 0; r < kGridRows; ++r) {
      const double lat = RowLat(r);
      for (int m = 1; m <= kMonths; ++m) {
        out[r].et[m - 1] = MonthlyExtraterrestrial(lat, m);
        out[r].sunsetDeg[m - 1] =
            SunsetHourAngle(lat * std::numbers::pi / 180.0, Declination(MiddleDayOfMonth(m))) *
            180.0 / std::numbers::pi;
      }
    }
    return out;
  }();
  return rows;
}

}  // namespace

void StoreIrradiation(ClimateGrid& grid, int64_t cell) {
  const int row = grid.cells[cell] / grid.cols;
  const RowSolar& solar = SolarRows()[row];
  for (int m = 0; m < kMonths; ++m) {
    const size_t i = static_cast<size_t>(cell) * kMonths + m;
    // A stored 455 means 45.5 % and gives 0.455.
    const double rs = grid.monthly[kRS][i] / 1000.0;  // tenths of % to a fraction
    const MonthlyIrradiation irr = SplitIrradiation(solar.et[m], solar.sunsetDeg[m], rs);
    grid.monthly[kIRG][i] = ToTenths(irr.global, VariableName(kIRG));
    grid.monthly[kIRB][i] = ToTenths(irr.beam, VariableName(kIRB));
    grid.monthly[kIRD][i] = ToTenths(irr.diffuse, VariableName(kIRD));
  }
}

void CheckRange(double value, double low, double high, const std::string& file,
                const std::string& what) {
  // Written as a negation so that NaN, which fails both comparisons, is rejected too.
  if (!(value >= low && value <= high))
    throw DataError(file + ": " + what + " " + std::to_string(value) + " is outside the range " +
                    std::to_string(low) + " to " + std::to_string(high) +
                    " (wrong units or a damaged file?)");
}

}  // namespace pluvo::datagen
