/*
 * Finds a named icon in three places in turn: an SVG or PNG among the program's resources under
 * :/icons/, the desktop theme, then a chip picture painted in code. LoadIconPixmap renders one
 * size of that icon and uses the painted picture if the result is empty.
 */
#include "qt/icon_provider.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

namespace kavrel {

QIcon LoadIcon(const QString& name) {
    // .svg is tried first, so when both files exist and the SVG renders, it is the one returned.
    for (const QString& suffix : {QStringLiteral(".svg"), QStringLiteral(".png")}) {
        const QString path = QStringLiteral(":/icons/") + name + suffix;
        if (QFile::exists(path)) {
            QIcon icon(path);
            // An SVG file without the SVG image plug-in gives an icon that draws nothing.
            if (!icon.pixmap(QSize(32, 32)).isNull()) {
                return icon;
            }
        }
    }
    QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull()) {
        return themed;
    }
    QIcon drawn;
    // The picture is added at four sizes so that QIcon can pick the nearest one instead of scaling
    // a single pixmap.
    for (int side : {16, 32, 48, 64}) {
        drawn.addPixmap(DrawFallbackIcon(QSize(side, side)));
    }
    return drawn;
}

QPixmap LoadIconPixmap(const QString& name, const QSize& size) {
    QPixmap pixmap = LoadIcon(name).pixmap(size);
    return pixmap.isNull() ? DrawFallbackIcon(size) : pixmap;
}

QPixmap DrawFallbackIcon(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 32-unit square and scaled by the shorter side: for a 16x24 size
    // the scale is 0.5, the picture fills the top-left 16x16 and the rest stays transparent.
    const qreal side = std::min(size.width(), size.height());
    painter.scale(side / 32.0, side / 32.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2e, 0x7d, 0x32));  // board
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);

    painter.setPen(QPen(QColor(0xe0, 0xc0, 0x60), 1.6));  // pins
    for (int i = 0; i < 4; ++i) {
        const qreal y = 9 + i * 5;
        painter.drawLine(QPointF(6, y), QPointF(26, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x21, 0x21, 0x21));  // chip body
    painter.drawRoundedRect(QRectF(10, 6, 12, 20), 1.5, 1.5);
    painter.setBrush(QColor(0x90, 0x90, 0x90));  // pin-1 mark
    painter.drawEllipse(QPointF(13, 9), 1.2, 1.2);
    return pixmap;
}

}  // namespace kavrel
