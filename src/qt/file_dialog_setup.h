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

// Qt sizes the detail columns of its own dialog for short English samples ("128.88 GB",
// "10/29/81 02:02PM"); Japanese sizes ("1023 バイト"), type names and dates are wider and were cut
// to "14…イト". Each of the size, type and date columns gets at least the width of the longest
// text of its kind (a wider column, as the user may have left it, stays), and the dialog grows by
// what they take beyond Qt's samples, up to the screen's width. BuildFileDialog does this; a
// desktop's own dialog is left alone.
void WidenDetailColumns(QFileDialog& dialog);

// The default suffix follows the selected filter (FilterExtension of `filter`), so a name typed
// without an extension gets the chosen format's before the overwrite question sees it.
void FollowFilterWithSuffix(QFileDialog& dialog, std::u16string_view filter);

// The entry of the dialog's filter list (0-based) that is selected; 0 when none is.
int32_t SelectedFilterIndex(const QFileDialog& dialog);

// The path an accepted dialog returns: its first selected file with the default extension added
// when the name has none; empty when nothing was selected.
std::optional<std::u16string> ChosenPath(const QFileDialog& dialog,
                                         const FileDialogRequest& request);

}  // namespace kavrel
