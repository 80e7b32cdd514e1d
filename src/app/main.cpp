// Pluvo 1.0: the program starts in its data folder, the working directory.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QTimer>
#include <exception>

#include "app/form1.h"
#include "platform/ui/message_box.h"

namespace {

// A run-time failure inside an event (an overflow, say) is reported in a
// message box and the program goes on, instead of ending without a word.
class PluvoApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      pluvo::ShowWarning(nullptr, QStringLiteral("  Pluvo 1.0"),
                         QStringLiteral("Run-time error: ") + QString::fromLocal8Bit(e.what()));
    }
    return false;
  }
};

// The stored pictures lie in resources/ beside the program or one folder up.
QString ResourceDir() {
  const QDir exe(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {exe.filePath("resources"), exe.filePath("../resources")})
    if (QFileInfo(candidate).isDir()) return QDir(candidate).canonicalPath();
  return exe.filePath("resources");
}

// The panels' fixed cells were laid out for a narrow 8-point face; a face of
// Arial's metrics at 8 points fits them, a wider default face smaller.
void UseControlFont(QApplication& app) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8);
  if (QFontInfo(font).family() != QStringLiteral("Liberation Sans")) {
    font = app.font();
    font.setPointSizeF(7);
  }
  app.setFont(font);
}

}  // namespace

int main(int argc, char** argv) {
  PluvoApplication app(argc, argv);
  UseControlFont(app);
  pluvo::Form1 window(pluvo::Form1::Options{ResourceDir(), std::nullopt});
  window.showMaximized();
  QTimer::singleShot(0, &window, [&window] { window.ReportStartupProblems(); });
  return app.exec();
}
