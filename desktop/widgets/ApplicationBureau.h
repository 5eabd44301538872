#pragma once
// Our application object: an event handler that raises does not unwind
// through the toolkit; notify hands the failure to a replaceable routine
// (by default shown through the message routine) and the event counts as
// not handled.
#include <QApplication>
#include <exception>
#include <functional>

namespace desktop::widgets {

using TRoutineExceptionApplication = std::function<void(std::exception_ptr)>;
TRoutineExceptionApplication& RoutineExceptionApplication();
// The default routine: the failure's text in an alert.
void AfficherExceptionApplication(std::exception_ptr AException);
// Runs ANotifier; a failure goes to the routine and the answer is false.
bool NotifierSousGarde(const std::function<bool()>& ANotifier);

class TApplicationBureau : public QApplication {
 public:
  TApplicationBureau(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* ARecepteur, QEvent* AEvenement) override;
};

}  // namespace desktop::widgets
