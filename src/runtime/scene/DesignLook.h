#pragma once

#include "MenuModel.h"
#include "design/DesignFonts.h"
#include "design/DesignSettings.h"

namespace rnv {

// The runtime's look of a design's settings: fonts that name no face fall
// back to Arial, sizes stay within what a window can draw.
MenuLook lookOf(const qv::DesignSettings& settings);

// The contrast of two colours as screen readability is measured: 1 (none)
// to 21 (black on white).
double contrastRatio(qv::ColourValue a, qv::ColourValue b);

// The mean colour of an uncompressed 24- or 32-bit BMP file; nothing for
// any other file.
std::optional<qv::ColourValue> bmpMeanColour(const std::filesystem::path& file);

// The caption of a disabled button: no effect, and a colour between the
// caption's and the button's fill (its gradient's middle, or the window's
// backdrop for transparent buttons, the button picture's mean colour for
// picture buttons), moved away from the fill until it keeps
// kDisabledContrast. It reads plainly as disabled and stays readable on a
// dark fill as on a light one.
inline constexpr double kDisabledContrast = 3.0;
// What a box heading in another box's colour must keep on its box.
inline constexpr double kHeadingContrast = 4.5;
TextLook disabledButtonText(const MenuLook& look);

// The heading of box 0 (categories), 1 (items) or 2 (details). The three
// look alike: the categories box's face, 11 point bold, in its text colour,
// or in the box's own where that one would not keep kHeadingContrast on it.
TextLook boxHeadingFont(const MenuLook& look, std::size_t box);

}  // namespace rnv
