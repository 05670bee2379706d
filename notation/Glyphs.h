#pragma once

// Every music symbol drawn from the Noto Music font, by its Unicode code point.
// The font's em is four staff spaces and its baseline for clefs and time symbols is
// the bottom staff line; the other symbols are placed by their outlines (see GlyphShapes).
namespace notation::glyph {

constexpr char32_t gClef = 0x1D11E;
constexpr char32_t fClef = 0x1D122;

constexpr char32_t noteheadWhole = 0x1D15D;
constexpr char32_t noteheadHalf = 0x1D157;  // void note head
constexpr char32_t noteheadBlack = 0x1D158; // quarter and shorter
constexpr char32_t flag8thUp = 0x1D16E;     // combining flag, one hook
constexpr char32_t flag16thUp = 0x1D16F;    // combining flag, two hooks
constexpr char32_t augmentationDot = 0x1D16D;

constexpr char32_t restWhole = 0x1D13B;
constexpr char32_t restHalf = 0x1D13C;
constexpr char32_t restQuarter = 0x1D13D;
constexpr char32_t rest8th = 0x1D13E;
constexpr char32_t rest16th = 0x1D13F;

constexpr char32_t flat = 0x266D;
constexpr char32_t natural = 0x266E;
constexpr char32_t sharp = 0x266F;

constexpr char32_t commonTime = 0x1D134;

} // namespace notation::glyph
