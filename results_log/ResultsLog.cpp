#include "results_log/ResultsLog.h"

#include "results_log/LogRecord.h"

void ResultsLog::append(const QString& record) {
    state_.ResultsFilePath = settings_.read(SettingsStore::secr, SettingsStore::defaultResultsPath);
    file_.append(state_.ResultsFilePath, record);
}

void ResultsLog::AppendHeader() {
    state_.ResultsFileNumber = 1;
    append(LogHeader(platform::formatDateTime(clock_.now()), state_.StudentName));
}

void ResultsLog::AppendEntry(const QString& entryText) {
    state_.ResultsFileNumber = 1;
    append(LogEntry(entryText));
}

void ResultsLog::AppendSummary() {
    append(LogSummary(state_.QuestionCount, state_.CorrectCount, state_.CorrectList,
                      state_.WrongList));
}
