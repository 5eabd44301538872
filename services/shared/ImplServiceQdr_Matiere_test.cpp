// The subjects' service: the meta-subject completion, the creation with its
// colour, sub-subjects and exam students, the change of meta-subject and its
// level links, and the deletion over the tables that name the subject.
#include "services/shared/ImplServiceQdr_Matiere.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/EssaiMatieres_test.h"

namespace services::shared::essai::impl_service_qdr_matiere_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using objectdb::TypeOptionOperationTableau;

using TMatieres = TEssaiMatieres;

TEST_F(TMatieres, CreationWithoutMetaSubjectCreatesOneOfItsLabelCutTo30) {
  const String libelle = u"SCIENCES ET TECHNOLOGIES DU NUMERIQUE XY";  // 40 characters
  ASSERT_EQ(libelle.size(), 40u);
  Cardinal cree = 0;
  Matieres->Creer(libelle, u"STN", 0, 0x00FF00, false, cree, false);
  const sh::TypeMatiere m = Base->XiMatiere()->Get(cree);
  ASSERT_NE(m.NumeroMetaMatiere, 0u);
  const sh::TypeMetaMatiere meta = Base->XiMetaMatiere()->Get(m.NumeroMetaMatiere);
  EXPECT_EQ(String(meta.Libelle), libelle.substr(0, 30));
  EXPECT_EQ(String(meta.LibelleLong), u"");
  // The colour went to the meta-subject, the subject keeps the table's silver.
  EXPECT_EQ(meta.CouleurMeta, 0x00FF00u);
  EXPECT_EQ(m.CouleurMatiere, 12632256u);
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(TMatieres, CreationTakesTheCorrespondenceOrTheMetaSubjectOfTheSameLabel) {
  const Cardinal lv1 = Meta(u"LV1", sh::TypeOrigineCreationMetaMatiere::OCMM_Pre_LV1);
  const Cardinal francais = Meta(u"FRANCAIS");
  Ligne(Base->XiCorrespondanceMetaMatiere(), [](as::TypeCorrespondanceMetaMatiere& c) {
    c.LibelleMatiere = u"ANGLAIS LV1";
    c.LibelleCourtMeta = u"LV1";
  });
  const size_t metas = Base->XiMetaMatiere()->NumerosArticles().size();
  Cardinal anglais = 0, lettres = 0;
  Matieres->Creer(u"anglais lv1", u"AGL1", 0, 0, false, anglais, false);
  Matieres->Creer(u"FRANCAIS", u"FRA", 0, 0, false, lettres, false);
  EXPECT_EQ(Base->XiMatiere()->Get(anglais).NumeroMetaMatiere, lv1);
  EXPECT_TRUE(Base->XiMatiere()->Get(anglais).EstLVE) << "the language flag comes from the meta-subject";
  EXPECT_EQ(Base->XiMatiere()->Get(lettres).NumeroMetaMatiere, francais);
  EXPECT_EQ(Base->XiMetaMatiere()->NumerosArticles().size(), metas);
}

TEST_F(TMatieres, CreationMakesTheDefaultSubSubjectsAndLinksTheExamStudents) {
  const Cardinal meta = Meta(u"MATHEMATIQUES");
  const Cardinal examen = Ligne(Base->XiExamenScolaire(), [](sh::TypeExamenScolaire&) {});
  Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
    r.NumeroExamenScolaire = examen;
    r.NumeroMetaMatiere = meta;
  });
  const auto eleve = [&](const String& ANom, Cardinal AExamen) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = ANom;
      e.NumeroExamenScolaire = AExamen;
    });
  };
  const Cardinal e1 = eleve(u"A", examen);
  eleve(u"B", 0);
  const Cardinal e3 = eleve(u"C", examen);
  Cardinal cree = 0;
  Matieres->Creer(u"MATHS", u"MAT", meta, 0, true, cree, false);
  const std::string n = std::to_string(cree);
  EXPECT_THAT(Faux.Journal,
              ElementsAre("SousMatiere.Creer(" + n + ",_,_)", "SousMatiere.Creer(" + n + ",_,_)",
                          "RelationMetaMatiereEleve.CreerTableauPourTableauEleve([" + std::to_string(e1) + "," +
                              std::to_string(e3) + "],_,_,_)"));
}

TEST_F(TMatieres, ChangeOfMetaSubjectKeepsTheOldLevelLinkStillUsedAndAddsTheNewOnes) {
  const Cardinal ancienne = Meta(u"SCIENCES");
  const Cardinal nouvelle = Meta(u"PHYSIQUE");
  const Cardinal n1 = Niveau(u"N1"), n2 = Niveau(u"N2");
  const Cardinal c1 = Classe(u"C1", n1), c2 = Classe(u"C2", n2);
  const Cardinal deplacee = Matiere(u"PHYSIQUE-CHIMIE", ancienne);
  const Cardinal restante = Matiere(u"SVT", ancienne);
  Service(deplacee, c1);
  Service(deplacee, c2);
  Service(restante, c1);  // level N1 stays in use by the old meta-subject
  const Cardinal lienN1 = Lien(ancienne, n1);
  const Cardinal lienN2 = Lien(ancienne, n2);
  Matieres->ModifierMetaMatiere(deplacee, nouvelle);
  auto& liens = *Base->XiRelationNiveauMetaMatiere();
  EXPECT_EQ(Base->XiMatiere()->Get(deplacee).NumeroMetaMatiere, nouvelle);
  EXPECT_EQ(liens.NumeroArticleDeMetaMatiereEtNiveau(ancienne, n1), lienN1);
  EXPECT_EQ(liens.NumeroArticleDeMetaMatiereEtNiveau(ancienne, n2), 0u);
  EXPECT_THAT(Appels("RelationNiveauMetaMatiere.Supprimer"),
              ElementsAre("RelationNiveauMetaMatiere.Supprimer(" + std::to_string(lienN2) + ")"));
  EXPECT_NE(liens.NumeroArticleDeMetaMatiereEtNiveau(nouvelle, n1), 0u);
  EXPECT_NE(liens.NumeroArticleDeMetaMatiereEtNiveau(nouvelle, n2), 0u);
  EXPECT_THAT(Appels("RelationElevePilierDeCompetence."),
              ElementsAre("RelationElevePilierDeCompetence.AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(" +
                          std::to_string(deplacee) + ",_,_)"));
}

TEST_F(TMatieres, ChangeOfMetaSubjectCarriesTheAnnualAppraisalsOfTheSubjectsServices) {
  Faux.Recenser<model::contracts::IServiceAppreciationAnnuelle>().Reaction = [this](const std::string& AOp,
                                                                                   void* const* A) {
    if (AOp != "Modifier") return;
    auto a = *static_cast<const model::assessment::TypeAppreciationAnnuelle*>(A[2]);
    Base->XiAppreciationAnnuelle()->ModifierArticle(*static_cast<Cardinal*>(A[1]), a);
  };
  const Cardinal ancienne = Meta(u"SCIENCES"), nouvelle = Meta(u"PHYSIQUE");
  const Cardinal n1 = Niveau(u"N1");
  const Cardinal c1 = Classe(u"C1", n1);
  const Cardinal deplacee = Matiere(u"PHYSIQUE-CHIMIE", ancienne), restante = Matiere(u"SVT", ancienne);
  const Cardinal s1 = Service(deplacee, c1), s2 = Service(restante, c1);
  const Cardinal eleve = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"DUPONT"; });
  const Cardinal autreEleve = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"DURAND"; });
  auto appreciation = [&](Cardinal AService, Cardinal AMeta, Cardinal AEleve) {
    return Ligne(Base->XiAppreciationAnnuelle(), [&](model::assessment::TypeAppreciationAnnuelle& a) {
      a.NumeroEleve = AEleve;
      a.NumeroNiveau = n1;
      a.NumeroService = AService;
      a.NumeroMetaMatiere = AMeta;
      a.Libelle = u"Bon travail";
    });
  };
  const Cardinal suit = appreciation(s1, ancienne, eleve), deja = appreciation(s1, nouvelle, autreEleve),
                 autre = appreciation(s2, ancienne, eleve);
  Matieres->ModifierMetaMatiere(deplacee, nouvelle);
  auto& t = *Base->XiAppreciationAnnuelle();
  EXPECT_EQ(t.Get(suit).NumeroMetaMatiere, nouvelle);
  EXPECT_EQ(t.Get(suit).Libelle, u"Bon travail");
  EXPECT_EQ(t.Get(deja).NumeroMetaMatiere, nouvelle);
  EXPECT_EQ(t.Get(autre).NumeroMetaMatiere, ancienne) << "another subject's service";
  EXPECT_THAT(Appels("AppreciationAnnuelle."), ElementsAre("AppreciationAnnuelle.Modifier(" + std::to_string(suit) + ",_)"));
}

TEST_F(TMatieres, TheEmptySubjectIsRefusedAndUnchanged) {
  const Cardinal vide = MatiereVide();
  const sh::TypeMatiere avant = Base->XiMatiere()->Get(vide);
  EXPECT_EQ(Message([&] { Matieres->Supprimer(vide); }), "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(Message([&] { Matieres->ModifierLibelle(vide, u"X"); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  ASSERT_TRUE(Base->XiMatiere()->Existe(vide));
  EXPECT_EQ(Base->XiMatiere()->Get(vide).Libelle, avant.Libelle);
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(TMatieres, DeletionClearsTheReferringRowsInOrderThroughTheirServices) {
  const Cardinal vide = MatiereVide();
  const Cardinal meta = Meta(u"HISTOIRE");
  const Cardinal s = Matiere(u"HISTOIRE", meta);
  const Cardinal autre = Matiere(u"GEO", meta);
  const Cardinal p = Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& x) {
    x.Nom = u"P1";
    x.NumeroMatierePref = s;
  });
  Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& x) {
    x.Nom = u"P2";
    x.NumeroMatierePref = autre;
  });
  const Cardinal classe = Classe(u"C", 0);
  const Cardinal service = Service(s, classe);
  Service(autre, classe);
  const Cardinal sm = Ligne(Base->XiSousMatiere(), [&](as::TypeSousMatiere& x) { x.NumeroMatiereMere = s; });
  const Cardinal cours = Ligne(Base->XiCours(), [&](as::TypeCours& x) { x.NumeroMatiere = s; });
  const Cardinal h = Ligne(Base->XiHistorique(), [&](as::TypeHistorique& x) { x.NumeroMatiere = s; });
  namespace mc = model::contracts;
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
      auto x = Base->XiProfesseur()->Get(n);
      x.NumeroMatierePref = *static_cast<Cardinal*>(A[2]);
      Base->XiProfesseur()->ModifierCS(n, x);
    }
  };
  Supprimant<mc::IServiceSousMatiere>(Base->XiSousMatiere());
  Supprimant<mc::IServiceService>(Base->XiService());
  Supprimant<mc::IServiceCours>(Base->XiCours());
  Supprimant<mc::IServiceHistorique>(Base->XiHistorique());
  Matieres->Supprimer(s);
  EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroMatierePref, vide);
  EXPECT_FALSE(Base->XiMatiere()->Existe(s));
  const auto n = [](Cardinal x) { return std::to_string(x); };
  EXPECT_THAT(Faux.Journal, ElementsAre("Professeur.ModifierMatierePrefTableau([" + n(p) + "]," + n(vide) + ",_)",
                                        "SousMatiere.Supprimer(" + n(sm) + ")",
                                        "Service.SupprimerTableau([" + n(service) + "],_)",
                                        "Cours.Supprimer(" + n(cours) + ")", "Historique.Supprimer(" + n(h) + ")"));
}

// The steps waiting for their tables run at their place in the order.
TJournal* gJournalEtapes = nullptr;
void EtapeDispenses(model::queries::TBaseXiVlq&, const objectdb::TListeProxiesServicesInvocables&, Cardinal ANumero,
                    Cardinal, Cardinal) {
  gJournalEtapes->push_back("exemptions of " + std::to_string(ANumero));
}

TEST_F(TMatieres, AnInstalledPendingStepRunsInItsPlace) {
  const Cardinal s = Matiere(u"EPS", Meta(u"EPS"));
  const Cardinal cours = Ligne(Base->XiCours(), [&](as::TypeCours& x) { x.NumeroMatiere = s; });
  Supprimant<model::contracts::IServiceCours>(Base->XiCours());
  gJournalEtapes = &Faux.Journal;
  InstallerEtapeEnAttente(TypeEtapeEnAttente::SupprimerDispensesDeMatiere, &EtapeDispenses);
  Matieres->Supprimer(s);
  InstallerEtapeEnAttente(TypeEtapeEnAttente::SupprimerDispensesDeMatiere, nullptr);
  EXPECT_THAT(Faux.Journal, ElementsAre("exemptions of " + std::to_string(s), "Cours.Supprimer(" + std::to_string(cours) + ")"));
}

TEST_F(TMatieres, ARaisingCascadeUndoesTheDeletion) {
  const Cardinal s = Matiere(u"LATIN", Meta(u"LATIN"));
  Ligne(Base->XiCours(), [&](as::TypeCours& x) { x.NumeroMatiere = s; });
  Faux.Recenser<model::contracts::IServiceCours>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("course kept");
  };
  EXPECT_EQ(Message([&] { Matieres->Supprimer(s); }), "course kept");
  EXPECT_TRUE(Base->XiMatiere()->Existe(s));
}

TEST_F(TMatieres, DeleteAllGoesOnAndRecordsTheRefusedSubject) {
  const Cardinal vide = MatiereVide();
  const Cardinal meta = Meta(u"ARTS");
  Matiere(u"ARTS", meta);
  Matiere(u"MUSIQUE", meta);
  auto r = Matieres->SupprimerToutes(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_EQ(Base->XiMatiere()->NumerosArticles(), TCardinalDynArray{vide});
  auto* partiel = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.Get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->GetEchecs(), std::vector<Cardinal>{vide});
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_matiere_test
