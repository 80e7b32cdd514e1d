#pragma once
// A modal message box with the information icon and one OK button.
#include <QString>
#include <functional>

class QWidget;

namespace pluvo {

void ShowInformation(QWidget* parent, const QString& title, const QString& text);
void ShowWarning(QWidget* parent, const QString& title, const QString& text);

// Tests replace the box with a recorder; nullptr restores the real box.
using MessageBoxHook = std::function<void(const QString& title, const QString& text)>;
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace pluvo
