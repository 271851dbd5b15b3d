#pragma once

#include <QFileDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "ui/controls/platform_services.h"

namespace kavrel {

// Qt name filters for a "label|pattern|label|pattern" filter:
// "配線情報ファイル(*.KVR)|*.KVR" -> "配線情報ファイル(*.KVR) (*.[Kk][Vv][Rr])". Letters of a
// pattern match either case (board.kvr shows under *.KVR), "*.*" takes every name (also names
// without a dot), and the label is shown as it is.
QStringList ToQtNameFilters(std::u16string_view filter);

// The file dialog for a request, not yet shown: open or save, title, filters, default suffix
// (so the overwrite question sees the full name), the chosen file must exist, the overwrite
// question on or off, the initial file name.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request,
                                             QWidget* parent = nullptr);

// The path an accepted dialog returns: its first selected file with the default extension added
// when the name has none; empty when nothing was selected.
std::optional<std::u16string> ChosenPath(const QFileDialog& dialog,
                                         const FileDialogRequest& request);

}  // namespace kavrel
