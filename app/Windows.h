#pragma once

#include "lesson/Lesson.h"
#include "platform/Services.h"
#include "widgets/Desktop.h"
#include "widgets/Look.h"

#include <memory>

// The running program: the real platform services, the window stack with every
// window the program can show, and the lesson they share.
class Program {
public:
    Program();
    ~Program();
    // Loads and shows the start window.
    void start();

private:
    struct RealServices;
    std::unique_ptr<RealServices> real_;
    widgets::Desktop desktop_;
    std::unique_ptr<Lesson> lesson_;
};

// Registers the factories of every window of a lesson.
void defineWindows(widgets::Desktop& desktop, Lesson& lesson);
