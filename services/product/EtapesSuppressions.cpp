#include "services/product/EtapesSuppressions.h"

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "objectdb/BaseXi.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/ImplServiceQdr_Personnel.h"

namespace services::product {

namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using core::TCardinalDynArray;
using model::queries::TBaseXiVlq;
using objectdb::TListeProxiesServicesInvocables;
using shared::TypeEtapeEnAttente;

// The first error raises: the deletion around it rolls back.
void Lever(const core::TRef<core::IResultat>& AResultat) {
  if (AResultat && AResultat->GetEstUneErreur()) AResultat->DeclencherException();
}

void DetacherCiviliteMaitresDeStage(TBaseXiVlq& B, const TListeProxiesServicesInvocables& L, Cardinal ACivilite,
                                    Cardinal, Cardinal) {
  shared::Cascade<mc::IServiceMaitreDeStage>(L, B.XiMaitreDeStage()->NumerosArticlesDeCiviliteNumero(ACivilite),
                                             [](mc::IServiceMaitreDeStage& s, const TCardinalDynArray& t) {
                                               Lever(s.ModifierCiviliteTableau(t, 0, shared::kAnnulerSiErreur));
                                             });
}

void DetacherCiviliteResponsablesEntreprises(TBaseXiVlq& B, const TListeProxiesServicesInvocables& L,
                                             Cardinal ACivilite, Cardinal, Cardinal) {
  shared::CascadeParArticle<mc::IServiceEntreprise>(
      L, B.XiEntreprise()->NumerosArticlesDeCiviliteResponsableNumero(ACivilite),
      [](mc::IServiceEntreprise& s, Cardinal n) { Lever(s.ModifierCiviliteResponsable(n, 0)); });
}

void DetacherEntreprisesDePays(TBaseXiVlq& B, const TListeProxiesServicesInvocables& L, Cardinal APays, Cardinal,
                               Cardinal) {
  shared::CascadeParArticle<mc::IServiceEntreprise>(
      L, B.XiEntreprise()->NumerosArticlesDePaysNumero(APays),
      [](mc::IServiceEntreprise& s, Cardinal n) { Lever(s.ModifierPays(n, 0)); });
}

void SupprimerDispensesDeMatiere(TBaseXiVlq& B, const TListeProxiesServicesInvocables& L, Cardinal AMatiere, Cardinal,
                                 Cardinal) {
  shared::Cascade<mc::IServiceDispense>(L, B.XiDispense()->NumerosArticlesDeMatiereNumero(AMatiere),
                                        shared::kSupprimerTableau);
}

// The whole row goes back with subject 0.
void DetacherPunitionsDeMatiere(TBaseXiVlq& B, const TListeProxiesServicesInvocables& L, Cardinal AMatiere, Cardinal,
                                Cardinal) {
  auto& punitions = *B.XiPunition();
  shared::CascadeParArticle<mc::IServicePunition>(L, punitions.NumerosArticlesDeMatiereNumero(AMatiere),
                                                  [&](mc::IServicePunition& s, Cardinal n) {
                                                    sl::TypePunition p = punitions.Get(n);
                                                    p.NumeroMatiere = 0;
                                                    Lever(s.Modifier(n, shared::ContratDe<mc::TypePunition>(p)));
                                                  });
}

void SupprimerRelationsMatiereGEPDeMatiere(TBaseXiVlq& B, const TListeProxiesServicesInvocables& L, Cardinal AMatiere,
                                           Cardinal, Cardinal) {
  shared::Cascade<mc::IServiceRelationMatiereMatiereGEP>(
      L, B.XiRelationMatiereMatiereGEP()->NumerosArticlesDeMatiereNumero(AMatiere), shared::kSupprimerTableau);
}

// A staff member's rows in a product base; none in another base.
template <class F>
shared::TRecherchesSuppressionPersonnel::TRecherche DuPersonnel(F ALignes) {
  return [ALignes](objectdb::TBaseXi& ABase, Cardinal APersonnel) {
    auto* b = dynamic_cast<TBaseXiVlq*>(&ABase);
    return b ? ALignes(*b, APersonnel) : TCardinalDynArray{};
  };
}

}  // namespace

void InstallerEtapesSuppressionsVlq() {
  using E = TypeEtapeEnAttente;
  shared::InstallerEtapeEnAttente(E::DetacherCiviliteMaitresDeStage, &DetacherCiviliteMaitresDeStage);
  shared::InstallerEtapeEnAttente(E::DetacherCiviliteResponsablesEntreprises, &DetacherCiviliteResponsablesEntreprises);
  shared::InstallerEtapeEnAttente(E::DetacherEntreprisesDePays, &DetacherEntreprisesDePays);
  shared::InstallerEtapeEnAttente(E::SupprimerDispensesDeMatiere, &SupprimerDispensesDeMatiere);
  shared::InstallerEtapeEnAttente(E::DetacherPunitionsDeMatiere, &DetacherPunitionsDeMatiere);
  shared::InstallerEtapeEnAttente(E::SupprimerRelationsMatiereGEPDeMatiere, &SupprimerRelationsMatiereGEPDeMatiere);

  auto& r = shared::RecherchesSuppressionPersonnel();
  r.Communications =
      DuPersonnel([](TBaseXiVlq& b, Cardinal n) { return b.XiCommunication()->NumerosArticlesDePersonnelNumero(n); });
  r.Dossiers =
      DuPersonnel([](TBaseXiVlq& b, Cardinal n) { return b.XiDossier()->NumerosArticlesDePersonnelNumero(n); });
  r.ProgrammationsPunitionSurveillees = DuPersonnel([](TBaseXiVlq& b, Cardinal n) {
    return b.XiProgrammationPunition()->NumerosArticlesDePersonnelSurveillantNumero(n);
  });
  r.PunitionsDemandees = DuPersonnel(
      [](TBaseXiVlq& b, Cardinal n) { return b.XiPunition()->NumerosArticlesDePersonnelDemandeurNumero(n); });
  r.ReportsPunitionSurveilles = DuPersonnel(
      [](TBaseXiVlq& b, Cardinal n) { return b.XiReportPunition()->NumerosArticlesDePersonnelSurveillantNumero(n); });
  r.Sanctions =
      DuPersonnel([](TBaseXiVlq& b, Cardinal n) { return b.XiSanction()->NumerosArticlesDePersonnelNumero(n); });
  r.SuivisAbsence = [](objectdb::TBaseXi& ABase, Cardinal APersonnel) {
    std::pair<TCardinalDynArray, TCardinalDynArray> suivis;
    if (auto* b = dynamic_cast<TBaseXiVlq*>(&ABase)) {
      auto& t = *b->XiSuiviAbsenceRetard();
      for (const Cardinal n : t) {
        const sl::TypeSuiviAbsenceRetard& s = *t.Lire(n);
        if (s.Envoi.NumeroPersonnel == APersonnel) suivis.first.push_back(n);
        if (s.Reponse.NumeroPersonnel == APersonnel) suivis.second.push_back(n);
      }
    }
    return suivis;
  };
}

}  // namespace services::product
