/*
 * Checks the Windows-style results paths the settings hold and maps them onto files of this
 * computer. resultsPathProblem() splits a path into its drive or share prefix and its names, then
 * judges each name. resolveResultsPath() resolves any refused path as the default path, then puts
 * a drive path into a folder per drive letter under the given drives folder. Both use
 * insideDrive(), so a drive path that passes the check always yields a file name below its drive.
 */
#include "platform/ResultsPath.h"

#include <QDir>
#include <QRegularExpression>

namespace platform {

namespace {

// Resolved as a drive path, this becomes <drives>/C/Program Files/ms.txt, inside the folder that
// defaultResultsFolder() returns.
const QString defaultPath = QStringLiteral("C:\\Program Files\\ms.txt");

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Only an ASCII letter followed by a colon counts, so "1:x" or ":x" is treated as a relative path.
bool isDrivePath(const QString& path) {
    return path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == QLatin1Char(':');
}

// The names of a path below its drive or share, without empty ones.
QStringList namesOf(const QString& rest) {
    // Both separators count, so "C:/a\b" gives "a" and "b"; doubled separators produce no empty
    // names.
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return rest.split(separators, Qt::SkipEmptyParts);
}

// A path below a drive's root: ".." removes the name before it and stops at
// the root; "." is dropped.
QString insideDrive(const QString& rest) {
    // Example: "\a\..\..\b.txt" keeps a, removes it at the first "..", ignores the second ".." on
    // the empty list, and keeps b.txt, giving "b.txt".
    QStringList kept;
    for (const QString& name : namesOf(rest)) {
        if (name == QLatin1String(".."))
            kept.isEmpty() ? void() : kept.removeLast();
        else if (name != QLatin1String("."))
            kept.append(name);
    }
    return kept.join(QLatin1Char('/'));
}

QString nameProblem(const QString& name) {
    static const QRegularExpression refused(QStringLiteral("[<>:\"|?*]"));
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // Dot names are not refused here because insideDrive() handles them.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    if (refused.match(name).hasMatch())
        return QStringLiteral("в имени «%1» есть знак, недопустимый в именах файлов "
                              "(< > : \" | ? *)")
            .arg(name);
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return QStringLiteral("имя «%1» не может кончаться точкой или пробелом").arg(name);
    // The optional extension makes "nul.txt" refused too; "COM0" and "CONSOLE" pass.
    if (reserved.match(name).hasMatch())
        return QStringLiteral("имя «%1» зарезервировано системой").arg(name);
    return {};
}

} // namespace

QString resultsPathProblem(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("адрес пуст");
    for (QChar c : path)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("в адресе есть управляющий символ");
    QString rest;
    // Only the leading "\\" is cut from a network path; smbAddress() later splits its host, share
    // and file.
    if (path.startsWith(QLatin1String("\\\\")))
        rest = path.mid(2);
    else if (isDrivePath(path))
        rest = path.mid(2);
    else if (path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/')))
        rest = path;
    else
        return QStringLiteral("адрес должен быть полным: с буквой диска, например "
                              "C:\\Comand\\sdf.txt");
    // POSIX paths skip the Windows name rules and get only the file-name check below.
    if (!path.startsWith(QLatin1Char('/')))
        for (const QString& name : namesOf(rest))
            if (const QString problem = nameProblem(name); !problem.isEmpty())
                return problem;
    // "C:\", "C:\a\.." and "/" leave no name below the root; network paths are not checked for
    // this.
    if (!path.startsWith(QLatin1String("\\\\")) && insideDrive(rest).isEmpty())
        return QStringLiteral("в адресе нет имени файла");
    return {};
}

ResultsTarget resolveResultsPath(const QString& path, const QString& drives) {
    // The check against defaultPath keeps the recursion to one step, because the default path
    // itself passes resultsPathProblem().
    if (!resultsPathProblem(path).isEmpty() && path != defaultPath)
        return resolveResultsPath(defaultPath, drives);
    if (path.startsWith(QLatin1String("\\\\")))
        return {ResultsTarget::Kind::Network, path};
    if (path.startsWith(QLatin1Char('/')))
        return {ResultsTarget::Kind::Local, path};
    // A root-relative path has no letter, so it lands on drive C with its whole text as the rest.
    const QString drive = isDrivePath(path) ? QString(path[0].toUpper()) : QStringLiteral("C");
    const QString rest = isDrivePath(path) ? path.mid(2) : path;
    return {ResultsTarget::Kind::Local,
            drives + QLatin1Char('/') + drive + QLatin1Char('/') + insideDrive(rest)};
}

QString defaultResultsFolder(const QString& drives) {
    return drives + QStringLiteral("/C/Program Files");
}

} // namespace platform
