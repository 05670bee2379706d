#pragma once

// Line widths and distances of engraved music, in staff units.
namespace notation::engraving {

constexpr double staffLine = 0.13;
constexpr double stem = 0.12;
constexpr double stemLength = 3.5;
constexpr double ledgerLine = 0.16;
constexpr double ledgerOverhang = 0.35;
constexpr double thinBar = 0.16;
constexpr double thickBar = 0.5;
constexpr double barSeparation = 0.4;
constexpr double beam = 0.5;
constexpr double beamSpacing = 0.75; // from one beam to the next
constexpr double sharpScale = 0.85;  // the font's sharp is drawn a little smaller
constexpr double accidentalGap = 0.2;
constexpr double dotGap = 0.35;

} // namespace notation::engraving
