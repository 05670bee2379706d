#pragma once

#include "Sheet.h"

#include <QDir>
#include <QList>
#include <QStringList>

// The review sheets of the gallery, gathered from any number of sources. Each sheet is written
// as <name>.png and as <name>.txt, the text form of the same drawings, which the reference
// test compares with the files kept in the repository.
class Gallery {
public:
    // Adds the sheets of one source (staves, keyboards, the pictures of the exercises...).
    void add(const QList<Sample>& samples);
    // Writes every sheet into `folder`; returns the problems met, empty when all went well.
    QStringList write(const QDir& folder) const;

private:
    QList<Sample> samples_;
    QStringList problems_;
};
