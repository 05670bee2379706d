#pragma once

#include <QString>

// The names by which the program's windows find one another. The exercise
// windows' names are kept with the exercise catalogue.
namespace window {
inline const QString start = QStringLiteral("Титул1");
inline const QString menu = QStringLiteral("Титул");
inline const QString help = QStringLiteral("Справ");
inline const QString results = QStringLiteral("Результат");
inline const QString replaceFile = QStringLiteral("secret");
inline const QString network = QStringLiteral("secret2");
} // namespace window
