// The bodies of the class-structure services' fixture, compiled once per
// test binary: its stored tables, services and fakes are set up here rather
// than in every test unit.
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

#include <utility>

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/shared/TableQdr_ClasseHistorique.h"

namespace services::product::essai {

void PersisterTablesClasse(TCoteVlq& C) {
  auto& b = *C.Base;
  const auto p = [&](auto* ATable, const core::String& ANom) { C.Persister(ATable, ANom); };
  p(b.XiGroupe(), u"Groupe");
  p(b.XiRelationGroupeClasse(), u"RelationGroupeClasse");
  p(b.XiRelationGroupeEleve(), u"RelationGroupeEleve");
  p(b.XiFiliere(), u"Filiere");
  p(b.XiFamille(), u"Famille");
  p(b.XiSousFamille(), u"SousFamille");
  p(b.XiFamilleGenerique(), u"FamilleGenerique");
  p(b.XiRelationFamille(), u"RelationFamille");
  p(b.XiRelationClasseMEF(), u"RelationClasseMEF");
  p(b.XiSimulation(), u"Simulation");
  p(b.XiRelationClasseSimulation(), u"RelationClasseSimulation");
  p(b.XiRelationMatiereMEF(), u"RelationMatiereMEF");
  p(b.XiRelationNiveauMetaMatiere(), u"RelationNiveauMetaMatiere");
  p(b.XiRelationProfMetaMatiere(), u"RelationProfMetaMatiere");
  p(b.XiRelationInspecteurDiscipline(), u"RelationInspecteurDiscipline");
  p(b.XiRelationEtablissementLV1(), u"RelationEtablissementLV1");
  p(b.XiRelationExamenScolaireMetaMatiere(), u"RelationExamenScolaireMetaMatiere");
  p(b.XiRelationPeriodeNotationClasse(), u"RelationPeriodeNotationClasse");
  p(b.XiBulletin(), u"Bulletin");
  p(b.XiInformationBase(), u"InformationBase");
  p(b.XiClasseHistorique(), u"ClasseHistorique");
}

TEssaiClasses::TEssaiClasses() {
  PersisterTablesClasse(C);
  Niveaux = &C.Creer<shared::TServiceNiveau>();
  C.Creer<shared::TServiceClasseHistorique>();
  C.Creer<TServiceHistorique>();
  S = &C.Creer<TServiceClasse>();
  PeriodesClasses = &C.Creer<TServiceRelationPeriodeNotationClasse>();
  Groupes = &C.Creer<TServiceGroupe>();
  GroupesClasses = &C.Creer<TServiceRelationGroupeClasse>();
  Membres = &C.Creer<TServiceRelationGroupeEleve>();
  Filieres = &C.Creer<TServiceFiliere>();
  Familles = &C.Creer<TServiceFamille>();
  FamillesGeneriques = &C.Creer<TServiceFamilleGenerique>();
  Informations = &C.Creer<TServiceInformationBase>();
  RelationsFamille = &C.Creer<TServiceRelationFamille>();
  ClassesMEF = &C.Creer<TServiceRelationClasseMEF>();
  ClassesSimulations = &C.Creer<TServiceRelationClasseSimulation>();
  MatieresMEF = &C.Creer<TServiceRelationMatiereMEF>();
  InspecteursDisciplines = &C.Creer<TServiceRelationInspecteurDiscipline>();
  ExamensMetaMatieres = &C.Creer<TServiceRelationExamenScolaireMetaMatiere>();
  Faux.Recenser<mc::IServiceService>();
  Faux.Recenser<mc::IServiceCours>();
  Faux.Recenser<mc::IServiceOrientationEleve>();
  Faux.Recenser<mc::IServiceSousFamille>();
  Faux.Recenser<mc::IServiceAppreciationGenerique>();
  Faux.Recenser<mc::IServiceNoteDEleve>();
  Faux.Recenser<mc::IServiceRelationElevePilierDeCompetence>();
  Faux.Recenser<mc::IServiceRelationClassePilierDeCompetence>();
  Faux.Recenser<mc::IServiceRelationSessionDeStageClasse>();
  Faux.Recenser<mc::IServiceCorrespondance>();
  Faux.Recenser<mc::IServiceJeuCoefficient>();
  Faux.Recenser<mc::IServiceCoefficientGeneral>();
  Faux.Recenser<mc::IServiceInternetRelationActualitePublic>();
  Faux.Recenser<mc::IServiceInternetRelationEvenementPublic>();
  auto& annee = *C.Base->ParametresAnnee();
  const std::pair<PO, core::TDateTime> fins[] = {{PO::PremierTrimestre, kRentree + 90},
                                                 {PO::SecondTrimestre, kRentree + 180},
                                                 {PO::TroisiemeTrimestre, kRentree + 300},
                                                 {PO::PremierSemestre, kRentree + 140},
                                                 {PO::SecondSemestre, kRentree + 301},
                                                 {PO::PeriodeContinue, kRentree + 302}};
  for (const auto& [p, d] : fins) annee.SetDateFinPeriodeNotationOfficielle(p, d);
  auto* periodes = C.Base->XiPeriodeNotation();
  for (const auto& std : as::kPeriodesStd) {
    const Cardinal n = Ligne(periodes, [&](as::TypePeriodeNotation& p) {
      p.Libelle = as::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
  }
  PeriodeUtilisateur = Ligne(periodes, [&](as::TypePeriodeNotation& p) {
    p.Libelle = u"Stage";
    p.Modifiable = true;
    p.DateDebut = kRentree + 10;
    p.DateFin = kRentree + 40;
  });
  Bulletin = Ligne(C.Base->XiBulletin(), [](as::TypeBulletin& b) { b.Nom = u"Standard"; });
  C.Base->XiBulletin()->SetNumeroStandard(Bulletin);
  // A new class names the standard grade-report template.
  C.Base->XiMaquetteReleve()->SetNumeroStandard(
      Ligne(C.Base->XiMaquetteReleve(), [](as::TypeMaquetteReleve& m) { m.Libelle = u"Standard"; }));
  Faux.Journal.clear();
}

TEssaiClasses::~TEssaiClasses() {
  CrochetsClasse() = {};
  CrochetsRelationGroupeEleve() = {};
}

Cardinal TEssaiClasses::NouveauNiveau(const core::String& ALibelle) {
  Cardinal n = 0;
  EXPECT_EQ(mc::Acceder<mc::IServiceNiveau>(C.Liste)->Creer(ALibelle, n).Get(), nullptr);
  return n;
}

Cardinal TEssaiClasses::Cree(const core::String& ANom) {
  Cardinal n = 0;
  EXPECT_EQ(S->Creer(ANom, n).Get(), nullptr);
  return n;
}

core::TCardinalDynArray TEssaiClasses::PeriodesDe(Cardinal AClasse) {
  return C.Base->XiRelationPeriodeNotationClasse()->NumerosPeriodesNotationDeClasseNumero(AClasse);
}

}  // namespace services::product::essai
