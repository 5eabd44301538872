#pragma once
// A whole product base with the tables the product services' proxies name
// stored under their contract names, its list of local services, and fakes
// of the services these call that are not built yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "objectdb/NetBaseTrans.h"
#include "objectdb/NetXi.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ProxyServiceLocal.h"
#include "services/shared/ServiceInvocable.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::product::essai {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using core::TRef;

struct TCoteVlq {
  TCoteVlq();
  ~TCoteVlq();
  template <class X>
  void Persister(X* ATable, const String& ANom) {
    shared::essai::Persister(Net, Base.get(), ATable, ANom);
  }
  template <class S>
  S& Creer() {
    auto s = shared::CreerService<S>(&Liste, Base.get(), &Net);
    return *s;  // the registered proxy keeps it
  }
  // AService answers I in this list, as a service of another layer would.
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<shared::TProxyServiceLocal>();
    proxy->SetServiceImpl(TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  // The toy stored base, built in the companion file: its tables, commands
  // and formatters weigh on every unit that would see them.
  std::unique_ptr<objectdb::TNetBaseMonoFichier> Jouet;
  objectdb::TNetBaseMonoFichier& Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
};

using shared::essai::Message;

// Raised by the operations of a fake that no test reaches.
[[noreturn]] inline void NonAttendu() { throw std::logic_error("operation not expected by this test"); }

// The diary service: only the category of an entry is written, in the base.
class TFauxCahierDeTexte : public core::TObjetInterfacable, public virtual model::contracts::IServiceCahierDeTexte {
 public:
  using T = TRef<core::IResultat>;
  using C = Cardinal;
  explicit TFauxCahierDeTexte(model::queries::TBaseXiVlq& ABase) : core::TObjetInterfacable(false), FBase(ABase) {}
  [[nodiscard]] T ModifierCategorie(C ANumero, C ACategorie) override {
    Appels.push_back({ANumero, ACategorie});
    auto e = FBase.XiCahierDeTexte()->Get(ANumero);
    e.NumeroCategorie = ACategorie;
    FBase.XiCahierDeTexte()->ModifierCS(ANumero, e);
    return {};
  }
  [[nodiscard]] T CreerSurModele(const model::contracts::TypeCahierDeTexte&, C&) override { NonAttendu(); }
  [[nodiscard]] T Creer(const String&, C, const model::contracts::TypeDomaineHebdomadaire&, C&) override { NonAttendu(); }
  [[nodiscard]] T Modifier(C, const model::contracts::TypeCahierDeTexte&) override { NonAttendu(); }
  [[nodiscard]] T ModifierTitre(C, const String&) override { NonAttendu(); }
  [[nodiscard]] T ModifierCours(C, C) override { NonAttendu(); }
  [[nodiscard]] T ModifierContenu(C, const String&) override { NonAttendu(); }
  [[nodiscard]] T ModifierPublication(C, bool) override { NonAttendu(); }
  [[nodiscard]] T ModifierDateVisa(C, core::TDateTime) override { NonAttendu(); }
  [[nodiscard]] T ModifierDateVisaTableau(const TCardinalDynArray&, core::TDateTime, objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  [[nodiscard]] T ModifierPersonnel(C, C) override { NonAttendu(); }
  [[nodiscard]] T ModifierPersonnelTableau(const TCardinalDynArray&, C, objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  [[nodiscard]] T ModifierDomaineSurModificationPremierLundi(C, core::Integer, const model::contracts::TypeDomaineHebdomadaire&) override {
    NonAttendu();
  }
  [[nodiscard]] T VerifierTableauSurModificationDerniereDate(const TCardinalDynArray&, const model::contracts::TypeDomaineHebdomadaire&,
                                                             objectdb::TypeOptionOperationTableau) override {
    NonAttendu();
  }
  [[nodiscard]] T Supprimer(C, bool) override { NonAttendu(); }
  [[nodiscard]] T SupprimerTableau(const TCardinalDynArray&, bool, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }

  std::vector<std::pair<C, C>> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceCahierDeTexte>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::queries::TBaseXiVlq& FBase;
};

}  // namespace services::product::essai
