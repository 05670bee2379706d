#pragma once

#include "lesson/state/WindowNames.h"
#include "results_log/teacher/TeacherWindow.h"

// The window "secret": the teacher moves the results file of standalone work
// to a path of their own, stored as setting "ff".
class ReplaceFileWindow : public TeacherWindow {
public:
    static inline const QString& name = window::replaceFile;

    explicit ReplaceFileWindow(Lesson& lesson);

protected:
    void pathChanged(const QString& text) override;
    void accept() override;
    void cancel() override;
};
