/*
 * Builds each clipboard text from top to bottom: title, location captions, column heading, one
 * comma-separated line per month or hour, then the legend. The monthly cells are copied as text
 * already formatted for the panel, while the hourly values are formatted here from the numbers, so
 * all 24 hours appear. Both functions only read their arguments and return the text.
 */
#include "tables/clipboard_text.h"

#include <array>

#include "platform/number_format.h"

namespace pluvo {

namespace {

const QString kFiveBlanks = QStringLiteral("     ");
const QString kSevenBlanks = QStringLiteral("       ");

void AddLine(QString& text, const QString& line) {
  text += line;
  text += QLatin1Char('\n');
}

}  // namespace

QString MonthlyText(const MonthlyTable& table, const NameLists& names) {
  QString text;
  text.reserve(2048);
  AddLine(text, QStringLiteral("PLUVO     World Climatic Data  [1961-1990]  Mean Montly Values"));
  AddLine(text, QString());
  AddLine(text, table.LatCaption + kFiveBlanks + table.LonCaption + kFiveBlanks + table.ElevCaption);
  AddLine(text, QString());
  // The fields below follow the order of table.Cells, so this heading must match it; here IRB
  // comes before IRD, unlike in the hourly text.
  AddLine(text, QStringLiteral("Month,Tmin,Tmax,RH,Rain,Wind,RS,IRG,IRB,IRD"));
  // Months count from 1, so element 0 of the name list and of each column is not used.
  for (int m = 1; m <= 12; ++m) {
    QString line = names.MonthName[m].left(3);
    for (const auto& column : table.Cells) line += QLatin1Char(',') + column[m];
    AddLine(text, line);
  }
  AddLine(text, QString());
  const auto& legend = names.MonthlyLegend;
  // Puts nine legend entries on three lines: 0 to 2, 3 to 5 and 6 to 8.
  for (int i = 0; i < 9; i += 3) AddLine(text, legend[i] + kSevenBlanks + legend[i + 1] + kSevenBlanks + legend[i + 2]);
  return text;
}

QString HourlyText(const HourlyTable& captions, int16_t monthIdx, const HourlyDay& day, bool hasData,
                   const NameLists& names) {
  // A month outside 1 to 12 names none rather than reading past the list.
  const QString month = monthIdx >= 1 && monthIdx <= 12 ? names.MonthName[monthIdx] : QString();
  QString text;
  text.reserve(2048);
  AddLine(text, QStringLiteral("PLUVO     World Climatic Data  [1961-1990]  Estimated Mean Hourly Values of ") + month +
                    QStringLiteral(" Typical Day"));
  AddLine(text, QString());
  AddLine(text, captions.LatCaption + kFiveBlanks + captions.LonCaption + kFiveBlanks + captions.ElevCaption);
  AddLine(text, QString());
  AddLine(text, QStringLiteral("Hour,DBT,RH,VP,IRG,IRD,IRB,ILG,ILD"));
  // This order must match both the heading above and kPatterns below, since one index picks the
  // value and its pattern. Pointers avoid copying the arrays, whose elements 1 to 24 hold the
  // hours.
  const std::array<const std::array<float, 26>*, 8> values = {&day.DBT, &day.RH,  &day.VP,  &day.IRG,
                                                              &day.IRD, &day.IRB, &day.ILG, &day.ILD};
  // Vapour pressure with one decimal and illuminances as whole klux: the
  // text's own precision, coarser than the table's.
  static constexpr std::array<const char*, 8> kPatterns = {"0.0", "0.0", "0.0", "0", "0", "0", "0", "0"};
  for (int h = 1; h <= 24; ++h) {
    QString line = FormatNumber(h, "0");
    for (size_t v = 0; v < values.size(); ++v) {
      // The comma is written even without data, so every line keeps nine fields: hour 1 becomes
      // "1,,,,,,,,".
      line += QLatin1Char(',');
      if (hasData) line += FormatNumber((*values[v])[h], kPatterns[v]);
    }
    AddLine(text, line);
  }
  AddLine(text, QString());
  const auto& legend = names.HourlyLegend;
  AddLine(text, legend[0] + kSevenBlanks + legend[1] + kSevenBlanks + legend[2]);
  AddLine(text, legend[3]);
  AddLine(text, legend[4]);
  return text;
}

}  // namespace pluvo
