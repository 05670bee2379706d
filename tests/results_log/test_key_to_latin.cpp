// The key filter of the teacher windows' path boxes: Cyrillic letters become
// the Latin characters of the same keys, keys with no place in a path are
// refused with the beep, and the first translated key switches to English.

#include "Fakes.h"
#include "lesson/state/KeyToLatin.h"

#include <QtTest>

namespace {
// Every letter of the table and what it gives; "" for a dropped key.
const QList<QPair<QString, QString>> table = {
    {"а", "f"}, {"А", "F"}, {"б", ","}, {"Б", "<"},  {"в", "d"}, {"В", "D"}, {"г", "u"}, {"Г", "U"},
    {"д", "l"}, {"Д", "L"}, {"е", "t"}, {"Е", "T"},  {"ж", ";"}, {"Ж", ":"}, {"з", "p"}, {"З", "P"},
    {"и", "b"}, {"И", "B"}, {"й", "q"}, {"Й", "Q"},  {"к", "r"}, {"К", "R"}, {"л", "k"}, {"Л", "K"},
    {"м", "v"}, {"М", "V"}, {"н", "y"}, {"Н", "Y"},  {"о", "j"}, {"О", "J"}, {"п", "g"}, {"П", "G"},
    {"р", "h"}, {"Р", "H"}, {"с", "c"}, {"С", "C"},  {"т", "n"}, {"Т", "N"}, {"у", "e"}, {"У", "E"},
    {"ф", "a"}, {"Ф", "A"}, {"х", ""},  {"Х", ""},   {"ц", "w"}, {"Ц", "W"}, {"ч", "x"}, {"Ч", "X"},
    {"ш", "i"}, {"Ш", "I"}, {"щ", "o"}, {"Щ", "O"},  {"ъ", ""},  {"Ъ", ""},  {"ы", "s"}, {"Ы", "S"},
    {"ь", "m"}, {"Ь", "M"}, {"э", ""},  {"Э", "\""}, {"ю", "."}, {"Ю", ">"}, {"я", "z"}, {"Я", "Z"},
    {"ё", ""},  {"Ё", ""},
};
const QString refused = QStringLiteral("бБЮХхЪъжЭэ");
} // namespace

class KeyToLatinTest : public QObject {
    Q_OBJECT

private slots:
    void theTableHas66Letters() {
        QCOMPARE(table.size(), 66);
        LessonState state;
        for (const auto& [letter, latin] : table) {
            state.MappedKey = static_cast<qint16>(letter.at(0).unicode());
            MapKeyToLatin(state);
            const QString got =
                state.MappedKey ? QString(QChar(char16_t(state.MappedKey))) : QString();
            QVERIFY2(got == latin, qPrintable(letter + " gave " + got));
        }
        // A code not in the table stays as it is.
        for (const char16_t other : {u'z', u'5', u'\\', u'Ω', u'\u0400'}) {
            state.MappedKey = static_cast<qint16>(other);
            MapKeyToLatin(state);
            QCOMPARE(state.MappedKey, static_cast<qint16>(other));
        }
    }

    void filter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inserted"); // "" when the key is dropped
        QTest::addColumn<bool>("beep");
        QTest::addColumn<bool>("english");
        for (const QChar c : refused)
            QTest::addRow("refused %s", qPrintable(QString(c)))
                << QString(c) << "" << true << false;
        for (const auto& [letter, latin] : table) {
            if (refused.contains(letter) || letter == "ё" || letter == "Ё")
                continue;
            QTest::addRow("mapped %s", qPrintable(letter)) << letter << latin << false << true;
        }
        for (const char* passing : {"ё", "Ё", "0", "7", "a", "Z", "\\", ":", ".", " "})
            QTest::addRow("passes %s", passing)
                << QString::fromUtf8(passing) << QString::fromUtf8(passing) << false << false;
    }
    void filter() {
        QFETCH(QString, typed);
        QFETCH(QString, inserted);
        QFETCH(bool, beep);
        QFETCH(bool, english);
        fakes::Sounds sounds;
        fakes::KeyboardLayouts layouts;
        layouts.loadAndActivate("00000419");
        LessonState state;
        const QChar result = filterPathKey(typed.at(0), state, sounds, layouts);
        QCOMPARE(result.isNull() ? QString() : QString(result), inserted);
        QCOMPARE(sounds.played, beep ? QStringList{"<beep>"} : QStringList{});
        QCOMPARE(layouts.russianActive(), !english);
    }
};

QTEST_GUILESS_MAIN(KeyToLatinTest)
#include "test_key_to_latin.moc"
