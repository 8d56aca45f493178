#pragma once

#include <QImage>

// The 40 x 40 pictures of the small list buttons, 32 bits per pixel with alpha.
QImage PlusPicture();   // a green plus sign: add
QImage DeletePicture(); // a white document with a red circular delete mark: delete selected
