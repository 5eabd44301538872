#include "basefiles/EssaiNettoyage_test.h"

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ContexteCalculMoyenne.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace basefiles::essai_nettoyage {

namespace as = model::assessment;
namespace mc = model::contracts;
using PO = model::params::TypePeriodeNotationOfficielle;

TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

void TBaseAnnee::SetUp() {
  platform::ReinitialiserContexteProcessus();
  Premiere = D(2022, 9, 1);
  Derniere = D(2023, 7, 4);
  auto& grille = *Base->ParametresGrille();
  grille.Initialiser();
  grille.InitialiserJoursOuvres(grille.JoursOuvres());
  auto& annee = *Base->ParametresAnnee();
  annee.SetPremiereEtDerniereDate(Premiere, Derniere, true);
  const std::pair<PO, TDateTime> fins[] = {
      {PO::PremierTrimestre, D(2022, 12, 1)}, {PO::SecondTrimestre, D(2023, 3, 15)}, {PO::TroisiemeTrimestre, Derniere},
      {PO::PremierSemestre, D(2023, 2, 1)},   {PO::SecondSemestre, Derniere},        {PO::PeriodeContinue, Derniere}};
  for (const auto& f : fins) annee.SetDateFinPeriodeNotationOfficielle(f.first, f.second);
  auto* periodes = Base->XiPeriodeNotation();
  for (const auto& std : as::kPeriodesStd) {
    const Cardinal n = Ligne(periodes, [&](as::TypePeriodeNotation& p) {
      p.Libelle = as::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
  }
  model::queries::TContexteBaseCourante::Recenser(*Base);
  objectdb::TBaseXi::SetListeProxies(*Base, &Liste);
  business::people::AffecterRangBaseCourante(0);
}

void TBaseAnnee::TearDown() {
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  model::queries::TContexteBaseCourante::Retirer(*Base);
  platform::ReinitialiserContexteProcessus();
  business::assessment::InstallerBaseVlq({});
}

Cardinal TBaseAnnee::Classe(const String& ANom, Cardinal ANiveau) {
  return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) {
    c.Nom = decltype(c.Nom)(ANom);
    c.NumeroNiveau = ANiveau;
  });
}

Cardinal TBaseAnnee::Eleve(const String& ANom) {
  return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) { e.Nom = decltype(e.Nom)(ANom); });
}

Cardinal TBaseAnnee::Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  return Ligne(Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = AClasse;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}

Cardinal TBaseAnnee::Periode(const String& ALibelle, TDateTime ADebut, TDateTime AFin) {
  return Ligne(Base->XiPeriodeNotation(), [&](as::TypePeriodeNotation& p) {
    p.Libelle = as::TypeChaineCourte20(ALibelle);
    p.Modifiable = true;
    p.DateDebut = ADebut;
    p.DateFin = AFin;
  });
}

namespace {
const as::TypeHistorique& Ligne(const mc::TypeHistorique& A) { return reinterpret_cast<const as::TypeHistorique&>(A); }
}  // namespace

core::TRef<core::IResultat> THistoriquesEssai::CreerSurModele(const mc::TypeHistorique& AHistorique,
                                                              Cardinal& ANumeroCree) {
  Appels.push_back("CreerSurModele");
  as::TypeHistorique h = Ligne(AHistorique);
  h.Ident = Table->GetIdentValide();
  ANumeroCree = Table->CreerArticle(h);
  return {};
}

core::TRef<core::IResultat> THistoriquesEssai::Modifier(Cardinal ANumero, const mc::TypeHistorique& AHistorique) {
  Appels.push_back("Modifier " + std::to_string(ANumero));
  as::TypeHistorique h = Ligne(AHistorique);
  h.Ident = Table->Get(ANumero).Ident;
  Table->ModifierArticle(ANumero, h);
  return {};
}

core::TRef<core::IResultat> THistoriquesEssai::ModifierIdentPere(Cardinal ANumero, Cardinal AIdentPere) {
  Appels.push_back("ModifierIdentPere " + std::to_string(ANumero));
  auto h = Table->Get(ANumero);
  h.IdentHistoriquePere = AIdentPere;
  Table->ModifierArticle(ANumero, h);
  return {};
}

core::TRef<core::IResultat> THistoriquesEssai::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                objectdb::TypeOptionOperationTableau AOption) {
  Appels.push_back("SupprimerTableau " + std::to_string(ATableau.size()) +
                   (AOption == objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur ? " continuer" : ""));
  for (const Cardinal n : ATableau) Table->DetruireArticle(n);
  return {};
}

}  // namespace basefiles::essai_nettoyage
