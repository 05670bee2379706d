#pragma once

#include "platform/Sounds.h"

#include <QSet>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct ca_context;

namespace platform {

// Named sounds through libcanberra. play() only finds the sound and hands it
// to a worker thread, which opens the audio connection when it first needs
// it; a new sound cancels the one playing. Sounds made in code are written
// once per run to <dataHome>/<appName>/cache/sounds (or the temporary folder)
// and played from there. Without an audio device nothing is heard and nothing
// waits.
class CanberraSounds : public Sounds {
public:
    CanberraSounds(QString appName, QString dataHome, QString exeDir);
    ~CanberraSounds() override;

    void play(const QString& name) override;
    void beep() override;

    QString cacheFolder() const { return cacheFolder_; }

private:
    struct Request {
        QString file;      // a file to play, or
        QString synthName; // the name of a sound to make
    };
    void run();
    QString fileFor(const Request& request);
    void playFile(const QString& file);

    QString appName_, dataHome_, exeDir_, cacheFolder_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> next_; // only the latest request matters
    bool stopping_ = false;

    // Owned by the worker thread.
    ca_context* context_ = nullptr;
    bool unavailable_ = false;
    QSet<QString> madeThisRun_;

    std::thread worker_; // last: starts after everything it uses
};

} // namespace platform
