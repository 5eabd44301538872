#include "business/people/SelectionParDefaut.h"

#include <gtest/gtest.h>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EssaiBasePeople_test.h"
#include "objectdb/BaseJouet_test.h"

namespace business::people::selection_par_defaut_test {
namespace {

using essai::Ligne;

TCardinalDynArray Liste(const TypeTableauIndices& A) { return core::TableauIndicesVersTableau(A); }

class Selections : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    SelectionsParDefaut::Initialiser();
  }
  void TearDown() override {
    SelectionsParDefaut::Liberer();
    TFixtureBase::TearDown();
  }
  Cardinal ClasseVisible(const String& ANom) {
    return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(ANom);
      c.Visible = true;
    });
  }
  Cardinal NeLe(const String& ANom, TDateTime ADate) {
    return Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = ANom;
      e.InfoNaissance.Date = ADate;
    });
  }
};

TEST_F(Selections, StartValuesAndTheIdentificationDefaults) {
  using I = IdentificationUtilisateurParDefaut;
  EXPECT_EQ(SelectionParDefautCalendrier::Reglage(), 1);
  EXPECT_FALSE(I::Drapeau());
  EXPECT_EQ(core::LoginCrypteVersChaine(I::LoginParDefaut()), u"SPR");
  ASSERT_NE(I::SurConnexion(), nullptr);
  I::SurConnexion()();
  I::SurDeconnexion()();
  EXPECT_EQ(SelectionParDefautEleves::Selection().Classes.NombreMaxElements, 5u) << "allocated empty";
  EXPECT_EQ(SelectionParDefautEleves::Selection().Classes.NombreElements, 0u);
}

TEST_F(Selections, EmptyNamesAreLeftOutAndABaseWithoutStudentsKeepsTheYearBounds) {
  // Names are unique, so a base whose classes all have empty names has one.
  ClasseVisible(u"");
  SelectionsParDefaut::Recalculer();
  EXPECT_TRUE(Liste(SelectionParDefautCalendrier::Selection().Classes).empty());
  EXPECT_TRUE(Liste(SelectionParDefautRessources::Selection().Classes).empty());
  const auto& e = SelectionParDefautEleves::Selection();
  EXPECT_TRUE(Liste(e.Classes).empty());
  EXPECT_EQ(e.Annees, (std::array<Word, 4>{1900, 2100, 1900, 2100}));
  EXPECT_EQ(e.Options, (std::array<Byte, 4>{3, 7, 0, 0}));
  EXPECT_EQ(Liste(e.Statuts), TCardinalDynArray{0});
  EXPECT_EQ(Liste(e.Regimes), TCardinalDynArray{0});
  EXPECT_EQ(Liste(e.Matieres[2]), TCardinalDynArray{0});
  EXPECT_TRUE(Liste(e.Reserve).empty());
}

TEST_F(Selections, ARecomputationFillsEveryRecordFromTheBase) {
  // Visible classes come first in the visible walk's order, extracted ones
  // first among them, then by name.
  const Cardinal premiere = ClasseVisible(u"1A");
  const Cardinal a = ClasseVisible(u"3A");
  Ligne(Base->XiClasse(), [](model::assessment::TypeClasse& c) { c.EstExtrait = false; });
  const Cardinal cachee = Ligne(Base->XiClasse(), [](model::assessment::TypeClasse& c) {
    c.Nom = decltype(c.Nom)(u"3B");
    c.Visible = false;
  });
  const Cardinal vide = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"DURAND"); });
  const Cardinal statut = Ligne(Base->XiStatutEleve(), [](auto&) {});
  NeLe(u"A", 38000.0);  // 2004
  NeLe(u"B", 40000.0);  // 2009
  auto& s = SelectionParDefautEleves::Selection();
  s.Compteur = 9;
  s.Options = {1, 1, 1, 1};
  model::params::TypeJoursOuvres jours{};
  jours[0] = jours[2] = jours[6] = true;
  ASSERT_NE(Base->ParametresGrille(), nullptr);
  Base->ParametresGrille()->InitialiserJoursOuvres(jours);

  SelectionsParDefaut::Recalculer();
  const auto& c = SelectionParDefautCalendrier::Selection();
  EXPECT_EQ(Liste(c.Classes), TCardinalDynArray{a})
      << "visible ones with a name, the first row skipped, the hidden one ending the walk";
  EXPECT_EQ(Liste(c.Professeurs), (TCardinalDynArray{1, prof})) << "1 first, the empty teacher skipped";
  EXPECT_EQ(Liste(c.Jours), (TCardinalDynArray{0, 2, 6}));
  EXPECT_EQ(Liste(SelectionParDefautRessources::Selection().Classes), (TCardinalDynArray{premiere, a, cachee}));
  EXPECT_EQ(s.Compteur, 0u);
  EXPECT_EQ(s.Options, (std::array<Byte, 4>{3, 7, 0, 0}));
  EXPECT_EQ(Liste(s.Statuts), (TCardinalDynArray{0, statut}));
  EXPECT_EQ(s.Annees, (std::array<Word, 4>{2009, 2004, 2009, 2004}));
}

TEST_F(Selections, WhileTheBaseLoadsOnlyTheCalendarIsRebuilt) {
  ClasseVisible(u"1A");  // first in the visible walk's order, skipped
  const Cardinal a = ClasseVisible(u"3A");
  SelectionsParDefaut::Recalculer();
  const Cardinal b = ClasseVisible(u"3C");
  SelectionParDefautEleves::Selection().Compteur = 4;

  objectdb::jouet::TBaseJouet net;
  net.ActiverEtatBase(objectdb::TypeEtatBase::ebEnChargement);
  business::assessment::ModifierBaseVlq().NetBase = &net;
  SelectionsParDefaut::Recalculer();
  business::assessment::ModifierBaseVlq().NetBase = nullptr;
  EXPECT_EQ(Liste(SelectionParDefautCalendrier::Selection().Classes), (TCardinalDynArray{a, b}));
  EXPECT_EQ(Liste(SelectionParDefautRessources::Selection().Classes).size(), 2u) << "untouched";
  EXPECT_EQ(Liste(SelectionParDefautEleves::Selection().Classes).size(), 2u);
  EXPECT_EQ(SelectionParDefautEleves::Selection().Compteur, 4u);
}

TEST_F(Selections, WithoutABaseTheArraysHoldOnlyTheirLeadingZero) {
  model::queries::TContexteBaseCourante::Retirer(*Base);
  SelectionsParDefaut::Recalculer();
  EXPECT_EQ(Liste(SelectionParDefautCalendrier::Selection().Professeurs), TCardinalDynArray{1});
  EXPECT_TRUE(Liste(SelectionParDefautRessources::Selection().Groupes).empty());
  EXPECT_EQ(Liste(SelectionParDefautEleves::Selection().Etablissements), TCardinalDynArray{0});
  model::queries::TContexteBaseCourante::Recenser(*Base);
}

}  // namespace
}  // namespace business::people::selection_par_defaut_test
