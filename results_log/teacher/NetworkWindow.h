#pragma once

#include "lesson/state/WindowNames.h"
#include "results_log/teacher/TeacherWindow.h"

// The window "secret2": the teacher sets up network work on a pupil's
// computer — the path of its results file in the shared folder of the
// teacher's computer, stored as setting "ff2".
class NetworkWindow : public TeacherWindow {
public:
    static inline const QString& name = window::network;

    explicit NetworkWindow(Lesson& lesson);

protected:
    void pathChanged(const QString& text) override;
    void accept() override;
    void cancel() override;

private:
    widgets::Frame* Frame3; // instructions with examples
    widgets::Label* Label7; // example: the folder
    widgets::Label* Label6; // example: the first computer's file
    widgets::Label* Label8; // example: the second computer's file
};
