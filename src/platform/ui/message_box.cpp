/*
 * Shows a modal box, or passes title and text to the hook when one is set, in which case no window
 * opens and the parent is unused.
 */
#include "platform/ui/message_box.h"

#include <QMessageBox>

namespace pluvo {

namespace {
// Built on first use and empty until set, so the real box is the default.
MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
  if (Hook()) {
    Hook()(title, text);
    return;
  }
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void ShowWarning(QWidget* parent, const QString& title, const QString& text) {
  if (Hook()) {
    Hook()(title, text);
    return;
  }
  QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

}  // namespace pluvo
