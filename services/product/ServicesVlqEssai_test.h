#pragma once
// A whole product base with the tables the product services' proxies name
// stored under their contract names, its list of local services, and fakes
// of the services these call that are not built yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_Ville.h"
#include "objectdb/BaseJouet_test.h"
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
  objectdb::jouet::TBaseJouet Net;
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
