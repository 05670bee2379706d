#pragma once

#include <QTemporaryDir>

// Makes the gallery see only the fonts of the program's resources, with fixed rendering
// options, so that text is measured and drawn the same on every machine whatever fonts and
// font settings it has. Call before the application object is made; keep the object alive
// while the program runs (it owns the font configuration file).
class BundledFonts {
public:
    BundledFonts();
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Registers every face of the resources (text, title and music), as the program has them
// once its windows are up. Call after the application object is made.
void registerBundledFonts();
