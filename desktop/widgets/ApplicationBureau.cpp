#include "desktop/widgets/ApplicationBureau.h"

#include <QString>
#include <stdexcept>

#include "core/BoiteMessage.h"

namespace desktop::widgets {

TRoutineExceptionApplication& RoutineExceptionApplication() {
  static TRoutineExceptionApplication r = AfficherExceptionApplication;
  return r;
}

void AfficherExceptionApplication(std::exception_ptr AException) {
  QString texte;
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    texte = QString::fromUtf8(e.what());
  } catch (...) {
    texte = QStringLiteral("?");
  }
  core::AfficherBoiteMessage(true, texte.toStdU16String(), core::String(), core::TZkTMsgDlgType::MDTAlerte, 12);
}

bool NotifierSousGarde(const std::function<bool()>& ANotifier) {
  try {
    return ANotifier();
  } catch (...) {
    const auto e = std::current_exception();
    if (const auto& r = RoutineExceptionApplication()) r(e);
    return false;
  }
}

bool TApplicationBureau::notify(QObject* ARecepteur, QEvent* AEvenement) {
  return NotifierSousGarde([&] { return QApplication::notify(ARecepteur, AEvenement); });
}

}  // namespace desktop::widgets
