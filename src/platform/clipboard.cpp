/*
 * Passes text and images to and from the system clipboard, which Qt hands out through the
 * application object, so a QGuiApplication must exist first.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pluvo::clipboard {

namespace {
QClipboard* Board() { return QGuiApplication::clipboard(); }
}  // namespace

void Clear() { Board()->clear(); }
void SetText(const QString& text) { Board()->setText(text); }
void SetImage(const QImage& image) { Board()->setImage(image); }
QString Text() { return Board()->text(); }
QImage Image() { return Board()->image(); }

}  // namespace pluvo::clipboard
