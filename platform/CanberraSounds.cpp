#include "platform/CanberraSounds.h"

#include "platform/SoundLookup.h"
#include "platform/SoundSynthesis.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <canberra.h>
#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// The id under which every sound plays, so the next one can cancel it.
constexpr uint32_t soundId = 1;

bool writeFile(const QString& fileName, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

CanberraSounds::CanberraSounds(QString appName, QString dataHome, QString exeDir)
    : appName_(std::move(appName)), dataHome_(std::move(dataHome)), exeDir_(std::move(exeDir)),
      cacheFolder_(dataHome_ + QLatin1Char('/') + appName_ + QStringLiteral("/cache/sounds")),
      worker_([this] { run(); }) {}

CanberraSounds::~CanberraSounds() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void CanberraSounds::play(const QString& name) {
    const SoundSource source = findSound(name, appName_, dataHome_, exeDir_);
    if (source.kind == SoundSource::Kind::Beep) {
        beep();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        next_ =
            source.kind == SoundSource::Kind::File ? Request{source.file, {}} : Request{{}, name};
    }
    wake_.notify_one();
}

void CanberraSounds::beep() {
    QApplication::beep();
}

void CanberraSounds::run() {
    // Preparing a sound is background work: when the processors are busy, the
    // windows are drawn first.
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    {
        // The sound system is woken a moment after the program starts, once
        // the first window has had the processors to itself; a sound asked for
        // meanwhile plays then.
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::milliseconds(150),
                         [this] { return stopping_; });
    }
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || next_.has_value(); });
            if (stopping_)
                break;
            request = std::move(*next_);
            next_.reset();
        }
        const QString file = fileFor(request);
        if (!file.isEmpty())
            playFile(file);
    }
    if (context_)
        ca_context_destroy(context_);
}

QString CanberraSounds::fileFor(const Request& request) {
    if (request.synthName.isEmpty())
        return request.file;
    const QString fileName =
        QStringLiteral("%1-%2.wav").arg(request.synthName).arg(synthesisVersion);
    for (const QString& folder : {cacheFolder_, QDir::tempPath() + QStringLiteral("/") + appName_ +
                                                    QStringLiteral("-sounds")}) {
        const QString path = folder + QLatin1Char('/') + fileName;
        // A file is written whole or not at all, so one made by an earlier run
        // of this version serves as it is.
        if (madeThisRun_.contains(path) || QFileInfo(path).size() > 0) {
            madeThisRun_.insert(path);
            return path;
        }
        if (writeFile(path, synthesizeSound(request.synthName))) {
            madeThisRun_.insert(path);
            return path;
        }
    }
    return {};
}

void CanberraSounds::playFile(const QString& file) {
    if (unavailable_)
        return;
    if (!context_) {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            unavailable_ = true;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, appName_.toUtf8().constData(),
                                nullptr);
    }
    ca_context_cancel(context_, soundId);
    // A failure here (no device, no sound server) just means silence.
    ca_context_play(context_, soundId, CA_PROP_MEDIA_FILENAME, QFile::encodeName(file).constData(),
                    CA_PROP_EVENT_DESCRIPTION, "sound", nullptr);
}

} // namespace platform
