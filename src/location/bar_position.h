#pragma once
// The coordinate bars have one position per 10' row or column of cells and
// skip position 0: positions 1 and -1 are the cells just east and west of
// (or north and south of) 0 degrees.
#include <cstdint>
#include <optional>

namespace pluvo {

// The position of the cell that holds c (degrees); none for c = 0, and none
// for a c whose position leaves the 16-bit range. A c on a cell boundary goes
// to the side the rounding, half to even, picks: 180 gives 1080, -60 gives -360.
std::optional<int16_t> CoordToBar(float c);

// The centre of the cell at position p (p other than 0; 0 gives 0).
float BarToCoord(int16_t p);

}  // namespace pluvo
