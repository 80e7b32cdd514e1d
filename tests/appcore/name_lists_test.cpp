// The names, units, chooser items and legend captions.
#include <gtest/gtest.h>

#include "app/core/name_lists.h"

namespace pluvo {
namespace {

// Fills a fresh set of name lists before each test and compares chosen entries, units and sizes
// with literal values. Some wanted texts are built from the units in the same lists, so the test
// of the units has to hold for those comparisons to prove the full text.
class NameListsTest : public ::testing::Test {
 protected:
  void SetUp() override { FillNameLists(n); }
  NameLists n;
};

TEST_F(NameListsTest, UnitsHoldTheDegreeAndSuperscriptAsSingleCharacters) {
  EXPECT_EQ(n.UnitDegC, QString(" [") + QChar(0x00B0) + "C]");
  // Blank, bracket, degree sign, C and bracket make 5; a sign split into two characters would make
  // 6.
  EXPECT_EQ(n.UnitDegC.size(), 5);
  EXPECT_EQ(n.UnitWm2, QString(" [W/m") + QChar(0x00B2) + "]");
  EXPECT_EQ(n.UnitWm2.size(), 7);
}

TEST_F(NameListsTest, ChoosersOfferTheirNamesEachAfterOneBlank) {
  ASSERT_EQ(n.Combo1Items.size(), 9);  // "Elevation" is never offered
  EXPECT_EQ(n.Combo1Items[0], " Minimum Temperature");
  EXPECT_EQ(n.Combo1Items[8], " Diffuse Irradiation");
  EXPECT_EQ(n.VarName[9], "Elevation");
  ASSERT_EQ(n.Combo2Items.size(), 13);
  // "Animation" takes index 0, so a month's number is its index: December is 12.
  EXPECT_EQ(n.Combo2Items[0], " Animation");
  EXPECT_EQ(n.Combo2Items[1], " January");
  EXPECT_EQ(n.Combo2Items[12], " December");
  ASSERT_EQ(n.Combo3Items.size(), 8);
  EXPECT_EQ(n.Combo3Items[0], QString(" Air Temperature [") + QChar(0x00B0) + "C]");
  EXPECT_EQ(n.Combo3Items[3], " Global Irradiance" + n.UnitWm2);
  EXPECT_EQ(n.Combo3Items[7], " Diffuse Illuminance [kLux]");
  for (const QStringList* list : {&n.Combo1Items, &n.Combo2Items, &n.Combo3Items})
    for (const QString& item : *list) {
      // The second condition rejects a doubled blank, which the first alone would let through.
      EXPECT_TRUE(item.startsWith(' ') && !item.startsWith("  ")) << item.toStdString();
      EXPECT_FALSE(item.endsWith(' ')) << item.toStdString();
    }
}

TEST_F(NameListsTest, LegendsCarryTheirUnits) {
  const QString kwh = QString(" [kWh/m") + QChar(0x00B2) + "]";
  EXPECT_EQ(n.MonthlyLegend[0], "Tmin: Minimum Temperature" + n.UnitDegC);
  EXPECT_EQ(n.MonthlyLegend[3], "Rain: Precipitation  [mm]");
  EXPECT_EQ(n.MonthlyLegend[6], "IRG: Global Irradiance" + kwh);
  EXPECT_EQ(n.MonthlyLegend[8], "IRD: Diffuse Irradiance" + kwh);
  EXPECT_EQ(n.HourlyLegend[0], QString("DBT = Air Temperature  [") + QChar(0x00B0) + "C]");
  // QString around the sign gives the literal before it a string to be joined to.
  EXPECT_EQ(n.HourlyLegend[3],
            "IRG, IRD, IRB = Global, Diffuse and Beam Horizontal Irradiance  [W/m" +
                QString(QChar(0x00B2)) + "]");
  EXPECT_EQ(n.HourlyLegend[4], "ILG, ILD = Global and Diffuse Horizontal Illuminance  [kLux]");
}

}  // namespace
}  // namespace pluvo
