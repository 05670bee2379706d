#pragma once

#include "notation/KeyboardModel.h"
#include "notation/RecordingCanvas.h"

#include <QList>
#include <QPainterPath>
#include <QRectF>

namespace notation {

// Places the keys of a keyboard description and lists the drawing; answers which key is
// where. The leftmost white key's left edge is at x = 0, the keys' top edge at y = 0.
class KeyboardLayout {
public:
    struct Key {
        int midi = 0;
        bool black = false;
        QRectF rect; // a white key's rect is its whole column, under the black keys too
    };

    explicit KeyboardLayout(const KeyboardModel& model);

    QRectF frame() const { return frame_; }
    // The keys on view, white keys first, each group from left to right.
    const QList<Key>& keys() const { return keys_; }
    QList<int> blackKeys() const;
    // Rectangle of a key, clipped to the keys on view; empty if the key is not on view.
    QRectF keyRect(int midi) const;
    // The shape of a key, clipped to the keys on view: a black key's rectangle; a white key's
    // column without the parts its black neighbours cover. Empty if the key is not on view.
    QPainterPath keyOutline(int midi) const;
    // The key under a point: a black key where one lies, else the white key's column (so the
    // point lies in that key's outline); -1 beside the keys.
    int keyAt(QPointF unitPoint) const;

    const RecordingCanvas& drawing() const { return drawing_; }

private:
    void drawKeys();
    void drawLabels();
    void drawCaptions();

    const KeyboardModel& model_;
    QList<Key> keys_;
    double left_ = 0; // visible part of the keys
    double right_ = 0;
    QRectF frame_;
    RecordingCanvas drawing_;
};

} // namespace notation
