// The help boxes' titles and texts, byte for byte, with their last line feed
// or its absence.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/core/help_texts.h"

namespace pluvo {
namespace {

// Compares the titles and texts of the help boxes with full copies written out here, so that a
// changed letter, blank or line feed fails a test. The three texts open with the same heading
// line, kept once in this constant. It ends its own line, so the line feeds that directly follow
// it in each expected text make blank lines. A deliberate change of wording has to be made here as
// well.
const char* const kHead = "PLUVO 1.0     World Climatic Data    [1961-1990]\n";

TEST(HelpTexts, TitlesBeginWithTwoBlanks) {
  EXPECT_EQ(AboutTitle(), "  About");
  EXPECT_EQ(CalculationsTitle(), "  Calculations");
  EXPECT_EQ(ReferencesTitle(), "  References");
}

TEST(HelpTexts, AboutTextByteForByte) {
  // The blanks after "vapor" belong to the expected text; without them the comparison fails.
  const QString expected = QString(kHead) +
      "\n\n"
      "Free software based on a 10' Latitude/Longitude grid of mean\n"
      "monthly surface climate over global land areas, interpolated\n"
      "by UEA-CRU (2002), from a data set of station means for the\n"
      "period centred on 1961 to 1990.\n"
      "\n"
      "Furthermore, this software calculates monthly values of solar\n"
      "irradiances and hourly values of temperatures, humidities, vapor   \n"
      "pressures, horizontal irradiances and illuminances.\n";
  EXPECT_EQ(AboutText(), expected);
  // One line feed from the heading, two for the blank lines and eight from the body give 11.
  EXPECT_EQ(AboutText().count('\n'), 11);
}

TEST(HelpTexts, CalculationsTextByteForByte) {
  // The superscript is added by its code, 0x00B2, so it does not depend on how this source is
  // encoded. The pieces are joined from left to right, which works because the chain starts with a
  // QString.
  const QString expected = QString(kHead) +
      "\n"
      "UEA-CRU Data:\n"
      "Elev = Elevation\n"
      "Tmin = Minimum Air Temperature\n"
      "Tmax = Maximun Air Temperature\n"
      "RH = Relative Humidity\n"
      "Rain = Precipitation\n"
      "Wind = Wind Speed\n"
      "RS = Relative Sunshine [% of daylength]\n"
      "\n"
      "Estimated Monthly Data:\n"
      "ET = Extraterestrial Irradiation [Model: Muneer, 1997]\n"
      "KT = Clearness Index = 0.145+ (0.845.RS) - (0.28.RS" + QChar(0x00B2) + ")\n"
      "        [Model: Akinoglu and Ecevit, 1993]\n"
      "IRG = Global Irradiance [IRG = KT x ET]\n"
      "IRD = Diffuse Irradiance [Model: Gueymard, apud Muneer, 1997]\n"
      "IRB = Beam Irradiance [IRB = IRG-IRD]\n"
      "\n"
      "Estimated Hourly Data:\n"
      "DBT = Dry Bulb Temperature [Model: Osmark, 2006]\n"
      "RH = Relative Humidity [Model: Osmark, 2006a. Not published]\n"
      "VP = Vapor Pressure [Model: Osmark, 2006a. Not published]\n"
      "IRG = Global Irradiance [Model: Muneer, 1997]\n"
      "IRB = Beam Irradiance [Model: Muneer, 1997]\n"
      "IRD = Diffuse Irradiance [Model: Muneer, 1997]\n"
      "ILG = Global Illuminance [Model: Muneer, 1997]\n"
      "ILD = Diffuse Illuminance [Model: Muneer, 1997]\n";
  EXPECT_EQ(CalculationsText(), expected);
  EXPECT_EQ(CalculationsText().count('\n'), 28);
}

TEST(HelpTexts, SuperscriptTwoIsOneCharacterAtTheEndOfLine14) {
  const QStringList lines = CalculationsText().split('\n');
  EXPECT_TRUE(lines[13].endsWith(QString("RS") + QChar(0x00B2) + ")"));
}

TEST(HelpTexts, ReferencesTextHasNoFinalLineFeed) {
  const QString expected = QString(kHead) +
      "\n"
      "AKINOGLU, B. G; ECEVIT, A. [1993]. Comparison and Discussion of Eight Sunshine-\n"
      "      based Correlations of Global Radiation. Turkish Journal of Physics, 17, 269-284.\n"
      "\n"
      "MUNEER, T. [1997] Solar Radiation and Daylight Models for the Energy Efficient\n"
      "      Design of Buidings. Architectural Press. Oxford.\n"
      "\n"
      "UEA-CRU [2002]. A High-Resolution Data Set\n"
      "      of Surface Climate Over Global Land Areas. Climate Research 21. (May) 1-25.\n"
      "\n"
      "NREL [1995]. 30-Year Averages of Monthly Solar Radiation and Illuminance (1961-1990).";
  // The expected text stops at the full stop, so a line feed added at the end fails here.
  EXPECT_EQ(ReferencesText(), expected);
}

}  // namespace
}  // namespace pluvo
