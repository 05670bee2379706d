/*
 * Picks the source of a named sound by searching two folders in order and then the synthesised
 * names; the default SoundSource is the beep.
 */
#include "platform/SoundLookup.h"

#include "platform/SoundSynthesis.h"

#include <QFileInfo>

namespace platform {

SoundSource findSound(const QString& name, const QString& appName, const QString& dataHome,
                      const QString& exeDir) {
    const QString fileName = name + QStringLiteral(".wav");
    for (const QString& folder : {dataHome + QLatin1Char('/') + appName + QStringLiteral("/sounds"),
                                  exeDir + QStringLiteral("/sounds")}) {
        const QFileInfo file(folder + QLatin1Char('/') + fileName);
        // isFile() is false for a missing path and for a folder of that name, so the search moves
        // on.
        if (file.isFile())
            return {SoundSource::Kind::File, file.filePath()};
    }
    if (canSynthesize(name))
        return {SoundSource::Kind::Synthesized, {}};
    return {};
}

} // namespace platform
