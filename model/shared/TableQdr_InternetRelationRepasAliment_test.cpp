#include "model/shared/TableQdr_InternetRelationRepasAliment.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/Type_EtatAbsenceRepas.h"

namespace model::shared::table_qdr_internet_relation_repas_aliment_test {
namespace {

using essai::Creer;
using essai::Message;
using P = TypeGenrePlat;

// The menu tables in the base's order, wired so that the references are declared.
class TBaseMenus : public objectdb::TBaseXi {
 public:
  TBaseMenus() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Aliments = Ajouter(std::make_unique<TXiInternetAliment>());
    Repas = Ajouter(std::make_unique<TXiInternetRepas>());
    Compositions = Ajouter(std::make_unique<TXiInternetRelationRepasAliment>(Aliments, Repas));
    Controles = Ajouter(std::make_unique<TXiControleDemiPension>());
  }
  TXiInternetAliment* Aliments;
  TXiInternetRepas* Repas;
  TXiInternetRelationRepasAliment* Compositions;
  TXiControleDemiPension* Controles;
};

class Menus : public ::testing::Test {
 protected:
  Cardinal Aliment(const String& nom, P plat) {
    TypeInternetAliment a;
    a.Nom = nom;
    a.Plat = plat;
    return Creer(*base.Aliments, a);
  }
  Cardinal Repas(TDateTime date, const String& nom = u"Menu") {
    TypeInternetRepas r;
    r.Date = date;
    r.Nom = nom;
    return Creer(*base.Repas, r);
  }
  Cardinal Composition(Cardinal repas, Cardinal aliment) {
    TypeInternetRelationRepasAliment c;
    c.NumeroInternetRepas = repas;
    c.NumeroInternetAliment = aliment;
    return Creer(*base.Compositions, c);
  }
  TBaseMenus base;
  static constexpr TDateTime kLundi = 46000;  // 00:00
};

TEST_F(Menus, TheEveningMealIsTheDayAtNoonAndADistinctKey) {
  const Cardinal soir = Repas(kLundi + 0.5, u"Soir");
  ASSERT_NE(soir, 0u);
  EXPECT_EQ(base.Repas->NumeroArticleDeDate(kLundi), 0u) << "00:00 is the midday meal";
  EXPECT_EQ(base.Repas->NumeroArticleDeDate(kLundi + 0.5), soir);
  const Cardinal midi = Repas(kLundi, u"Midi");
  EXPECT_NE(midi, 0u) << "the midday meal of the same day is another key";
  EXPECT_EQ(base.Repas->NumeroArticleDeDate(kLundi), midi);
  EXPECT_EQ(Repas(kLundi + 0.5, u"Autre"), 0u) << "a second meal at the same date and time";
  EXPECT_EQ(base.Repas->NombreArticles(), 2u);
}

TEST_F(Menus, NamesAndTitlesAreCutToTheirCapacity) {
  const Cardinal a = Aliment(String(101, u'a') + u"bc", P::Dessert);
  EXPECT_EQ(String(base.Aliments->Get(a).Nom), String(101, u'a').substr(0, 100));
  EXPECT_EQ(base.Aliments->NumeroArticleDeNom(String(100, u'a')), a);
  EXPECT_EQ(base.Aliments->NumeroArticleDeNom(String(120, u'a')), a) << "the argument is cut as the name was";
  EXPECT_EQ(base.Aliments->NumeroArticleDeNom(u"inconnu"), 0u);
  const Cardinal r = Repas(kLundi, String(150, u't') + u"xyz");
  EXPECT_EQ(String(base.Repas->Get(r).Nom), String(150, u't'));
}

TEST_F(Menus, TwoDishesOfOneNameAreRefusedWhateverTheirKind) {
  const Cardinal soupe = Aliment(u"Soupe", P::Entree);
  ASSERT_NE(soupe, 0u);
  EXPECT_EQ(Aliment(u"Soupe", P::PlatPrincipal), 0u);
  EXPECT_EQ(base.Aliments->NombreArticles(), 1u);
  EXPECT_EQ(base.Aliments->Get(soupe).Plat, P::Entree) << "the first dish is left as it was";
}

TEST_F(Menus, AMealsDishesComeInAscendingDishNumber) {
  const Cardinal repas = Repas(kLundi), autre = Repas(kLundi + 1);
  Cardinal aliments[8] = {};
  for (int i = 1; i <= 7; ++i) aliments[i] = Aliment(String(u"Plat ") + static_cast<char16_t>(u'0' + i), P::PlatPrincipal);
  ASSERT_EQ(aliments[7], 7u);
  EXPECT_TRUE(base.Compositions->NumerosInternetAlimentsDInternetRepasNumero(repas).empty());
  EXPECT_TRUE(base.Compositions->NumerosArticlesDInternetRepasNumero(repas).empty());

  const Cardinal c7 = Composition(repas, 7), c3 = Composition(repas, 3);
  const Cardinal autre3 = Composition(autre, 3);
  EXPECT_EQ(base.Compositions->NumerosInternetAlimentsDInternetRepasNumero(repas), (TCardinalDynArray{3, 7}));
  EXPECT_EQ(base.Compositions->NumerosArticlesDInternetRepasNumero(repas), (TCardinalDynArray{c3, c7}));
  EXPECT_EQ(base.Compositions->NumerosArticlesDInternetAlimentNumero(3), (TCardinalDynArray{c3, autre3}));
  EXPECT_EQ(base.Compositions->NumerosInternetRepasDInternetAlimentNumero(3), (TCardinalDynArray{repas, autre}));
  EXPECT_TRUE(base.Compositions->NumerosInternetRepasDInternetAlimentNumero(5).empty());
  EXPECT_EQ(base.Compositions->NumeroArticleDInternetRepasEtInternetAliment(repas, 7), c7);
  EXPECT_EQ(base.Compositions->NumeroArticleDInternetRepasEtInternetAliment(autre, 7), 0u);
  EXPECT_EQ(Composition(repas, 3), 0u) << "a second row for the same meal and dish";
}

TEST_F(Menus, ACompositionNeedsAnExistingMealAndDish) {
  const Cardinal repas = Repas(kLundi), pain = Aliment(u"Pain", P::Accompagnement);
  struct Cas {
    Cardinal repas, aliment;
  };
  for (const Cas c : {Cas{0, pain}, Cas{repas, 0}, Cas{repas + 5, pain}, Cas{repas, pain + 5}}) {
    TypeInternetRelationRepasAliment r;
    r.Ident = base.Compositions->GetIdentValide();
    r.NumeroInternetRepas = c.repas;
    r.NumeroInternetAliment = c.aliment;
    EXPECT_NE(Message([&] { base.Compositions->CreerCS(r); }), u"(nothing raised)") << c.repas << " " << c.aliment;
  }
  EXPECT_EQ(base.Compositions->NombreArticles(), 0u);
  EXPECT_NE(Composition(repas, pain), 0u);
}

TEST_F(Menus, ACheckHoldsBothMealsOfItsDateAndADateOnce) {
  TypeControleDemiPension c;
  c.Date = kLundi;
  c.NombreInscrits[0] = 120;
  c.NombreInscrits[1] = 40;
  const Cardinal n = Creer(*base.Controles, c);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(base.Controles->NumeroArticleDeDate(kLundi), n);
  EXPECT_EQ(base.Controles->NumeroArticleDeDate(kLundi + 1), 0u);
  const auto& lu = base.Controles->Get(n);
  EXPECT_EQ(lu.NombreInscrits[static_cast<int>(model::params::TypeGenreRepasEleve::RepasMidi)], 120u);
  EXPECT_EQ(lu.NombreInscrits[static_cast<int>(model::params::TypeGenreRepasEleve::RepasSoir)], 40u);
  EXPECT_EQ(Creer(*base.Controles, c), 0u) << "a second check on the same date";
  EXPECT_EQ(base.Controles->NombreArticles(), 1u);
}

TEST(GenresPlat, SixLabelsInTheStoredOrder) {
  const std::pair<P, String> attendus[] = {{P::Entree, u"Entr\u00E9e"},         {P::PlatPrincipal, u"Plat principal"},
                                           {P::Accompagnement, u"Accompagnement"}, {P::Boisson, u"Boisson"},
                                           {P::Dessert, u"Dessert"},             {P::Fromage, u"Fromage"}};
  for (const auto& [g, libelle] : attendus) EXPECT_EQ(LibelleGenrePlat(g), libelle) << static_cast<int>(g);
  EXPECT_EQ(LibelleGenrePlat(static_cast<P>(kNombreGenresPlat)), u"");
}

TEST(EtatsAbsenceRepas, TheSetsTextForm) {
  using E = TypeEtatAbsenceRepas;
  const std::pair<TypeSetEtatAbsenceRepas, String> cas[] = {
      {{}, u"[]"},
      {{E::EAR_Prevue, E::EAR_Validee}, u"[ EAR_Prevue, EAR_Validee ]"},
      {{E::EAR_Effective}, u"[ EAR_Effective ]"},
      {TypeSetEtatAbsenceRepas::Plein(), u"[ EAR_Prevue, EAR_Effective, EAR_Validee ]"}};
  for (const auto& [s, texte] : cas) EXPECT_EQ(EnsembleEtatAbsenceRepasEnTexte(s), texte);
}

}  // namespace
}  // namespace model::shared::table_qdr_internet_relation_repas_aliment_test
