#pragma once

#include <QFont>
#include <QStringList>

#include "ui/controls/font_spec.h"

namespace kavrel {

// The font a control asks for: the first of its families that is installed, at its point size;
// when none is, the system's fixed font (fixed-pitch requests) or the application's font.
// A request without families is the application's font unchanged.
QFont ResolveFont(const FontSpec& spec);

// As ResolveFont, with the installed families given (for tests).
QFont ResolveFont(const FontSpec& spec, const QStringList& installedFamilies);

// The windows are laid out for the Japanese proportional user-interface font at 9 point (a
// caption such as "ピン数" fills its label exactly). This is that font: "ＭＳ Ｐゴシック" or a
// metric twin (IPAPGothic), else the system's font family, at 9 point.
QFont DesignUserInterfaceFont();
// Makes DesignUserInterfaceFont the application's font: every control that asks for the
// system's default font gets it.
void UseDesignUserInterfaceFont();

}  // namespace kavrel
