/*
 * Lays the grid's values out by cell number and writes them as binary record files. Each file's
 * records are built in memory by walking the numbered pixels of the maps, going from pixel to grid
 * cell to land cell, and are then written in one go. The numbering must come from the same grid's
 * land flags, or a pixel could lead to a land index of -1.
 */
#include "data_files.h"

#include <fstream>
#include <vector>

#include "errors.h"

namespace pluvo::datagen {

namespace {

// Splitting the bytes by hand fixes the order whatever the machine: -154 is 0xFF66 and is written
// as 66 FF.
void WriteRecords(const std::string& path, const std::vector<int16_t>& records) {
  std::vector<char> bytes(records.size() * 2);
  for (size_t i = 0; i < records.size(); ++i) {
    const auto u = static_cast<uint16_t>(records[i]);
    bytes[2 * i] = static_cast<char>(u & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(u >> 8);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so the test below also sees a late write failure.
  out.close();
  if (!out) throw DataError(path + ": cannot be written");
}

}  // namespace

std::string DataFileName(int file) { return "PVB" + std::to_string(file) + ".PVB"; }

void WriteDataFiles(const std::string& dir, const Numbering& numbering, const ClimateGrid& grid) {
  const size_t highest = static_cast<size_t>(numbering.highest);
  for (int file = 0; file <= kMonthlyVariables; ++file) {
    const bool elevation = file == kMonthlyVariables;
    // Starting from zero covers the numbers skipped between maps and number 1.
    std::vector<int16_t> records(elevation ? highest : highest * kMonths, 0);
    for (const NumberedMap& map : numbering.maps) {
      for (int y = 0; y < map.area.height; ++y) {
        for (int x = 0; x < map.area.width; ++x) {
          const int32_t c = map.numbers[static_cast<size_t>(y) * map.area.width + x];
          if (c == 0) continue;
          const size_t g =
              static_cast<size_t>(map.area.northRow + y) * grid.cols + map.area.westCol + x;
          const auto land = static_cast<size_t>(grid.landIndex[g]);
          if (elevation) {
            records[static_cast<size_t>(c) - 1] = grid.elevation[land];
            continue;
          }
          // Records count from 1: cell 2, month 1 is record 13, at index 12.
          for (int m = 1; m <= kMonths; ++m)
            records[static_cast<size_t>(MonthlyRecord(c, m)) - 1] =
                grid.monthly[file][land * kMonths + m - 1];
        }
      }
    }
    WriteRecords(dir + "/" + DataFileName(file), records);
  }
}

}  // namespace pluvo::datagen
