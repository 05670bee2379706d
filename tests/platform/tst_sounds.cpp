// Which sound a name plays, the sounds made in code, and a player that never waits.

#include "platform/CanberraSounds.h"
#include "platform/SoundLookup.h"
#include "platform/SoundSynthesis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using platform::SoundSource;

namespace {

// These five names can be made in code; the distinctness check compares each one's wave with the
// other four.
const QStringList programSounds{"sloos1", "нет", "click2", "SUCCESS", "FANFAR08"};

// Reads a little-endian value of type T at a byte offset, as the fields of a WAV header are
// stored.
template <typename T> T at(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

// data() plays the user's data folder and exe() the program's folder; both are passed to findSound
// and CanberraSounds.
class SoundsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString data() const { return dir_.path() + "/data"; }
    QString exe() const { return dir_.path() + "/bin"; }
    QString userFile(const QString& name) const { return data() + "/zv/sounds/" + name + ".wav"; }
    QString exeFile(const QString& name) const { return exe() + "/sounds/" + name + ".wav"; }

    // Makes an empty file and its folders; lookup only needs the file to exist, whatever it holds.
    static void touch(const QString& fileName) {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void init() {
        QDir(data()).removeRecursively();
        QDir(exe()).removeRecursively();
    }

    // The order is: the user's folder data/zv/sounds, then a sounds folder beside the program,
    // then a sound made in code if the name is one of the five, else a beep; "success" beeps
    // because only "SUCCESS" is known.
    void lookupOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inUserFolder");
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<QString>("expected"); // "user", "exe", "synth" or "beep"
        QTest::newRow("user's file first") << "sloos1" << true << true << "user";
        QTest::newRow("then beside the program") << "нет" << false << true << "exe";
        QTest::newRow("any name with a file") << "chimes" << false << true << "exe";
        QTest::newRow("then made in code") << "FANFAR08" << false << false << "synth";
        QTest::newRow("unknown name beeps") << "chimes" << false << false << "beep";
        QTest::newRow("names are case-sensitive") << "success" << false << false << "beep";
    }
    void lookupOrder() {
        QFETCH(QString, name);
        QFETCH(bool, inUserFolder);
        QFETCH(bool, besideProgram);
        QFETCH(QString, expected);
        if (inUserFolder)
            touch(userFile(name));
        if (besideProgram)
            touch(exeFile(name));
        const SoundSource found = platform::findSound(name, "zv", data(), exe());
        const QMap<QString, SoundSource> sources{
            {"user", {SoundSource::Kind::File, userFile(name)}},
            {"exe", {SoundSource::Kind::File, exeFile(name)}},
            {"synth", {SoundSource::Kind::Synthesized, {}}},
            {"beep", {SoundSource::Kind::Beep, {}}}};
        QVERIFY(found == sources[expected]);
    }

    void soundsMadeInCodeAreShortDistinctWaves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("sloos1") << "sloos1" << 0.2 << 0.8;
        QTest::newRow("нет") << "нет" << 0.2 << 0.8;
        QTest::newRow("click2") << "click2" << 0.005 << 0.1;
        QTest::newRow("SUCCESS") << "SUCCESS" << 0.6 << 1.2;
        QTest::newRow("FANFAR08") << "FANFAR08" << 0.8 << 1.5;
    }
    // Checks the 44-byte header of a PCM WAV: the RIFF size is the file size minus 8, the byte
    // rate is the sample rate × 2 because one 16-bit channel takes 2 bytes per sample, and the
    // data size is the file size minus 44. Duration is data bytes / 2 / rate; for example, 8820
    // bytes at 22050 Hz is 0.2 s.
    void soundsMadeInCodeAreShortDistinctWaves() {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const QByteArray wav = platform::synthesizeSound(name);
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(at<quint32>(wav, 4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(at<quint16>(wav, 20), quint16(1));  // PCM
        QCOMPARE(at<quint16>(wav, 22), quint16(1));  // mono
        QCOMPARE(at<quint16>(wav, 34), quint16(16)); // bits
        const quint32 rate = at<quint32>(wav, 24);
        QCOMPARE(at<quint32>(wav, 28), rate * 2);
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 dataBytes = at<quint32>(wav, 40);
        QCOMPARE(dataBytes, quint32(wav.size() - 44));
        const double seconds = dataBytes / 2.0 / rate;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (int i = 44; i < wav.size(); i += 2)
            peak = std::max(peak, std::abs(int(at<qint16>(wav, i))));
        // The peak must be above 16000, about half of full scale, and below 32767, so that no
        // sample reaches the 16-bit maximum.
        QVERIFY(peak > 16000 && peak < 32767); // loud enough, never clipped
        for (const QString& other : programSounds)
            if (other != name)
                QVERIFY(platform::synthesizeSound(other) != wav);
    }

    void otherNamesAreNotMade() {
        QVERIFY(platform::synthesizeSound("chimes").isEmpty());
        // An empty name is never one that can be synthesized.
        QVERIFY(!platform::canSynthesize(""));
    }

    // A file made by an earlier run of this version is played as it is; one
    // of another version is not.
    void soundsMadeBeforeAreReused() {
        // The cached file name carries platform::synthesisVersion, so a new version makes fresh
        // files instead of reusing those of another version.
        const QString folder = data() + "/zv/cache/sounds/";
        QVERIFY(QDir().mkpath(folder));
        const QString current =
            folder + QStringLiteral("sloos1-%1.wav").arg(platform::synthesisVersion);
        QFile kept(current);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        auto sounds = std::make_unique<platform::CanberraSounds>("zv", data(), exe());
        sounds->play("sloos1");
        QTest::qWait(300); // long enough to make the sound many times over
        sounds->play("нет");
        const QString made = folder + QStringLiteral("нет-%1.wav").arg(platform::synthesisVersion);
        // The file "kept" is not a real WAV, so finding it unchanged below shows that play used it
        // as it was and made no new one for sloos1.
        QTRY_VERIFY(QFile::exists(made));
        sounds.reset();
        QFile again(current);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("kept"));
    }

    void playingNeverWaitsAndEndsCleanly() {
        auto sounds = std::make_unique<platform::CanberraSounds>("zv", data(), exe());
        sounds->play("click2");
        // The worker makes the sound's file when it takes the request.
        const QString made = sounds->cacheFolder() +
                             QStringLiteral("/click2-%1.wav").arg(platform::synthesisVersion);
        QTRY_VERIFY(QFile::exists(made));
        // The cached file is exactly what synthesizeSound returns, checked here by its size.
        QCOMPARE(QFile(made).size(), platform::synthesizeSound("click2").size());
        // The 200 requests are queued faster than they can play, yet each play call returns at
        // once.
        for (int i = 0; i < 200; ++i)
            sounds->play(programSounds[i % programSounds.size()]);
        sounds->play("no such sound");
        sounds->beep();
        sounds.reset(); // joins the worker with requests still queued
    }
};

QTEST_MAIN(SoundsTest)
#include "tst_sounds.moc"
