#pragma once

#include "journal/Journal.h"
#include "journal/LessonFacts.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace journal {

// One lesson in full: who, when, on which computer, its attempts in the order
// they were made, the summary with its lists in words, and what in its
// records could not be read.
class DetailPane : public QWidget {
    Q_OBJECT
public:
    explicit DetailPane(QWidget* parent = nullptr);
    // Shows the lesson (null: none chosen).
    void show(const Journal& journal, const LessonFacts* lesson);

private:
    QLabel* heading_;
    QTreeWidget* attempts_;
    QLabel* summary_;
};

} // namespace journal
