#include "qt/font_resolver.h"

#include <QApplication>
#include <QFontDatabase>

#include "qt/qt_text.h"

namespace kavrel {

namespace {

// fontconfig lists a family under its name in the user's language where the font has one, so
// under a Japanese locale the database holds "IPAゴシック", not "IPAGothic".
struct FamilyAlias {
    const char16_t* name;
    const char16_t* localName;
};
constexpr FamilyAlias kFamilyAliases[] = {
    {u"MS Gothic", u"ＭＳ ゴシック"}, {u"MS PGothic", u"ＭＳ Ｐゴシック"},
    {u"IPAGothic", u"IPAゴシック"},   {u"IPAPGothic", u"IPA Pゴシック"},
    {u"VL Gothic", u"VL ゴシック"},   {u"VL PGothic", u"VL Pゴシック"},
};

// The family name as the database lists it, or an empty string when it is not installed.
QString InstalledName(const QString& family, const QStringList& installedFamilies) {
    if (installedFamilies.contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    for (const FamilyAlias& alias : kFamilyAliases) {
        const QString name = QString::fromUtf16(alias.name);
        const QString localName = QString::fromUtf16(alias.localName);
        const QString other = family.compare(name, Qt::CaseInsensitive) == 0        ? localName
                              : family.compare(localName, Qt::CaseInsensitive) == 0 ? name
                                                                                    : QString();
        if (!other.isEmpty() && installedFamilies.contains(other, Qt::CaseInsensitive)) {
            return other;
        }
    }
    return {};
}

}  // namespace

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
        const QString name = InstalledName(ToQString(family), installedFamilies);
        if (!name.isEmpty()) {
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
