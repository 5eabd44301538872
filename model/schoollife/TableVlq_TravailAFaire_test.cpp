// Homework items, their students, the work models, the teachers' and the
// school's documents and the documents' links to the diary.
#include "model/schoollife/TableVlq_TravailAFaire.h"

#include <gtest/gtest.h>

#include <string>

#include "model/assessment/EssaiTables_test.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "objectdb/BaseXi.h"
#include "platform/Texte.h"

namespace model::schoollife::table_vlq_travail_a_faire_test {
namespace {

namespace a = model::assessment;
namespace s = model::shared;
using a::essai::Creer;
using a::essai::Message;
using G = TypeGenreTravailAFaire;

class TBaseTravaux : public objectdb::TBaseXi {
 public:
  TBaseTravaux() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Fichiers = Ajouter(std::make_unique<s::TXiFichierExterne>());
    Matieres = Ajouter(std::make_unique<s::TXiMatiere>(nullptr, nullptr, nullptr));
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, &Ressources));
    Groupes = Ajouter(std::make_unique<a::TXiGroupe>(nullptr));
    Cours = Ajouter(std::make_unique<a::TXiCours>(nullptr, Groupes, Matieres));
    Eleves = Ajouter(std::make_unique<a::TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr));
    Categories = Ajouter(std::make_unique<TXiCategorieCahierDeTexte>());
    Cahiers = Ajouter(std::make_unique<TXiCahierDeTexte>(Categories, Cours, nullptr));
    DocsEtablissement = Ajouter(std::make_unique<TXiDocJointEtablissement>(Fichiers));
    Modeles = Ajouter(std::make_unique<TXiModeleTravailAFaire>(Professeurs));
    Travaux = Ajouter(std::make_unique<TXiTravailAFaire>(Cahiers));
    Assignations = Ajouter(std::make_unique<TXiRelationTravailAFaireEleve>(Eleves, Travaux));
    Documents = Ajouter(std::make_unique<TXiDocumentJoint>(Fichiers, Professeurs));
    Liens = Ajouter(std::make_unique<TXiRelationDocumentJointTAF>(Cahiers, Documents, Travaux));
  }
  model::params::TParametresRessources Ressources;
  s::TXiFichierExterne* Fichiers;
  s::TXiMatiere* Matieres;
  s::TXiProfesseur* Professeurs;
  a::TXiGroupe* Groupes;
  a::TXiCours* Cours;
  a::TXiEleve* Eleves;
  TXiCategorieCahierDeTexte* Categories;
  TXiCahierDeTexte* Cahiers;
  TXiDocJointEtablissement* DocsEtablissement;
  TXiModeleTravailAFaire* Modeles;
  TXiTravailAFaire* Travaux;
  TXiRelationTravailAFaireEleve* Assignations;
  TXiDocumentJoint* Documents;
  TXiRelationDocumentJointTAF* Liens;
};

class Travaux : public ::testing::Test {
 protected:
  Cardinal Cahier() {
    TypeCahierDeTexte e;
    e.NumeroCours = FCours;
    e.Domaine.Inclure(3);
    return Creer(*B.Cahiers, e);
  }
  Cardinal Travail(Cardinal ACahier, core::TDateTime ADate, const String& ALibelle, G AGenre = G::G2_AFaire) {
    return Creer(*B.Travaux, TypeTravailAFaire{0, ADate, ALibelle, AGenre, ACahier});
  }
  Cardinal Eleve() {
    a::TypeEleve e;
    e.Nom = u"Élève " + platform::U16(std::to_string(++FNumeroNom));
    return Creer(*B.Eleves, e);
  }
  Cardinal Assigner(Cardinal ATravail, Cardinal AEleve) {
    return Creer(*B.Assignations, TypeRelationTravailAFaireEleve{0, AEleve, ATravail, 0});
  }
  Cardinal Professeur(Cardinal AIdent = 0) {
    s::TypeProfesseur p;
    B.Professeurs->InitialiserArticle(p);
    p.Ident = AIdent ? AIdent : B.Professeurs->GetIdentValide();
    p.Nom = u"Professeur " + platform::U16(std::to_string(++FNumeroNom));
    return B.Professeurs->CreerCS(p);
  }
  Cardinal Document(Cardinal AProfesseur, const String& ALibelle,
                    s::TypeNatureLienExterne ANature = s::TypeNatureLienExterne::DJ_URL) {
    TypeDocumentJoint d;
    d.LienExterne.NatureDocument = ANature;
    d.LienExterne.LibellePublie = ALibelle;
    d.NumeroProfesseur = AProfesseur;
    return Creer(*B.Documents, d);
  }
  Cardinal Lien(Cardinal ADocument, Cardinal ACahier, Cardinal ATravail = 0) {
    return Creer(*B.Liens, TypeRelationDocumentJointTAF{0, ADocument, ATravail, ACahier});
  }

  TBaseTravaux B;
  int FNumeroNom = 0;
  Cardinal FCours = Creer(*B.Cours, [this] {
    a::TypeCours c;
    c.NumeroMatiere = Creer(*B.Matieres, s::TypeMatiere{});
    return c;
  }());
};

TEST_F(Travaux, AnEntryHoldsOneItemPerDueDateAndTextCaseIgnoredListedByDateWhateverTheCreationOrder) {
  const Cardinal cahier = Cahier();
  const Cardinal jeudi = Travail(cahier, 45000, u"Exercice 3");
  const Cardinal lundi = Travail(cahier, 44996, u"Exercice 3");  // same text, another day
  ASSERT_NE(lundi, 0u);
  EXPECT_EQ(Travail(cahier, 45000, u"EXERCICE 3"), 0u);  // refused by the unique index
  const Cardinal lundiB = Travail(cahier, 44996, u"Apprendre");
  Travail(Cahier(), 44990, u"Autre entr\u00E9e");

  EXPECT_EQ(B.Travaux->NumerosArticlesDeCahierDeTexteNumero(cahier), (TCardinalDynArray{lundiB, lundi, jeudi}));
  EXPECT_EQ(B.Travaux->NumeroArticleDeCahierDeTexteDateEtLibelle(cahier, 45000, u"exercice 3"), jeudi);
  EXPECT_EQ(B.Travaux->NumeroArticleDeCahierDeTexteDateEtLibelle(cahier, 44999, u"Exercice 3"), 0u);
  EXPECT_EQ(B.Travaux->NumeroArticleDeCahierDeTexteDateEtLibelle(0, 45000, u"Exercice 3"), 0u);
  EXPECT_TRUE(B.Travaux->NumerosArticlesDeCahierDeTexteNumero(9999).empty());
}

TEST_F(Travaux, AnItemNeedsAnExistingEntryAndKeepsItsEntryAndItsStudentLinksFromDeletion) {
  const Cardinal cahier = Cahier();
  EXPECT_EQ(Message([&] { Travail(0, 45000, u"x"); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiTravailAFaire : NumeroCahierDeTexte -> TXiCahierDeTexte");
  EXPECT_EQ(Message([&] { Travail(9999, 45000, u"x"); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiTravailAFaire : NumeroCahierDeTexte -> TXiCahierDeTexte");
  EXPECT_EQ(B.Travaux->NombreArticles(), 0u);  // nothing written
  const Cardinal travail = Travail(cahier, 45000, u"x");
  EXPECT_THROW(B.Cahiers->DetruireCS(cahier), objectdb::EExceptionReferencementArticleSurSuppression);
  const Cardinal eleve = Eleve();
  Assigner(travail, eleve);
  EXPECT_THROW(B.Travaux->DetruireCS(travail), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(B.Eleves->DetruireCS(eleve), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(B.Cahiers->Existe(cahier));
  EXPECT_TRUE(B.Travaux->Existe(travail));
}

TEST_F(Travaux, StudentLinksListBothSidesOnceEachAndAnItemWithoutLinksHasNone) {
  const Cardinal cahier = Cahier();
  const Cardinal t1 = Travail(cahier, 45000, u"a");
  const Cardinal t2 = Travail(cahier, 45001, u"b");
  const Cardinal seul = Travail(cahier, 45002, u"pour tous");
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve();
  const Cardinal r22 = Assigner(t2, e2);
  const Cardinal r12 = Assigner(t1, e2);
  const Cardinal r13 = Assigner(t1, e3);
  const Cardinal r11 = Assigner(t1, e1);
  EXPECT_EQ(Assigner(t1, e3), 0u);  // once per student and item
  EXPECT_THROW(Assigner(t1, 0), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Assigner(0, e1), objectdb::EExceptionReferencementInvalide);

  EXPECT_EQ(B.Assignations->NumerosArticlesDeTravailAFaireNumero(t1), (TCardinalDynArray{r11, r12, r13}));
  EXPECT_EQ(B.Assignations->NumerosElevesDeTravailAFaireNumero(t1), (TCardinalDynArray{e1, e2, e3}));
  EXPECT_EQ(B.Assignations->NumerosArticlesDEleveNumero(e2), (TCardinalDynArray{r12, r22}));
  EXPECT_EQ(B.Assignations->NumerosTravauxAFaireDEleveNumero(e2), (TCardinalDynArray{t1, t2}));
  EXPECT_EQ(B.Assignations->NumeroArticleDeTravailAFaireEtEleve(t2, e2), r22);
  EXPECT_EQ(B.Assignations->NumeroArticleDeTravailAFaireEtEleve(t2, e1), 0u);
  EXPECT_TRUE(B.Assignations->NumerosArticlesDeTravailAFaireNumero(seul).empty());
  EXPECT_TRUE(B.Assignations->NumerosElevesDeTravailAFaireNumero(seul).empty());

  B.Assignations->DetruireCS(r12);
  B.Assignations->DetruireCS(r22);
  EXPECT_TRUE(B.Assignations->NumerosTravauxAFaireDEleveNumero(e2).empty());
}

TEST_F(Travaux, BuiltInModelsAreCommonToEveryTeacherAndNeitherChangedNorDeleted) {
  const Cardinal prof = Professeur();
  const Cardinal commun = Creer(*B.Modeles, TypeModeleTravailAFaire{0, 0, u"Le\u00E7on du jour", G::G1_AApprendre});
  const Cardinal sien = Creer(*B.Modeles, TypeModeleTravailAFaire{0, prof, u"Le\u00E7on du jour", G::G1_AApprendre});
  ASSERT_NE(sien, 0u);  // a teacher's model may share a common text
  EXPECT_EQ(Creer(*B.Modeles, TypeModeleTravailAFaire{0, prof, u"LE\u00C7ON DU JOUR", G::G2_AFaire}), 0u);
  const Cardinal aFaire = Creer(*B.Modeles, TypeModeleTravailAFaire{0, prof, u"Exercices", G::G2_AFaire});
  B.Modeles->AjouterPreExistants(commun);

  EXPECT_EQ(B.Modeles->NumeroArticleDeProfesseurEtLibelle(0, u"le\u00E7on du jour"), commun);
  EXPECT_EQ(B.Modeles->NumeroArticleDeProfesseurEtLibelle(prof, u"Exercices"), aFaire);
  EXPECT_EQ(B.Modeles->NumeroArticleDeProfesseurEtLibelle(0, u"Exercices"), 0u);
  EXPECT_EQ(B.Modeles->NumerosArticlesDeProfesseurNumero(prof), (TCardinalDynArray{aFaire, sien}));
  EXPECT_EQ(B.Modeles->NumerosArticlesDeProfesseurNumero(0), (TCardinalDynArray{commun}));
  EXPECT_FALSE(B.Modeles->EstModifiable(commun));
  EXPECT_FALSE(B.Modeles->EstSupprimable(commun));
  EXPECT_TRUE(B.Modeles->EstModifiable(sien));
  EXPECT_TRUE(B.Modeles->EstSupprimable(sien));
  EXPECT_THROW(B.Professeurs->DetruireCS(prof), objectdb::EExceptionReferencementArticleSurSuppression);
  B.Modeles->Vider();
  EXPECT_FALSE(B.Modeles->EstPreExistant(commun));
}

TEST_F(Travaux, ATeachersDocumentsHaveUniqueNamesCaseIgnoredAndHisFolderIsHisIdent) {
  const Cardinal p1 = Professeur(57), p2 = Professeur();
  const Cardinal d1 = Document(p1, u"Sujet");
  ASSERT_NE(Document(p2, u"Sujet"), 0u);  // another teacher may use the name
  EXPECT_EQ(Document(p1, u"SUJET"), 0u);
  const Cardinal d0 = Document(p1, u"Annexe", s::TypeNatureLienExterne::DJ_Fichier);
  EXPECT_THROW(Document(0, u"Sans professeur"), objectdb::EExceptionReferencementInvalide);

  EXPECT_EQ(B.Documents->NumeroArticleDeProfesseurEtLibellePublie(p1, u"sujet"), d1);
  EXPECT_EQ(B.Documents->NumeroArticleDeProfesseurEtLibellePublie(p1, u"Autre"), 0u);
  EXPECT_EQ(B.Documents->NumerosArticlesDeProfesseurNumero(p1), (TCardinalDynArray{d0, d1}));
  EXPECT_EQ(B.Documents->NumerosArticlesDeFichierExterneNumero(0).size(), 3u);

  EXPECT_EQ(B.Documents->GetRepertoireDocumentJointDuProfNumero(p1), u"57\\");
  EXPECT_EQ(Message([&] { B.Documents->GetRepertoireDocumentJointDuProfNumero(9999); }),
            u"TXiProfesseur Article inexistant");
  EXPECT_EQ(B.DocsEtablissement->GetRepertoire(), u"");

  // The nature alone answers; a free number is neither.
  EXPECT_TRUE(B.Documents->EstUneURL(d1));
  EXPECT_FALSE(B.Documents->EstUnFichier(d1));
  EXPECT_TRUE(B.Documents->EstUnFichier(d0));
  EXPECT_FALSE(B.Documents->EstUneURL(d0));
  EXPECT_FALSE(B.Documents->EstUnFichier(9999));
  EXPECT_FALSE(B.Documents->EstUneURL(9999));
}

TEST_F(Travaux, DocumentsPointToTheirStoredFileWhichTheyKeepFromDeletion) {
  const Cardinal fichier = Creer(*B.Fichiers, s::TypeFichierExterne{});
  TypeDocJointEtablissement d;
  d.LienExterne.LibellePublie = u"R\u00E8glement";
  d.LienExterne.NumeroFichierExterne = fichier;
  const Cardinal doc = Creer(*B.DocsEtablissement, d);
  d.LienExterne.LibellePublie = u"R\u00C8GLEMENT";
  EXPECT_EQ(Creer(*B.DocsEtablissement, d), 0u);
  d.LienExterne.NumeroFichierExterne = 9999;
  d.LienExterne.LibellePublie = u"Autre";
  EXPECT_THROW(Creer(*B.DocsEtablissement, d), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.DocsEtablissement->NumeroArticleDeLibellePublie(u"r\u00E8glement"), doc);
  EXPECT_EQ(B.DocsEtablissement->NumerosArticlesDeFichierExterneNumero(fichier), (TCardinalDynArray{doc}));
  EXPECT_THROW(B.Fichiers->DetruireCS(fichier), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(Travaux, AnEntrysLinksComeByDocumentAndItemAndThoseOfTheEntryItselfApart) {
  const Cardinal prof = Professeur();
  const Cardinal cahier = Cahier();
  const Cardinal travail = Travail(cahier, 45000, u"x");
  const Cardinal docA = Document(prof, u"A"), docB = Document(prof, u"B");
  const Cardinal versTravail = Lien(docA, cahier, travail);
  const Cardinal versCahier = Lien(docB, cahier);
  const Cardinal versCahierA = Lien(docA, cahier);
  const Cardinal double1 = Lien(docB, cahier, travail);
  const Cardinal double2 = Lien(docB, cahier, travail);  // the same link twice is accepted
  ASSERT_NE(double2, 0u);

  EXPECT_EQ(B.Liens->NumerosArticlesDeCahierDeTexteNumero(cahier),
            (TCardinalDynArray{versCahierA, versTravail, versCahier, double1, double2}));
  EXPECT_EQ(B.Liens->NumerosArticlesLiesSeulementAuCahierDeTexte(cahier), (TCardinalDynArray{versCahierA, versCahier}));
  EXPECT_EQ(B.Liens->NumerosArticlesDeDocumentJointNumero(docB), (TCardinalDynArray{versCahier, double1, double2}));
  EXPECT_EQ(B.Liens->NumerosArticlesDeTravailAFaireNumero(travail), (TCardinalDynArray{versTravail, double1, double2}));
  EXPECT_EQ(B.Liens->NumerosArticlesDeTravailAFaireNumero(0), (TCardinalDynArray{versCahierA, versCahier}));

  EXPECT_THROW(Lien(0, cahier), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Lien(docA, 0), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(B.Documents->DetruireCS(docA), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(B.Travaux->DetruireCS(travail), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(B.Liens->NombreArticles(), 5u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_travail_a_faire_test
