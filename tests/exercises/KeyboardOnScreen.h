#pragma once

// The keys of a pointing window's keyboard where the window shows them, to be
// clicked and pointed at as a pupil does: through the window, at points found
// from the engine's drawing of the keyboard in its picture.

#include "Answers.h"
#include "notation/KeyboardLayout.h"
#include "notation/LaidDrawing.h"

#include <algorithm>

class KeyboardOnScreen {
public:
    KeyboardOnScreen(LessonRun& run, exercises::PointingExerciseWindow* w)
        : window_(w), picture_(run.get(w->exercise().background.name)),
          laid_(w->exercise().background.drawing) {
        // The program's window covers the screen the windows are laid out for,
        // wider than the test platform's own screen, so that every key lies in it.
        w->window()->setGeometry(0, 0, twips::toPixels(twips::screenWidth()),
                                 twips::toPixels(twips::screenHeight()));
    }

    // The keys on view, the white or the black ones, from left to right.
    QList<int> keys(bool black) const {
        QList<notation::KeyboardLayout::Key> found;
        for (const auto& k : laid_.keyboard()->keys())
            if (k.black == black && !k.rect.isEmpty())
                found << k;
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.rect.left() < b.rect.left(); });
        QList<int> midi;
        for (const auto& k : found)
            midi << k.midi;
        return midi;
    }
    // A key's rectangle in the window (for a white key its whole column).
    QRectF rect(int key) const {
        return laid_.rectOf(key, QRectF(picture_->rect())).translated(origin());
    }
    // A point of a key: the given parts of its width and height from its top left.
    QPoint at(int key, double across, double down) const {
        const QRectF r = rect(key);
        return QPointF(r.left() + across * r.width(), r.top() + down * r.height()).toPoint();
    }
    // A point near a key's top, in the middle of what the black keys leave of it.
    QPoint nearTop(int key) const {
        const QRectF column = laid_.rectOf(key, QRectF(picture_->rect()));
        QPainterPath strip;
        strip.addRect(column.left(), column.top() + 0.05 * column.height(), column.width(),
                      0.04 * column.height());
        const QPainterPath free = laid_.outlineOf(key, QRectF(picture_->rect())).intersected(strip);
        return (free.boundingRect().center() + origin()).toPoint();
    }
    // Points just inside a key's left and right edges, near its foot.
    QPoint insideLeft(int key) const { return at(key, 0, 0.9) + QPoint(2, 0); }
    QPoint insideRight(int key) const { return at(key, 1, 0.9) - QPoint(3, 0); }
    // The picture's rectangle in the window.
    QRect picture() const { return QRect(origin().toPoint(), picture_->size()); }
    exercises::PointingExerciseWindow* window() const { return window_; }

private:
    QPointF origin() const { return QPointF(picture_->mapTo(window_->window(), QPoint(0, 0))); }

    exercises::PointingExerciseWindow* window_;
    QWidget* picture_;
    notation::LaidDrawing laid_;
};
