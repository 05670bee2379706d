#include "BundledFonts.h"

#include "assets/Fonts.h"

#include <QFile>

namespace {

// No font folders: only the faces added from the resources exist. Hinting and smoothing are
// those of a stock Debian desktop.
const char config[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
</fontconfig>
)";

} // namespace

BundledFonts::BundledFonts() {
    if (!dir_.isValid())
        return;
    QFile file(dir_.filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config) < 0 || !file.flush())
        return;
    ok_ = qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

void registerBundledFonts() {
    fonts::registerTextFonts();
    fonts::registerTitleFont();
    fonts::musicFamily();
}
