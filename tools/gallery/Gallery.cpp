/*
 * Gathers the review sheets from several sources, checks each sheet name as it arrives, and writes
 * every sheet as a PNG and a text file. Add records naming problems instead of refusing the sheet.
 * Write must therefore follow every add, and any recorded problem stops it before the folder is
 * touched.
 */
#include "Gallery.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

void Gallery::add(const QList<Sample>& samples) {
    // A name must start with a lower-case letter or digit and go on with those or hyphens:
    // "staff-chart" passes, "Staff" and "-x" do not.
    static const QRegularExpression fileName(QStringLiteral("^[a-z0-9][a-z0-9-]*$"));
    for (const Sample& s : samples) {
        if (!fileName.match(s.name).hasMatch())
            problems_ << QStringLiteral("sheet name \"%1\" is not lower-case letters, digits and "
                                        "hyphens")
                             .arg(s.name);
        // Each earlier sheet of the same name adds one message, so three sheets named alike give
        // three messages.
        for (const Sample& known : samples_)
            if (known.name == s.name)
                problems_ << QStringLiteral("two sheets are named %1").arg(s.name);
        samples_.append(s);
    }
}

QStringList Gallery::write(const QDir& folder) const {
    // Naming problems from add end the write here, before any folder or file is made.
    QStringList problems = problems_;
    if (!problems.isEmpty())
        return problems;
    if (!folder.mkpath(QStringLiteral(".")))
        return {QStringLiteral("cannot create %1").arg(folder.path())};
    for (const Sample& s : samples_) {
        const QString png = folder.filePath(s.name + QStringLiteral(".png"));
        // A failed PNG does not skip the text file; every failure is collected and writing goes on
        // with the next sheet.
        if (!s.sheet.render().save(png))
            problems << QStringLiteral("cannot write %1").arg(png);
        QFile txt(folder.filePath(s.name + QStringLiteral(".txt")));
        if (!txt.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            txt.write(s.sheet.text().toUtf8()) < 0 || !txt.flush())
            problems << QStringLiteral("cannot write %1").arg(txt.fileName());
    }
    return problems;
}
