#pragma once

// A private Samba server for one test program: a guest-writable share "Test"
// on 127.0.0.1 at a free port, run by tests/smb/serve.sh. It can be stopped and
// started again on the same port with the same share.

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

class SambaServer {
public:
    SambaServer() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
    }
    ~SambaServer() { stop(); }

    int port() const { return port_; }
    QString share() const { return dir_.path() + QStringLiteral("/share"); }

    // Starts smbd and waits until it takes connections; the error says why not.
    QString start() {
        process_.setProgram(QStringLiteral("bash"));
        process_.setArguments({QStringLiteral(ZV_SMB_SERVE), dir_.path(), QString::number(port_)});
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start();
        if (!process_.waitForStarted())
            return QStringLiteral("bash did not start");
        for (int i = 0; i < 200; ++i) {
            if (process_.state() != QProcess::Running)
                return QStringLiteral("smbd ended: ") + QString::fromLocal8Bit(process_.readAll());
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port_));
            if (socket.waitForConnected(100))
                return {};
            QThread::msleep(50);
        }
        return QStringLiteral("smbd did not listen on port %1: ").arg(port_) +
               QString::fromLocal8Bit(process_.readAll());
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(3000);
        // Its children hold no listening socket once the main process is gone,
        // but give them a moment to let go of their connections.
        for (int i = 0; i < 100 && listening(); ++i)
            QThread::msleep(50);
    }

private:
    bool listening() const {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port_));
        return socket.waitForConnected(100);
    }

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};
