#pragma once
// The selected location, its working copy, the no-data flag of the last
// lookup and the elevation of the last cell found with data.
#include <cstdint>

namespace pluvo {

struct Location {
  float SelLat = 0, SelLon = 0;  // always the centre of a 10' cell: k/6 + 1/12 degrees
  float CurLat = 0, CurLon = 0;  // working copy
  int16_t NoData = 0;            // 1 when the last lookup found no cell with data
  int16_t Elev = 0;              // metres, of the last cell found with data
};

// The location selected at start-up: 22°05' S, 47°55' W.
inline constexpr float kDefaultLat = -22.083333f;
inline constexpr float kDefaultLon = -47.916666f;

}  // namespace pluvo
