/*
 * Builds one review sheet per catalogue exercise. Each exercise is made, and every picture it can
 * show is gathered by kind. Each picture is drawn at 14 pixels per unit and named by the window id
 * plus the picture's path. The sheet takes its name from the exercise's code.
 */
#include "ExerciseSamples.h"

#include "exercises/Catalogue.h"

using namespace exercises;

namespace {

constexpr double review = 14; // pixels per unit on the review sheets

Picture pictureOf(const QString& name, const Drawing& drawing) {
    // The remaining alternative is read as a keyboard model.
    if (const auto* staff = std::get_if<notation::StaffModel>(&drawing))
        return staffPicture(name, *staff);
    if (const auto* chart = std::get_if<notation::StaffChart>(&drawing))
        return chartPicture(name, *chart);
    return keyboardPicture(name, std::get<notation::KeyboardModel>(drawing));
}

// The sheet's file name: the exercise's code in lower-case Latin letters.
QString sheetName(const QString& code) {
    static const QHash<QChar, QString> latin{{u'Н', "n"}, {u'А', "a"}, {u'И', "i"},
                                             {u'Т', "t"}, {u'н', "n"}, {u'К', "k"}};
    QString name = QStringLiteral("exercise-");
    // Unlisted characters are lower-cased, so "Тн1" gives "exercise-tn1" and Latin "K1" gives
    // "exercise-k1".
    for (QChar c : code)
        name += latin.value(c, c.toLower());
    return name;
}

QList<PictureData> picturesOf(const FrameData& frame) {
    QList<PictureData> all;
    for (const ExplanationData& e : frame.explanations) {
        // Gap pictures join the plain ones, each prefixed with its explanation's name.
        for (const PictureData& p : e.pictures)
            all << PictureData{e.name + QLatin1Char('/') + p.name, p.rect, p.drawing};
        for (const GapPictureData& g : e.gapPictures)
            all << PictureData{e.name + QLatin1Char('/') + g.picture.name, g.picture.rect,
                               g.picture.drawing};
    }
    return all;
}

// A visitor over the exercise kinds: each overload lists that kind's own pictures, then those of
// its frame's explanations.
struct Collect {
    QList<PictureData> operator()(const TypedExercise& e) const {
        QList<PictureData> all;
        for (const TypedQuestion& q : e.bank)
            all << q.picture;
        return all + picturesOf(e.frame);
    }
    QList<PictureData> operator()(const PointingExercise& e) const {
        return QList<PictureData>{e.background} + e.overlays + picturesOf(e.frame);
    }
    QList<PictureData> operator()(const ChoiceExercise& e) const {
        return e.taskPictures + e.questionPictures.values() + picturesOf(e.frame);
    }
};

} // namespace

QList<Sample> exerciseSamples() {
    QList<Sample> samples;
    for (const CatalogueRow& row : catalogue()) {
        const Exercise e = row.make();
        const QString code = std::visit([](const auto& x) { return x.frame.texts.code; }, e);
        Sheet sheet(review);
        for (const PictureData& p : std::visit(Collect{}, e))
            sheet.add(pictureOf(row.id.window + QLatin1Char('/') + p.name, p.drawing));
        samples.append({sheetName(code), sheet});
    }
    return samples;
}
