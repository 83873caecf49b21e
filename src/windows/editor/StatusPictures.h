#pragma once
// The pictures of the live status frame's 868 MHz grids, drawn here.
#include <QImage>

#include <array>

namespace statuspictures {

// 22 x 22: 0 input idle, 1 input active ("C1".."C3"); 2 tamper or supervision
// idle, 3 in alarm ("T", "S"). The input pictures are drawn 2 left and 3 up of
// their cell, so their content sits off the picture's corner.
std::array<QImage, 4> StatePictures();
// 64 x 32: 0 battery, 1 signal; drawn 7 above a 16-high header cell, so the symbol
// sits in rows 7..22.
std::array<QImage, 2> LevelPictures();

} // namespace statuspictures
