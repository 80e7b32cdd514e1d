/*
 * Builds the inputs of the map drawing, partly in memory and partly in a temporary folder, and
 * offers pixel checks for the result. The MapTest constructor writes zero-filled data files and
 * puts the strip pictures on canvases; a test then numbers land cells, adds records and draws. The
 * colour tables serve twice: StripPicture paints them into the strips handed to the drawing, and
 * StripColour tells a test which colour to expect. Fixture errors throw, so they are not mistaken
 * for drawing errors.
 */
#include "map/map_fixtures.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <stdexcept>

namespace pluvo::test {

namespace {

// Both ends are inclusive, and the lists below leave no gap between columns 1 and 311.
struct ClassRange {
  int First, Last;
  ColorValue Colour;
};

// Ten classes of 31 columns, except that the last takes 32 to reach column 311. The list is a
// local static, so the returned reference stays valid between calls.
const std::vector<ClassRange>& Strip1Classes() {
  static const std::vector<ClassRange> c{
      {1, 31, Rgb(255, 255, 214)},    {32, 62, Rgb(255, 241, 193)},
      {63, 93, Rgb(237, 227, 172)},   {94, 124, Rgb(219, 213, 151)},
      {125, 155, Rgb(201, 199, 130)}, {156, 186, Rgb(183, 185, 109)},
      {187, 217, Rgb(165, 171, 88)},  {218, 248, Rgb(147, 157, 67)},
      {249, 279, Rgb(129, 143, 46)},  {280, 311, Rgb(111, 129, 25)}};
  return c;
}

const std::vector<ClassRange>& Strip2Classes() {
  static const std::vector<ClassRange> c = [] {
    const int rgb[52][3] = {
        {16, 0, 90},    {16, 93, 140},   {57, 121, 156},  {82, 166, 173},  {74, 190, 181},
        {82, 211, 189}, {123, 231, 206}, {115, 219, 189}, {99, 199, 165},  {74, 178, 140},
        {33, 162, 107}, {66, 150, 107},  {66, 125, 90},   {57, 109, 74},   {24, 89, 49},
        {0, 69, 0},     {0, 77, 0},      {0, 97, 0},      {74, 109, 49},   {90, 117, 49},
        {107, 130, 57}, {107, 142, 41},  {140, 166, 49},  {148, 178, 24},  {173, 199, 16},
        {198, 211, 107}, {222, 231, 132}, {247, 243, 140}, {255, 243, 173}, {255, 227, 156},
        {247, 203, 132}, {239, 186, 115}, {255, 111, 101}, {239, 178, 107}, {222, 158, 82},
        {206, 134, 57}, {181, 113, 49},  {165, 101, 49},  {123, 81, 49},   {99, 65, 41},
        {74, 44, 16},   {91, 64, 38},    {108, 84, 60},   {125, 104, 82},  {142, 124, 104},
        {159, 144, 126}, {176, 164, 148}, {193, 184, 170}, {210, 204, 192}, {227, 224, 214},
        {244, 244, 236}, {255, 255, 255}};
    std::vector<ClassRange> v;
    for (int k = 0; k < 52; ++k) {
      // Classes are six columns wide, but column 0 is border, so the first has only 1 to 5. Class
      // k = 1 covers 6 to 11 and k = 51 covers 306 to 311.
      const int first = k == 0 ? 1 : 6 * k;
      v.push_back({first, 6 * k + 5, Rgb(rgb[k][0], rgb[k][1], rgb[k][2])});
    }
    return v;
  }();
  return c;
}

// Straight line from v0 at column c0 to v1 at c1, rounded and not clamped; c0 and c1 must differ.
// Ramp(32, 1, 64, 1, 255) is 1 + 254 x 31 / 63 = 125.98, so 126.
int Ramp(int c, int c0, int c1, int v0, int v1) {
  return static_cast<int>(std::lround(v0 + (v1 - v0) * double(c - c0) / (c1 - c0)));
}

// The five segments of the hue sweep.
ColorValue Strip3Colour(int c) {
  if (c <= 64) return Rgb(0, Ramp(c, 1, 64, 1, 255), 255);
  if (c <= 126) return Rgb(0, 255, Ramp(c, 64, 126, 255, 0));
  if (c <= 188) return Rgb(Ramp(c, 127, 188, 0, 254), 255, 0);
  if (c <= 249) return Rgb(255, Ramp(c, 189, 249, 249, 0), 0);
  return Rgb(255, 0, Ramp(c, 250, 311, 0, 252));
}

ColorValue FromClasses(const std::vector<ClassRange>& classes, int c) {
  for (const ClassRange& r : classes)
    if (c >= r.First && c <= r.Last) return r.Colour;
  // Columns outside the classes, such as 0 or 312, come out black like the strip's border.
  return Rgb(0, 0, 0);
}

}  // namespace

ColorValue StripColour(int n, int c) {
  if (n == 1) return FromClasses(Strip1Classes(), c);
  if (n == 2) return FromClasses(Strip2Classes(), c);
  return Strip3Colour(c);
}

QImage StripPicture(int n) {
  // 311 colour columns plus one border pixel on either side, so x in the picture equals the scale
  // column. The loops leave rows 0 and 13 and columns 0 and 312 black.
  QImage img(313, 14, QImage::Format_RGB32);
  img.fill(Qt::black);
  for (int y = 1; y <= 12; ++y)
    for (int x = 1; x <= 311; ++x) img.setPixel(x, y, ToQRgb(StripColour(n, x)));
  return img;
}

QImage BasePicture() {
  QImage img(579, 304, QImage::Format_RGB32);
  // The pattern repeats every 256 pixels. The fixed blue of 160 keeps it different from black,
  // white and the sea colour, so none of these can be mistaken for the background.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 160));
  return img;
}

RegionMaps EmptyMaps() {
  RegionMaps maps;
  // Six index-map pixels per degree, expressed in twips; SetCell uses the same 6 when it works out
  // a pixel.
  maps.IdxScaleX = 6.0f * kTpp;
  maps.IdxScaleY = 6.0f * kTpp;
  for (int k = 1; k <= 7; ++k) {
    RegionMap& m = maps.Map[k];
    m.Width = RegionMapWidth(k);
    m.Height = RegionMapHeight(k);
    m.West = RegionWest(k);
    m.North = RegionNorth(k);
    m.Cells.assign(static_cast<size_t>(m.Width) * static_cast<size_t>(m.Height), 0);
  }
  maps.Loaded = true;
  return maps;
}

void SetCell(RegionMaps& maps, float lon, float lat, int32_t cell) {
  // The region whose north-west corner is the last one west and north of
  // the location, and the nearest pixel in it.
  int k = 0;
  // A later match replaces an earlier one, so the highest numbered region wins. The margin of 1/12
  // degree is half an index pixel, which still rounds onto the region's first column or row.
  for (int r = 1; r <= 7; ++r)
    if (lon >= RegionWest(r) - 1.0 / 12 && lat <= RegionNorth(r) + 1.0 / 12) k = r;
  if (k == 0) throw std::invalid_argument("no region holds the sample");
  RegionMap& m = maps.Map[k];
  // A sample 10.25 degrees east of the corner gives 61.5, rounded to column 62. Rows count
  // downwards from the north edge.
  const long x = std::lround(6.0 * (double{lon} - m.West));
  const long y = std::lround(6.0 * (m.North - double{lat}));
  if (x < 0 || y < 0 || x >= m.Width || y >= m.Height)
    throw std::invalid_argument("the sample lies off its region's map");
  m.Cells[static_cast<size_t>(y * m.Width + x)] = cell;
  // Asks the real lookup to confirm the pixel, so a disagreement between the two calculations
  // shows up here and not as a missing land sample in a drawing test.
  if (CellLookup(maps, lon, lat) != cell)
    throw std::logic_error("the lookup does not find the cell the fixture set");
  maps.HighestCell = std::max(maps.HighestCell, cell);
}

void WriteMonthlyFile(const QString& dir, int n, const std::vector<Record>& records,
                      int32_t cells) {
  std::vector<int16_t> values(static_cast<size_t>(cells) * 12, 0);
  for (const Record& r : records) {
    // Cells and months count from 1, with twelve values per cell: cell 3, month 2 is value 25.
    // Records past the end are dropped, which lets a short file be written from the full list, and
    // a later record for the same place replaces the earlier.
    const size_t i = static_cast<size_t>((r.Cell - 1) * 12 + r.Month - 1);
    if (i < values.size()) values[i] = r.Value;
  }
  QByteArray bytes;
  for (int16_t v : values) {
    // Low byte first, whatever the machine's own order: -551 is FDD9 in hexadecimal and is written
    // as D9, FD.
    bytes.append(static_cast<char>(v & 0xFF));
    bytes.append(static_cast<char>((v >> 8) & 0xFF));
  }
  QFile f(DataFilePath(dir, n));
  // Opening for writing alone empties an existing file, so a rewrite with fewer cells really
  // shortens it.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + f.fileName().toStdString());
}

NameLists Names() {
  NameLists n;
  // Entry 0 is not a month, so January to December sit at indexes 1 to 12.
  n.MonthName = {"Animation", "January", "February", "March",     "April",   "May",     "June",
                 "July",      "August",  "September", "October", "November", "December"};
  n.UnitDegC = QStringLiteral(" [") + QChar(0x00B0) + QStringLiteral("C]");
  n.UnitWm2 = QStringLiteral(" [W/m") + QChar(0x00B2) + QStringLiteral("]");
  return n;
}

MapGeometry Geometry() {
  MapGeometry g;
  ScreenScale scale;
  scale.TwipsPerPixelX = kTpp;
  scale.TwipsPerPixelY = kTpp;
  StoreMapGeometry(g, scale);
  g.SeaColor = kSea;
  return g;
}

QRect InkBox(const QImage& img, const QRect& area, ColorValue ink) {
  // Starts as a null rectangle, which uniting ignores; it is returned as such, and counts as
  // empty, when no pixel has the ink colour.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (FromQRgb(img.pixel(x, y)) == ink) box |= QRect(x, y, 1, 1);
  return box;
}

bool SameArea(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

MapTest::MapTest() {
  if (!dir.isValid()) throw std::runtime_error("no temporary folder");
  files.DataDir = dir.path();
  for (int n = 1; n <= 3; ++n) {
    // As the window holds them: drawn once, read only.
    stripCanvas[n] = std::make_unique<Canvas>(313, 14, kTpp, kTpp);
    stripCanvas[n]->SetAutoRedraw(false);
    stripCanvas[n]->SetBackground(StripPicture(n));
    // stripCanvas owns the canvas and strips only points to it, so a test may set a strip to null
    // without losing anything. Entry 0 stays null.
    strips[n] = stripCanvas[n].get();
  }
  for (int n = 0; n <= 8; ++n) WriteMonthlyFile(dir.path(), n, {});
}

void MapTest::Put(int n, int32_t cell, int month, int16_t value) {
  // Keeps the earlier records, since the whole file is written anew each time, at its full length
  // of kCells cells.
  written[n].push_back({cell, month, value});
  WriteMonthlyFile(dir.path(), n, written[n]);
}

std::unique_ptr<Canvas> MapTest::MapCanvas() {
  // Each call gives a new canvas, so tests can also use one as the untouched picture to compare
  // with.
  auto c = std::make_unique<Canvas>(587, 304, kTpp, kTpp, Rgb(240, 240, 240));
  c->SetBackground(BasePicture());
  return c;
}

}  // namespace pluvo::test
