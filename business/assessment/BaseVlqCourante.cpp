#include "business/assessment/BaseVlqCourante.h"

#include "platform/ContexteProcessus.h"

namespace business::assessment {

namespace {
TBaseVlq& Courante() {
  static platform::EtatProcessus<TBaseVlq> b("business.assessment.BaseVlq");
  return *b;
}
}  // namespace

const TBaseVlq& BaseVlq() { return Courante(); }
TBaseVlq& ModifierBaseVlq() { return Courante(); }
void InstallerBaseVlq(const TBaseVlq& ABase) { Courante() = ABase; }

}  // namespace business::assessment
