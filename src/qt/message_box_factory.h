#pragma once

#include <QMessageBox>
#include <memory>

#include "ui/controls/platform_services.h"

namespace kavrel {

// The QMessageBox for a request, not yet shown: the exact title and prompt (CR LF shown as one
// line break, plain text), the request's buttons with its default button, and no icon. The box
// is at least MinimumWidthForTitle wide, so the title bar shows the whole title.
std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBoxRequest& request,
                                             QWidget* parent = nullptr);

// The width a window needs for `title` in its title bar: the text in the title font, and the
// window manager's icon and buttons beside it.
int MinimumWidthForTitle(const QString& title);

// The button of a message box as the platform interface names it; Cancel for anything else.
MessageResult ToMessageResult(QMessageBox::StandardButton button);
QMessageBox::StandardButton ToStandardButton(MessageResult result);

}  // namespace kavrel
