#pragma once
// The ten climate data files PVB0.PVB to PVB9.PVB in the data folder, read
// one record at a time through file number 1 (File1), one file open at a
// time, opened and closed by the routine that reads it.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/record_file.h"

namespace pluvo {

struct DataFiles {
  QString DataDir;      // the folder of the data files
  int16_t ReadBuf = 0;  // the record just read
  int32_t RecBase = 0;  // (cell - 1) x 12: the record before the cell's January
  RecordFile File1;
  bool Usable = true;  // false: the start-up check failed; no location has data
};

inline constexpr int kElevationFile = 9;

// "PVB0.PVB" to "PVB9.PVB".
QString DataFileName(int n);
// The path of data file n in dataDir (with or without a trailing "/").
QString DataFilePath(const QString& dataDir, int n);

// Checks that each of the ten files is present and long enough for every
// cell up to highestCell: 12 records per cell in files 0 to 8, one in file 9.
// One line per bad file ("PVB3.PVB: missing", "PVB9.PVB: 1000 bytes, needs
// at least 1133644"); empty when all ten are fine.
QStringList CheckDataFiles(const QString& dataDir, int32_t highestCell);

// The one message that names the data folder and each bad file.
QString DataFilesMessage(const QString& dataDir, const QStringList& problems);

}  // namespace pluvo
