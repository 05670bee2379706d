/*
 * Writes the header, entry and summary records to the results file through one private step that
 * chooses the path at the moment of writing. Each write keeps the chosen path in the lesson state.
 * A path that cannot be used sends the record to the default file instead.
 */
#include "results_log/ResultsLog.h"

#include "results_log/LogRecord.h"

#include "platform/ResultsPath.h"

void ResultsLog::append(const QString& record) {
    QString path = settings_.read(SettingsStore::secr, SettingsStore::defaultResultsPath);
    // A path that cannot be used is replaced by the default path. toldOf_ keeps the warning to one
    // per bad path. Without a Messages object nothing is shown and no path is remembered.
    if (const QString problem = platform::resultsPathProblem(path); !problem.isEmpty()) {
        if (messages_ && !toldOf_.contains(path)) {
            toldOf_.insert(path);
            messages_->warn(QStringLiteral("Результаты записываются в файл по умолчанию"),
                            QStringLiteral("Адрес секретного файла в настройках программы нельзя "
                                           "использовать: %1.\nРезультаты записываются в файл %2.")
                                .arg(problem, SettingsStore::defaultResultsPath));
        }
        path = SettingsStore::defaultResultsPath;
    }
    // The path actually written to is kept in the state, the default one included when the setting
    // was refused.
    state_.ResultsFilePath = path;
    file_.append(path, record);
}

namespace {
// A name as the header writes it: no control character can start a line of
// its own in the teacher's file.
QString withoutControls(QString name) {
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name;
}
} // namespace

void ResultsLog::AppendHeader() {
    // The header and each entry set ResultsFileNumber to 1 before writing; the summary leaves it
    // as it is.
    state_.ResultsFileNumber = 1;
    append(LogHeader(platform::formatDateTime(clock_.now()), withoutControls(state_.StudentName)));
}

void ResultsLog::AppendEntry(const QString& entryText) {
    state_.ResultsFileNumber = 1;
    append(LogEntry(entryText));
}

void ResultsLog::AppendSummary() {
    append(LogSummary(state_.QuestionCount, state_.CorrectCount, state_.CorrectList,
                      state_.WrongList));
}
