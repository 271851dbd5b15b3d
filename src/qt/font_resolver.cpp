#include "qt/font_resolver.h"

#include <QApplication>
#include <QFontDatabase>

#include "qt/qt_text.h"

namespace kavrel {

QFont ResolveFont(const FontSpec& spec) {
    if (spec.IsSystemDefault()) {
        return QApplication::font();
    }
    return ResolveFont(spec, QFontDatabase::families());
}

QFont ResolveFont(const FontSpec& spec, const QStringList& installedFamilies) {
    if (spec.IsSystemDefault()) {
        return QApplication::font();
    }
    QFont font = spec.fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                 : QApplication::font();
    for (const std::u16string& family : spec.families) {
        const QString name = ToQString(family);
        if (installedFamilies.contains(name, Qt::CaseInsensitive)) {
            font = QFont(name);
            break;
        }
    }
    font.setPointSizeF(spec.pointSize);
    return font;
}

QFont DesignUserInterfaceFont() {
    FontSpec spec;
    spec.families = {u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic", u"VL PGothic"};
    spec.pointSize = 9.0;
    return ResolveFont(spec, QFontDatabase::families());
}

void UseDesignUserInterfaceFont() {
    QApplication::setFont(DesignUserInterfaceFont());
}

}  // namespace kavrel
