/*
 * Registers the program's bundled fonts from its resources. The text fonts are registered once at
 * start, together with substitutions that map the family names the windows ask for onto bundled
 * families. The title, italic and music faces are each added on their first call. A function-local
 * static makes each registration run once, however often it is called.
 */
#include "assets/Fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace fonts {

namespace {
int addFont(const char* resource) {
    return QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
}
} // namespace

void registerTextFonts() {
    // A plain static flag: a second call returns at once, so the fonts are not added and the
    // substitutions not inserted twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    addFont(":/fonts/LiberationSans-Regular.ttf");
    addFont(":/fonts/LiberationSans-Bold.ttf");
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Caladea is added only by registerTitleFont, so until that runs this substitution names a
    // family not yet loaded.
    QFont::insertSubstitution(QStringLiteral("Cambria"), QStringLiteral("Caladea"));
}

void registerTitleFont() {
    // The static initializer runs the adds once; && skips the bold face when the regular one fails
    // and addApplicationFont returns -1.
    static const bool registered =
        addFont(":/fonts/Caladea-Regular.ttf") >= 0 && addFont(":/fonts/Caladea-Bold.ttf") >= 0;
    (void)registered;
}

void registerItalicFonts() {
    static const bool registered = addFont(":/fonts/LiberationSans-Italic.ttf") >= 0 &&
                                   addFont(":/fonts/LiberationSans-BoldItalic.ttf") >= 0;
    (void)registered;
}

const char* musicFamily() {
    // The family name is returned even when loading failed, and Qt then falls back to another
    // font.
    static const bool registered = addFont(":/fonts/NotoMusic-Regular.ttf") >= 0;
    (void)registered;
    return "Noto Music";
}

} // namespace fonts
