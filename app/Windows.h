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
    struct Options {
        int smbPort = 0; // where teachers' computers take SMB (0: the standard port)
    };
    Program();
    explicit Program(Options options);
    ~Program();
    // Loads and shows the start window; says before the lesson starts if its
    // records cannot be kept on this computer.
    void start();
    // Ends the delivery of records, waiting for it up to waitMs; false when
    // it is still busy with a network call (what it did not finish waits in
    // the journal for the next start).
    bool stopDelivery(int waitMs);

private:
    struct RealServices;
    std::unique_ptr<RealServices> real_;
    widgets::Desktop desktop_;
    std::unique_ptr<Lesson> lesson_;
};

// Registers the factories of every window of a lesson.
void defineWindows(widgets::Desktop& desktop, Lesson& lesson);
