// Perceptual colour difference for the picture conversion: colours in CIE Lab
// (sRGB, D65) and the CIEDE2000 difference between two of them.
#pragma once

#include "model/colors.h"

namespace picoran {

struct LabColor {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// An sRGB colour given by channels 0..255 (not rounded) in CIE Lab.
LabColor ToLab(double red, double green, double blue);
inline LabColor ToLab(Rgb color) { return ToLab(color.red, color.green, color.blue); }

// The CIEDE2000 colour difference (kL = kC = kH = 1).
double Ciede2000(const LabColor& first, const LabColor& second);

}  // namespace picoran
