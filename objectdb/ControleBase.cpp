#include "objectdb/ControleBase.h"

namespace objectdb {

namespace {
template <class I, class T>
core::Integer Repondre(T* ASoi, const core::TGUID& AIID, void** AObjet) {
  if (AIID == I::IID || AIID == core::IInterface::IID) {
    *AObjet = static_cast<I*>(ASoi);
    return core::S_OK;
  }
  *AObjet = nullptr;
  return core::E_NOINTERFACE;
}
}  // namespace

core::Integer TNetControleBase::QueryInterface(const core::TGUID& AIID, void** AObjet) {
  return Repondre<IControleBase>(this, AIID, AObjet);
}

core::Integer TNetSessionDeTravail::QueryInterface(const core::TGUID& AIID, void** AObjet) {
  return Repondre<ISessionDeTravail>(this, AIID, AObjet);
}

void TNetSessionDeTravail::Signaler() {
  for (auto& a : FAuditeurs) a(*this);
}

void TNetSessionDeTravail::DeclencherSessionModifiee() {
  if (FSessionModifiee || !EstSessionGeree()) return;
  FSessionModifiee = true;
  Signaler();
}

void TNetSessionDeTravail::ReInitialiserSession() {
  if (!FSessionModifiee) return;
  FSessionModifiee = false;
  Signaler();
}

}  // namespace objectdb
