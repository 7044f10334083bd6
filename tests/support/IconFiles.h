#ifndef TARNKV_TESTS_ICONFILES_H
#define TARNKV_TESTS_ICONFILES_H

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

// A small PNG of one colour at path, whatever its extension; returns path.
inline QString writeIcon(const QString& path, const QColor& colour)
{
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// The colour an icon shows; invalid for an icon without pixmap.
inline QColor colourOf(const QIcon& icon)
{
    const QPixmap pixmap = icon.pixmap(4, 4);
    if (pixmap.isNull())
        return QColor();
    return QColor(pixmap.toImage().pixel(0, 0));
}

#endif
