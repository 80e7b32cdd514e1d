#pragma once
// The pixel places of the panels' controls and the centring rule of the
// panels. Placed controls have fixed pixel sizes at any screen scale; the
// monthly and hourly panels keep their stored places, held in twips at 15
// twips per pixel, so they grow or shrink with the scale.
#include <cstdint>

#include "platform/screen_scale.h"

namespace pluvo {

inline constexpr int kPanelWidthPx = 617;
inline constexpr int kPanelHeightPx = 377;
inline constexpr int kStoredTwipsPerPixel = 15;

struct PixelPlace {
  int Left, Top, Width, Height;  // Height < 0: a drop-down list, whose height follows its font
};

// Left and top of a panel, in twips, centred by the program's rule:
// left = (ScrWidth - width) / 2, top = (ScrHeight - height) / 3, computed in
// floating point and kept as single-precision twips.
float CentredLeft(const ScreenScale& s, double panelWidthTwips);
float CentredTop(const ScreenScale& s, double panelHeightTwips);

// Panel size in twips: placed panels are 617 x 377 px times the scale;
// stored panels keep 617 x 377 px at 15 twips per pixel.
double PlacedPanelWidthTwips(const ScreenScale& s);
double PlacedPanelHeightTwips(const ScreenScale& s);
inline constexpr double kStoredPanelWidthTwips = kPanelWidthPx * kStoredTwipsPerPixel;
inline constexpr double kStoredPanelHeightTwips = kPanelHeightPx * kStoredTwipsPerPixel;

// Places of the placed controls, in pixels of their panel.
namespace place {
// Location picker
inline constexpr PixelPlace Picture4{12, 8, 589, 269};
inline constexpr PixelPlace Label3{16, 285, 585, 21};
inline constexpr PixelPlace Label1{40, 314, 161, 19};
inline constexpr PixelPlace Label2{40, 340, 161, 19};
inline constexpr PixelPlace HScroll1{208, 314, 89, 19};
inline constexpr PixelPlace HScroll2{208, 340, 89, 19};
inline constexpr PixelPlace Command1{352, 324, 73, 25};
inline constexpr PixelPlace Command5{432, 324, 73, 25};
inline constexpr PixelPlace Command2{512, 324, 73, 25};
// Zoom panel
inline constexpr PixelPlace Picture9{56, 40, 264, 281};
inline constexpr PixelPlace Label33{336, 88, 249, 20};
inline constexpr PixelPlace Label31{328, 176, 177, 20};
inline constexpr PixelPlace Label32{96, 328, 177, 20};
inline constexpr PixelPlace Command3{422, 256, 137, 33};
inline constexpr PixelPlace Command4{422, 296, 137, 33};
// Monthly map panel
inline constexpr PixelPlace Picture16{12, 8, 589, 306};
inline constexpr PixelPlace Picture12{12, 8, 589, 306};
inline constexpr PixelPlace Label16{12, 324, 161, 17};
inline constexpr PixelPlace Label26{184, 324, 97, 17};
inline constexpr PixelPlace Label25{296, 324, 81, 17};
inline constexpr PixelPlace Combo1{12, 340, 161, -1};
inline constexpr PixelPlace Combo2{184, 340, 97, -1};
inline constexpr PixelPlace HScroll5{296, 342, 33, 17};
inline constexpr PixelPlace Picture19{328, 342, 51, 17};
inline constexpr PixelPlace Command12{418, 336, 57, 25};
inline constexpr PixelPlace Command14{482, 336, 57, 25};
inline constexpr PixelPlace Command13{546, 336, 57, 25};
// Hourly graph panel
inline constexpr PixelPlace Picture20{49, 16, 516, 303};
inline constexpr PixelPlace Combo3{48, 338, 185, -1};
inline constexpr PixelPlace Command10{360, 336, 97, 25};
inline constexpr PixelPlace Command11{464, 336, 97, 25};
}  // namespace place

// Sizes of the hidden holders, in pixels.
inline constexpr int kChartWidthPx = 578, kChartHeightPx = 303;
inline constexpr int kSwatchWidthPx = 51, kSwatchHeightPx = 16;
inline constexpr int kRegionHolderWidthPx = 545, kRegionHolderHeightPx = 427;
inline constexpr int kRegion1HolderWidthPx = 527;

}  // namespace pluvo
