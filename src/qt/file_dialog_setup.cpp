#include "qt/file_dialog_setup.h"

#include "qt/qt_text.h"
#include "ui/controls/file_filter.h"

namespace kavrel {

namespace {

// "*.KVR" -> "*.[Kk][Vv][Rr]": the file system model compares patterns case-sensitively.
QString EitherCase(const std::u16string& pattern) {
    if (pattern == u"*.*") {
        return QStringLiteral("*");
    }
    QString result;
    for (char16_t c : pattern) {
        const QChar ch(c);
        const bool asciiLetter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (asciiLetter) {
            result += QLatin1Char('[') + ch.toUpper() + ch.toLower() + QLatin1Char(']');
        } else {
            result += ch;
        }
    }
    return result;
}

}  // namespace

QStringList ToQtNameFilters(std::u16string_view filter) {
    QStringList filters;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        QStringList patterns;
        for (const std::u16string& pattern : entry.patterns) {
            patterns << EitherCase(pattern);
        }
        if (patterns.isEmpty()) {
            patterns << QStringLiteral("*");
        }
        filters << ToQString(entry.label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, ToQString(request.title));
    const bool save = request.mode == FileDialogMode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(!save && request.mustExist ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
    // The label already names its patterns; the case-blind patterns behind it stay unseen.
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.askOverwrite);
    const QStringList filters = ToQtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
    }
    QString suffix = ToQString(request.defaultExtension);
    if (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    dialog->setDefaultSuffix(suffix);
    if (!request.initialName.empty()) {
        dialog->selectFile(ToQString(request.initialName));
    }
    return dialog;
}

std::optional<std::u16string> ChosenPath(const QFileDialog& dialog,
                                         const FileDialogRequest& request) {
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) {
        return std::nullopt;
    }
    return WithDefaultExtension(FromQString(files.first()), request.defaultExtension);
}

}  // namespace kavrel
