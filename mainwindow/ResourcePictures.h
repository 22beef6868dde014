#pragma once

#include <QImage>
#include <QString>

// A picture of the application's resources by file name ("green.png"). The first read that
// succeeds is kept for the rest of the run; while the file cannot be read the answer is a null
// image and the next call tries again.
QImage ResourcePicture(const QString& fileName);
