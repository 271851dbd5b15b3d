#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kavrel {

// The program's icons by name ("kavrel"): the resource :/icons/NAME.svg or .png, then the
// desktop theme's icon of that name, then a small drawing of our own, so a picture box always
// shows something.
QIcon LoadIcon(const QString& name);
QPixmap LoadIconPixmap(const QString& name, const QSize& size);

// The drawing used when no icon file can be read: a chip with pins on a circuit board.
QPixmap DrawFallbackIcon(const QSize& size);

}  // namespace kavrel
