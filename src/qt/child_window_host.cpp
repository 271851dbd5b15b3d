#include "qt/child_window_host.h"

namespace kavrel {

ChildWindowHost::~ChildWindowHost() = default;

void ChildWindowHost::ShowModal(Form& child) {
    auto it = views_.find(&child);
    if (it == views_.end()) {
        auto view = std::make_unique<FormView>(child, FormView::WindowKind::Dialog, owner_);
        FormView* raw = view.get();
        connect(raw, &FormView::formDestroyed, this, [this, raw] { Forget(raw); });
        it = views_.emplace(&child, std::move(view)).first;
    }
    // Loading and showing the form opens the dialog; the form runs Form_Load first, so the
    // dialog opens with its contents.
    child.Show();
}

FormView* ChildWindowHost::ViewOf(const Form& child) const {
    const auto it = views_.find(&child);
    return it == views_.end() ? nullptr : it->second.get();
}

void ChildWindowHost::Forget(FormView* view) {
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        if (it->second.get() == view) {
            // The view is inside its own signal: delete it once that has returned.
            it->second.release()->deleteLater();
            views_.erase(it);
            return;
        }
    }
}

}  // namespace kavrel
