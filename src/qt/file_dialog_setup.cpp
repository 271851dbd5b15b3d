/*
 * Turns a FileDialogRequest into a configured QFileDialog and reads the chosen path back from it.
 * BuildFileDialog sets the accept and file modes and the options, converts the request's filter
 * through ToQtNameFilters (which makes each pattern case-blind with EitherCase), strips a leading
 * dot from the default extension, and last calls WidenDetailColumns so the size, type and date
 * columns fit the locale's texts. After the dialog is accepted, ChosenPath takes its first
 * selected file and passes it through WithDefaultExtension.
 */
#include "qt/file_dialog_setup.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

#include "qt/qt_text.h"
#include "ui/controls/file_filter.h"

namespace kavrel {

namespace {

// "*.KVR" -> "*.[Kk][Vv][Rr]": the file system model compares patterns case-sensitively.
QString EitherCase(const std::u16string& pattern) {
    // Without this case "*.*" would pass through unchanged and demand a dot, so names without one
    // would not show.
    if (pattern == u"*.*") {
        return QStringLiteral("*");
    }
    QString result;
    for (char16_t c : pattern) {
        const QChar ch(c);
        // Only ASCII letters get a bracket pair; wildcards, digits, dots and Japanese characters
        // pass as they are, so "*.Kv1" becomes "*.[Kk][Vv]1".
        const bool asciiLetter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (asciiLetter) {
            // The class always holds the upper then the lower form, whatever the pattern's case,
            // so "k" and "K" both give "[Kk]".
            result += QLatin1Char('[') + ch.toUpper() + ch.toLower() + QLatin1Char(']');
        } else {
            result += ch;
        }
    }
    return result;
}

}  // namespace

void WidenDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr) {
        return;  // a desktop's own dialog
    }
    const QLocale system = QLocale::system();
    const QDateTime lateInTheYear(QDate(2000, 12, 28), QTime(23, 59, 59));
    // Indexed by header column: 0 is the name column and has no samples, 1 size, 2 type, 3 date.
    // The sizes are 1023 bytes and 1023 MiB as the system locale writes them; the type texts are
    // the folder type name and the plain-text MIME comment; the date has a two-digit day and month
    // and a late hour.
    const QStringList samples[] = {
        {},
        {system.formattedDataSize(1023), system.formattedDataSize(1023LL * 1024 * 1024)},
        {QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())),
         QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment()},
        {system.toString(lateInTheYear, QLocale::ShortFormat)},
    };
    const QFontMetrics metrics(details->font());
    // Three average characters keep the text clear of the column edges and the sort arrow.
    const int padding = 3 * metrics.averageCharWidth();
    QHeaderView* header = details->header();
    int detailWidth = 0;
    // The bound on the header count keeps a header with fewer columns from being indexed past its
    // end.
    for (int column = 1; column < 4 && column < header->count(); ++column) {
        int needed = 0;
        for (const QString& sample : samples[column]) {
            needed = std::max(needed, metrics.horizontalAdvance(sample) + padding);
        }
        // Columns only grow, so a width wider than the sample, for example one restored from Qt's
        // saved state, stays.
        if (header->sectionSize(column) < needed) {
            header->resizeSection(column, needed);
        }
        // The sum uses each column's final width, also where a wider one was kept.
        detailWidth += header->sectionSize(column);
    }
    // The name column keeps the room Qt planned for it: the dialog grows by what the three
    // columns take beyond Qt's own samples (also when their widths came from Qt's saved state).
    const QFontMetrics dialogMetrics(dialog.font());
    const int plannedWidth = dialogMetrics.horizontalAdvance(QStringLiteral("128.88 GB")) +
                             dialogMetrics.horizontalAdvance(QStringLiteral("mp3Folder")) +
                             dialogMetrics.horizontalAdvance(QStringLiteral("10/29/81 02:02PM"));
    // For example, a dialog 800 pixels wide whose three columns take 420 pixels where Qt planned
    // 300 grows to 920.
    const int grown = dialog.width() + std::max(0, detailWidth - plannedWidth);
    const QScreen* screen = dialog.screen();
    // Without a screen the grown width is not capped.
    const int room = screen != nullptr ? screen->availableGeometry().width() : grown;
    // The outer max means the dialog never shrinks, even when the screen is narrower than its
    // current width.
    dialog.resize(std::max(dialog.width(), std::min(grown, room)), dialog.height());
}

QStringList ToQtNameFilters(std::u16string_view filter) {
    QStringList filters;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const std::u16string& pattern : entry.patterns) {
            patterns << EitherCase(pattern);
        }
        // An entry with no patterns still gets a pattern list, "*", so Qt sees a well-formed
        // filter.
        if (patterns.isEmpty()) {
            patterns << QStringLiteral("*");
        }
        // Each entry reads "label (patterns)", the patterns joined by spaces, e.g. "Files
        // (*.[Kk][Vv][Rr] *)".
        filters << ToQString(entry.label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, ToQString(request.title));
    const bool save = request.mode == FileDialogMode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The must-exist rule applies to open dialogs only; a save dialog always allows a new name.
    dialog->setFileMode(!save && request.mustExist ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
    // The label already names its patterns; the case-blind patterns behind it stay unseen.
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    // The option is the inverse of askOverwrite: askOverwrite false turns Qt's overwrite question
    // off.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.askOverwrite);
    const QStringList filters = ToQtNameFilters(request.filter);
    // An empty list leaves Qt's default filter in place.
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
    }
    QString suffix = ToQString(request.defaultExtension);
    // Qt takes the suffix without its dot: ".KVR" becomes "KVR", while "KVR" stays as it is.
    if (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    dialog->setDefaultSuffix(suffix);
    // Never Qt's own start, the process's working folder.
    if (!request.startFolder.empty()) {
        dialog->setDirectory(ToQString(request.startFolder));
    }
    if (!request.initialName.empty()) {
        dialog->selectFile(ToQString(request.initialName));
    }
    // Done after the options are set, since the detail view is looked up in the dialog's own
    // widgets.
    WidenDetailColumns(*dialog);
    return dialog;
}

std::optional<std::u16string> ChosenPath(const QFileDialog& dialog,
                                         const FileDialogRequest& request) {
    const QStringList files = dialog.selectedFiles();
    // Both an empty list and an empty first entry mean that no file was chosen.
    if (files.isEmpty() || files.first().isEmpty()) {
        return std::nullopt;
    }
    // The request's extension goes in as given, with or without its dot.
    return WithDefaultExtension(FromQString(files.first()), request.defaultExtension);
}

}  // namespace kavrel
