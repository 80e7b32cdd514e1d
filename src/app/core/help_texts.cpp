/*
 * Supplies the wording of the three help boxes as ready strings. Each text function lists its
 * lines, headed by the same program line, and hands them to Join, which makes one string with line
 * feeds and, for two of the three texts, one more at the end. Nothing is stored between calls, so
 * the functions can be called in any order.
 */
#include "app/core/help_texts.h"

#include <QStringList>

namespace pluvo {

namespace {

const char* const kHeadLine = "PLUVO 1.0     World Climatic Data    [1961-1990]";

// Lines joined by line feeds; with a final line feed when asked.
QString Join(const QStringList& lines, bool finalLineFeed) {
  // An empty entry gives a blank line: "a", "", "b" becomes a, an empty line, then b.
  QString text = lines.join(QChar('\n'));
  // join puts line feeds only between entries, so the closing one has to be added here.
  if (finalLineFeed) text += QChar('\n');
  return text;
}

}  // namespace

QString AboutTitle() { return QStringLiteral("  About"); }
QString CalculationsTitle() { return QStringLiteral("  Calculations"); }
QString ReferencesTitle() { return QStringLiteral("  References"); }

QString AboutText() {
  // The line breaks are part of the wording: a longer entry makes a longer line, as Join does no
  // wrapping.
  return Join({kHeadLine, "", "",
               "Free software based on a 10' Latitude/Longitude grid of mean",
               "monthly surface climate over global land areas, interpolated",
               "by UEA-CRU (2002), from a data set of station means for the",
               "period centred on 1961 to 1990.", "",
               "Furthermore, this software calculates monthly values of solar",
               "irradiances and hourly values of temperatures, humidities, vapor   ",
               "pressures, horizontal irradiances and illuminances."},
              true);
}

QString CalculationsText() {
  // The superscript two goes in by its code point, U+00B2, so the source stays plain ASCII and the
  // result doesn't depend on the encoding the file is read in.
  return Join({kHeadLine, "", "UEA-CRU Data:", "Elev = Elevation",
               "Tmin = Minimum Air Temperature", "Tmax = Maximun Air Temperature",
               "RH = Relative Humidity", "Rain = Precipitation", "Wind = Wind Speed",
               "RS = Relative Sunshine [% of daylength]", "", "Estimated Monthly Data:",
               "ET = Extraterestrial Irradiation [Model: Muneer, 1997]",
               QStringLiteral("KT = Clearness Index = 0.145+ (0.845.RS) - (0.28.RS") +
                   QChar(0x00B2) + QStringLiteral(")"),
               "        [Model: Akinoglu and Ecevit, 1993]",
               "IRG = Global Irradiance [IRG = KT x ET]",
               "IRD = Diffuse Irradiance [Model: Gueymard, apud Muneer, 1997]",
               "IRB = Beam Irradiance [IRB = IRG-IRD]", "", "Estimated Hourly Data:",
               "DBT = Dry Bulb Temperature [Model: Osmark, 2006]",
               "RH = Relative Humidity [Model: Osmark, 2006a. Not published]",
               "VP = Vapor Pressure [Model: Osmark, 2006a. Not published]",
               "IRG = Global Irradiance [Model: Muneer, 1997]",
               "IRB = Beam Irradiance [Model: Muneer, 1997]",
               "IRD = Diffuse Irradiance [Model: Muneer, 1997]",
               "ILG = Global Illuminance [Model: Muneer, 1997]",
               "ILD = Diffuse Illuminance [Model: Muneer, 1997]"},
              true);
}

QString ReferencesText() {
  // Six leading spaces mark a line that carries on the entry above; the last line ends without a
  // line feed.
  return Join(
      {kHeadLine, "",
       "AKINOGLU, B. G; ECEVIT, A. [1993]. Comparison and Discussion of Eight Sunshine-",
       "      based Correlations of Global Radiation. Turkish Journal of Physics, 17, 269-284.",
       "", "MUNEER, T. [1997] Solar Radiation and Daylight Models for the Energy Efficient",
       "      Design of Buidings. Architectural Press. Oxford.", "",
       "UEA-CRU [2002]. A High-Resolution Data Set",
       "      of Surface Climate Over Global Land Areas. Climate Research 21. (May) 1-25.", "",
       "NREL [1995]. 30-Year Averages of Monthly Solar Radiation and Illuminance (1961-1990)."},
      false);
}

}  // namespace pluvo
