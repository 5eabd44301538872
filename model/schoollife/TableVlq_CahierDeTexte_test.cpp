// The homework diary and its categories: entries by course and week set, the
// visa and group lookups, and the built-in categories.
#include "model/schoollife/TableVlq_CahierDeTexte.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/assessment/EssaiTables_test.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::table_vlq_cahier_de_texte_test {
namespace {

namespace a = model::assessment;
using a::essai::Creer;
using a::essai::Message;

class TBaseCahierDeTexte : public objectdb::TBaseXi {
 public:
  TBaseCahierDeTexte() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Matieres = Ajouter(std::make_unique<model::shared::TXiMatiere>(nullptr, nullptr, nullptr));
    Personnels =
        Ajouter(std::make_unique<model::shared::TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr));
    Groupes = Ajouter(std::make_unique<a::TXiGroupe>(nullptr));
    Cours = Ajouter(std::make_unique<a::TXiCours>(nullptr, Groupes, Matieres));
    Categories = Ajouter(std::make_unique<TXiCategorieCahierDeTexte>());
    Cahiers = Ajouter(std::make_unique<TXiCahierDeTexte>(Categories, Cours, Personnels));
  }
  model::shared::TXiMatiere* Matieres;
  model::shared::TXiPersonnel* Personnels;
  a::TXiGroupe* Groupes;
  a::TXiCours* Cours;
  TXiCategorieCahierDeTexte* Categories;
  TXiCahierDeTexte* Cahiers;
};

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

class CahierDeTexte : public ::testing::Test {
 protected:
  Cardinal Cours(Cardinal AGroupe = 0) {
    a::TypeCours c;
    c.NumeroMatiere = FMatiere;
    c.NumeroGroupe = AGroupe;
    return Creer(*B.Cours, c);
  }
  Cardinal Entree(Cardinal ACours, const TypeDomaine& ADomaine, core::TDateTime AVisa = 0, Cardinal APersonnel = 0,
                  Cardinal ACategorie = 0) {
    TypeCahierDeTexte e;
    B.Cahiers->InitialiserArticle(e);
    e.NumeroCours = ACours;
    e.Domaine = ADomaine;
    e.DateVisa = AVisa;
    e.NumeroPersonnel = APersonnel;
    e.NumeroCategorie = ACategorie;
    return Creer(*B.Cahiers, e);
  }
  Cardinal Categorie(const String& ALibelle) { return Creer(*B.Categories, TypeCategorieCahierDeTexte{0, ALibelle}); }

  TBaseCahierDeTexte B;
  Cardinal FMatiere = Creer(*B.Matieres, model::shared::TypeMatiere{});
};

TEST_F(CahierDeTexte, EntriesOfACourseAreFoundOnExactlyTheirWeeksTheLowestNumberFirst) {
  const Cardinal cours = Cours();
  const Cardinal autre = Cours();
  const Cardinal premier = Entree(cours, Semaines({3, 4}));
  const Cardinal second = Entree(cours, Semaines({3, 4}));  // the same natural key is allowed
  const Cardinal trois = Entree(cours, Semaines({3}));
  Entree(autre, Semaines({7}));
  ASSERT_NE(second, 0u);
  EXPECT_LT(premier, second);

  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(cours, Semaines({3, 4})), premier);
  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(cours, Semaines({3})), trois);
  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(cours, Semaines({4})), 0u);  // overlapping is not enough
  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(autre, Semaines({3})), 0u);
  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(cours, Semaines({})), 0u);
  // Bit 0 and the bits above week 52 hold no week: they count neither in the key nor in the overlap.
  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(cours, Semaines({0, 3, 54})), trois);
  const Cardinal horsSemaines = Entree(autre, Semaines({0, 53}));
  EXPECT_EQ(B.Cahiers->NumeroArticleDuCoursDansLeDomaine(autre, Semaines({})), horsSemaines);

  const struct {
    Cardinal Numero;
    TypeDomaine Domaine;
    bool Attendu;
  } cas[] = {
      {trois, Semaines({3, 4}), true},  {trois, Semaines({4, 5}), false},     {premier, Semaines({4}), true},
      {trois, Semaines({}), false},     {horsSemaines, Semaines({0, 53}), false}, {9999, Semaines({3}), false},
      {0, Semaines({3}), false},
  };
  for (size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(B.Cahiers->EstDansLeDomaine(cas[i].Numero, cas[i].Domaine), cas[i].Attendu) << "case " << i;
  EXPECT_EQ(B.Cahiers->DateVisa(9999), 0.0);
  EXPECT_EQ(B.Cahiers->GetNumeroPersonnel(9999), 0u);
}

TEST_F(CahierDeTexte, TheEntriesOfACourseComeByWeekSetAsOneNumberThenByArticleNumber) {
  const Cardinal cours = Cours();
  const Cardinal neuf = Entree(cours, Semaines({9}));
  const Cardinal cinq = Entree(cours, Semaines({5}));
  const Cardinal deuxA = Entree(cours, Semaines({2}));
  const Cardinal deuxB = Entree(cours, Semaines({2}));
  const Cardinal deuxEtTrente = Entree(cours, Semaines({2, 30}));
  // Week 9 is in the second byte: a byte-wise order would put it before week 2.
  EXPECT_EQ(B.Cahiers->NumerosArticlesDeCoursNumero(cours),
            (TCardinalDynArray{deuxA, deuxB, cinq, neuf, deuxEtTrente}));
  EXPECT_EQ(B.Cahiers->NumerosArticlesDeCoursNumero(Cours()).size(), 0u);

  // A freed number is taken again: article-number order, not creation order, breaks the tie.
  B.Cahiers->DetruireCS(deuxA);
  const Cardinal deuxC = Entree(cours, Semaines({2}));
  ASSERT_EQ(deuxC, deuxA);
  EXPECT_EQ(B.Cahiers->NumerosArticlesDeCoursNumero(cours),
            (TCardinalDynArray{deuxC, deuxB, cinq, neuf, deuxEtTrente}));
}

TEST_F(CahierDeTexte, TheLatestVisaOfACourseAndWhetherAGroupHasEntries) {
  const Cardinal groupe = Creer(*B.Groupes, a::TypeGroupe{});
  const Cardinal vide = Creer(*B.Groupes, a::TypeGroupe{});
  const Cardinal premierCours = Cours(groupe);
  EXPECT_FALSE(B.Cahiers->ExisteCahierDeTexteSaisiePourLeGroupe(groupe));
  EXPECT_FALSE(B.Cahiers->ExisteCahierDeTexteSaisiePourLeGroupe(vide));
  const Cardinal secondCours = Cours(groupe);
  const Cardinal personnel = Creer(*B.Personnels, model::shared::TypePersonnel{});
  Entree(secondCours, Semaines({1}), 39990, personnel);
  const Cardinal vise = Entree(secondCours, Semaines({2}), 40000);
  Entree(secondCours, Semaines({3}));
  EXPECT_TRUE(B.Cahiers->ExisteCahierDeTexteSaisiePourLeGroupe(groupe));
  EXPECT_FALSE(B.Cahiers->ExisteCahierDeTexteSaisiePourLeGroupe(vide));

  EXPECT_EQ(B.Cahiers->DateDernierVisaDuCours(secondCours), 40000.0);
  EXPECT_EQ(B.Cahiers->DateDernierVisaDuCours(premierCours), 0.0);
  EXPECT_EQ(B.Cahiers->DateVisa(vise), 40000.0);
  EXPECT_EQ(B.Cahiers->GetNumeroPersonnel(vise), 0u);
  EXPECT_EQ(B.Cahiers->NumerosArticlesDePersonnelNumero(personnel).size(), 1u);
  EXPECT_EQ(B.Cahiers->GetNumeroPersonnel(B.Cahiers->NumerosArticlesDePersonnelNumero(personnel)[0]), personnel);
  Entree(premierCours, Semaines({4}));
  EXPECT_EQ(B.Cahiers->DateDernierVisaDuCours(premierCours), 0.0);  // entries without a visa
}

TEST_F(CahierDeTexte, AnEntryNeedsAnExistingCourseAndKeepsItsCategoryAndCourse) {
  EXPECT_EQ(Message([&] { Entree(0, Semaines({1})); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiCahierDeTexte : NumeroCours -> TXiCours");
  EXPECT_EQ(Message([&] { Entree(Cours() + 1, Semaines({1})); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiCahierDeTexte : NumeroCours -> TXiCours");
  EXPECT_EQ(Message([&] { Entree(Cours(), Semaines({1}), 0, 7, 8); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiCahierDeTexte : (null_ok) NumeroCategorie -> "
            u"TXiCategorieCahierDeTexte, TXiCahierDeTexte : (null_ok) NumeroPersonnel -> TXiPersonnel");
  EXPECT_EQ(B.Cahiers->NombreArticles(), 0u);

  const Cardinal cours = Cours();
  const Cardinal devoir = Categorie(u"Devoir");
  const Cardinal sansCategorie = Entree(cours, Semaines({1}));
  const Cardinal avecCategorie = Entree(cours, Semaines({2}), 0, 0, devoir);
  EXPECT_EQ(B.Cahiers->NumerosArticlesDeCategorieNumero(devoir), (TCardinalDynArray{avecCategorie}));
  EXPECT_EQ(B.Cahiers->NumerosArticlesDeCategorieNumero(0), (TCardinalDynArray{sansCategorie}));
  for (const auto& supprimer : {std::function<void()>([&] { B.Categories->DetruireCS(devoir); }),
                                std::function<void()>([&] { B.Cours->DetruireCS(cours); })})
    EXPECT_EQ(Message(supprimer), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(B.Categories->Existe(devoir));
  EXPECT_TRUE(B.Cours->Existe(cours));
}

TEST_F(CahierDeTexte, BuiltInCategoriesAreNeitherModifiableNorDeletableAndLabelsAreUniqueIgnoringCase) {
  // The manager registers the categories of its keys in their order; these labels stand for their texts.
  std::vector<Cardinal> integrees;
  for (const char16_t* cle : kClesCategoriesCahierDeTexte) {
    const String libelle = String(cle).substr(String(u"VlqCategorieCahierDeTexte").size());
    const Cardinal n = B.Categories->NumeroArticleDeLibelle(libelle);
    integrees.push_back(n ? n : Categorie(libelle));
    B.Categories->AjouterPreExistants(integrees.back());
  }
  const Cardinal utilisateur = Categorie(u"Sortie");
  for (Cardinal n : integrees) {
    EXPECT_FALSE(B.Categories->EstModifiable(n));
    EXPECT_FALSE(B.Categories->EstSupprimable(n));
  }
  EXPECT_TRUE(B.Categories->EstModifiable(utilisateur));
  EXPECT_TRUE(B.Categories->EstSupprimable(utilisateur));

  EXPECT_EQ(B.Categories->NumeroArticleDeLibelle(u"cours"), integrees[0]);
  EXPECT_EQ(B.Categories->NumeroArticleDeLibelle(u"Inconnue"), 0u);
  EXPECT_EQ(Categorie(u"cours"), 0u);
  EXPECT_EQ(B.Categories->NombreArticles(), 7u);
  // Labels keep 150 units.
  const String long151 = String(150, u'x') + u"y";
  const Cardinal longue = Categorie(long151);
  EXPECT_EQ(B.Categories->Get(longue).Libelle.VersChaine(), String(150, u'x'));

  B.Categories->Vider();
  const Cardinal apres = Categorie(u"Cours");
  EXPECT_TRUE(B.Categories->EstModifiable(apres));
  EXPECT_TRUE(B.Categories->EstSupprimable(apres));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_cahier_de_texte_test
