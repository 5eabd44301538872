#include "model/shared/TableQdr_InternetListeReponse.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_InternetEvenement.h"

namespace model::shared::table_qdr_internet_liste_reponse_test {
namespace {

using essai::Creer;

// The answer lists and their answers, wired so that the reference is declared.
class TBaseListes : public objectdb::TBaseXi {
 public:
  TBaseListes() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Listes = Ajouter(std::make_unique<TXiInternetEnumere>());
    Reponses = Ajouter(std::make_unique<TXiInternetListeReponse>(Listes));
  }
  TXiInternetEnumere* Listes;
  TXiInternetListeReponse* Reponses;
};

class AnswerLists : public ::testing::Test {
 protected:
  Cardinal Liste(const String& ANom) {
    TypeInternetEnumere e;
    e.Nom = ANom;
    return Creer(*base.Listes, e);
  }
  Cardinal Reponse(Cardinal AListe, Cardinal ARang, const String& ATexte) {
    TypeInternetListeReponse r;
    r.NumeroEnumere = AListe;
    r.RangAffiche = ARang;
    r.Texte = ATexte;
    return Creer(*base.Reponses, r);
  }
  TBaseListes base;
};

TEST_F(AnswerLists, ListNamesAreUniqueWhateverTheCase) {
  const Cardinal oui = Liste(u"Oui ou non");
  ASSERT_NE(oui, 0u);
  EXPECT_EQ(Liste(u"OUI OU NON"), 0u);
  EXPECT_EQ(base.Listes->NumeroArticleDeNom(TypeChaineCourte20(u"oui ou non")), oui);
  EXPECT_EQ(base.Listes->NumeroArticleDeNom(TypeChaineCourte20(u"Autre")), 0u);
}

TEST_F(AnswerLists, AnswersByTextAndByRankGiveTheSameNumbers) {
  const Cardinal l = Liste(u"Repas");
  const Cardinal autre = Liste(u"Transport");
  const Cardinal b = Reponse(l, 2, u"Bien");
  const Cardinal a = Reponse(l, 2, u"Assez bien");  // the same rank
  const Cardinal t = Reponse(l, 1, u"Très bien");
  Reponse(autre, 0, u"Bus");
  ASSERT_NE(b * a * t, 0u);
  const auto parTexte = base.Reponses->NumerosArticlesDEnumereNumero(l);
  const auto parRang = base.Reponses->NumerosArticlesDEnumereNumeroSuivantIndexRangAffichage(l);
  EXPECT_EQ(parTexte, (objectdb::TCardinalDynArray{a, b, t}));
  ASSERT_EQ(parRang.size(), 3u);
  EXPECT_EQ(parRang[0], t);
  EXPECT_TRUE((parRang[1] == a && parRang[2] == b) || (parRang[1] == b && parRang[2] == a))
      << "both answers of rank 2 come back after rank 1";
  auto trie = parRang;
  std::sort(trie.begin(), trie.end());
  auto trieTexte = parTexte;
  std::sort(trieTexte.begin(), trieTexte.end());
  EXPECT_EQ(trie, trieTexte);
  EXPECT_EQ(base.Reponses->NumeroArticleDEnumereEtTexte(l, TypeChaineCourte30(u"BIEN")), b);
  EXPECT_EQ(base.Reponses->NumeroArticleDEnumereEtTexte(autre, TypeChaineCourte30(u"Bien")), 0u);
}

TEST_F(AnswerLists, ASecondAnswerOfOneTextInOneListIsRefusedButNotInAnother) {
  const Cardinal l = Liste(u"Repas");
  const Cardinal autre = Liste(u"Transport");
  ASSERT_NE(Reponse(l, 1, u"Oui"), 0u);
  EXPECT_EQ(Reponse(l, 2, u"oui"), 0u);
  EXPECT_NE(Reponse(autre, 1, u"Oui"), 0u);
  EXPECT_EQ(base.Reponses->NombreArticles(), 2u);
}

TEST_F(AnswerLists, AnAnswerNeedsAnExistingList) {
  const Cardinal l = Liste(u"Repas");
  for (const Cardinal liste : {Cardinal{0}, l + 7}) {
    TypeInternetListeReponse r;
    r.Ident = base.Reponses->GetIdentValide();
    r.NumeroEnumere = liste;
    r.Texte = u"Oui";
    EXPECT_THROW(base.Reponses->CreerCS(r), objectdb::EExceptionXi) << liste;
  }
  const Cardinal r = Reponse(l, 1, u"Oui");
  ASSERT_NE(r, 0u);
  EXPECT_THROW(base.Listes->DetruireCS(l), objectdb::EExceptionXi) << "a list with answers stays";
  EXPECT_EQ(base.Reponses->NombreArticles(), 1u);
}

TEST(InternetEvenement, ANewEventIsAnOrdinaryUnpublishedBlackOneAndTextsAreCut) {
  TXiInternetEvenement t;
  TypeInternetEvenement e;
  e.Genre = TypeGenreInternetEvenement::GIE_ConseilDeClasse;
  e.IdentZktSession = 9;
  e.Publie = true;
  e.Couleur = 5;
  e.ListePublics.Inclure(TypeGenreInternetPublic::InternetPublic_Parent);
  t.InitialiserArticle(e);
  EXPECT_EQ(e.Genre, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(e.IdentZktSession, 0u);
  EXPECT_FALSE(e.Publie);
  EXPECT_EQ(e.Couleur, 0);
  EXPECT_TRUE(e.ListePublics.EstVide());
  EXPECT_EQ(e.Titre.VersChaine(), u"");

  e.Titre = String(51, u'T');
  e.Commentaire = String(256, u'c');
  const Cardinal n = Creer(t, e);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t.Get(n).Titre.VersChaine(), String(50, u'T'));
  EXPECT_EQ(t.Get(n).Commentaire.VersChaine(), String(255, u'c'));
}

TEST(InternetEvenement, ClassCouncilDefaults) {
  EXPECT_EQ(TXiInternetEvenement::GetCouleurConseilDeClasseParDefaut(), 255 + 160 * 256 + 172 * 65536);
  EXPECT_EQ(TXiInternetEvenement::GetCouleurConseilDeClasseParDefaut(), 11313407);
  EXPECT_EQ(TXiInternetEvenement::GetTitreConseilDeClasseParDefaut(), u"Conseil de classe");
}

TEST(InternetEvenement, EventsByDateAndByKindThenDate) {
  TXiInternetEvenement t;
  const auto evenement = [&](TDateTime ADate, TypeGenreInternetEvenement AGenre) {
    TypeInternetEvenement e;
    t.InitialiserArticle(e);
    e.DateDeDebut = ADate;
    e.Genre = AGenre;
    return Creer(t, e);
  };
  const Cardinal c = evenement(46010, TypeGenreInternetEvenement::GIE_ConseilDeClasse);
  const Cardinal a = evenement(46020, TypeGenreInternetEvenement::GIE_Autres);
  const Cardinal b = evenement(46000, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(t.IndexParDateDeDebut()->NumerosArticles(), (objectdb::TCardinalDynArray{b, c, a}));
  EXPECT_EQ(t.IndexParGenreEtDateDeDebut()->NumerosArticles(), (objectdb::TCardinalDynArray{b, a, c}));
}

}  // namespace
}  // namespace model::shared::table_qdr_internet_liste_reponse_test
