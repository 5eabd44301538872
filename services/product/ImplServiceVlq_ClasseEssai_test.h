#pragma once
// The students' fixture with the class-structure services (classes, groups,
// memberships, class periods, streams, families, links, base information)
// the history service and the shared level and past-year class services; fakes, each call in
// the journal, of the services not built here (teaching services, lessons,
// guidance, sub-families, generic comments, marks, pillars,
// correspondences, coefficients, web audiences). A standard bulletin, the
// six official periods (the year's dates from 1 September 2025) and a user
// period are in the base.
#include "core/Traduction.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/ImplServiceVlq_Filiere.h"
#include "services/product/ImplServiceVlq_Groupe.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/product/ImplServiceVlq_InformationBase.h"
#include "services/product/ImplServiceVlq_LiensStructureClasse.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ListesOrientationsClasse.h"
#include "services/shared/ImplServiceQdr_ClasseHistorique.h"
#include "services/shared/ImplServiceQdr_Niveau.h"

namespace services::product::essai {

using PO = model::params::TypePeriodeNotationOfficielle;

inline void PersisterTablesClasse(TCoteVlq& C) {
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

class TEssaiClasses : public TEssaiEleves {
 protected:
  TEssaiClasses() {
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
  ~TEssaiClasses() override {
    CrochetsClasse() = {};
    CrochetsRelationGroupeEleve() = {};
  }

  as::TypeClasse GetClasse(Cardinal n) { return C.Base->XiClasse()->Get(n); }
  // A level made through the levels' contract (the shared services answer it).
  Cardinal NouveauNiveau(const core::String& ALibelle) {
    Cardinal n = 0;
    EXPECT_EQ(mc::Acceder<mc::IServiceNiveau>(C.Liste)->Creer(ALibelle, n).Get(), nullptr);
    return n;
  }
  Cardinal Cree(const core::String& ANom) {
    Cardinal n = 0;
    EXPECT_EQ(S->Creer(ANom, n).Get(), nullptr);
    return n;
  }
  // The periods of the class's relations, by period number.
  core::TCardinalDynArray PeriodesDe(Cardinal AClasse) {
    return C.Base->XiRelationPeriodeNotationClasse()->NumerosPeriodesNotationDeClasseNumero(AClasse);
  }
  std::vector<std::string> Appels(const std::string& APrefixe) const { return Faux.Appels(APrefixe); }

  shared::TServiceNiveau* Niveaux = nullptr;
  TServiceClasse* S = nullptr;
  TServiceRelationPeriodeNotationClasse* PeriodesClasses = nullptr;
  TServiceGroupe* Groupes = nullptr;
  TServiceRelationGroupeClasse* GroupesClasses = nullptr;
  TServiceRelationGroupeEleve* Membres = nullptr;
  TServiceFiliere* Filieres = nullptr;
  TServiceFamille* Familles = nullptr;
  TServiceFamilleGenerique* FamillesGeneriques = nullptr;
  TServiceInformationBase* Informations = nullptr;
  TServiceRelationFamille* RelationsFamille = nullptr;
  TServiceRelationClasseMEF* ClassesMEF = nullptr;
  TServiceRelationClasseSimulation* ClassesSimulations = nullptr;
  TServiceRelationMatiereMEF* MatieresMEF = nullptr;
  TServiceRelationInspecteurDiscipline* InspecteursDisciplines = nullptr;
  TServiceRelationExamenScolaireMetaMatiere* ExamensMetaMatieres = nullptr;
  Cardinal PeriodeUtilisateur = 0;
  Cardinal Bulletin = 0;
};

}  // namespace services::product::essai
