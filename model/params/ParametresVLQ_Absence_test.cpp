#include "model/params/ParametresVLQ_Absence.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_absence_test {
namespace {

using core::Cardinal;
using core::String;
using essai::TEntree;
using essai::TPersistanceEssai;
using essai::TSetEssai;

TEST(ParametresAbsence, DefaultsOfANewBase) {
  TParametresAbsence s;
  s.Initialiser();
  EXPECT_FALSE(s.DemiJourneeBruteBulletin());
  EXPECT_FALSE(s.ReglementAbsenceAuto());
  EXPECT_EQ(s.InfosMotifInconnu(), TypeInfosMotifInconnu{});
  EXPECT_FALSE(s.PriseEnCompteCoursCalculDansDJ());
  EXPECT_FALSE(s.SaisieAbsOuverteAutorisee());
  EXPECT_EQ(s.DureeRetardDefaut(), 5u);
  EXPECT_FALSE(s.AutorisationProfASupprimerAbsenceVS());
}

TEST(ParametresAbsence, EachSetterSendsItsIndexOnceAndTheReplayRestoresIt) {
  using A = TParametresAbsence;
  const struct {
    const char* Cas;
    std::function<void(A&)> Changer;
    core::Integer Index;
    std::vector<TEntree> Entrees;
    std::function<bool(const A&)> Lu;
  } cas[] = {
      {"raw half-days", [](A& s) { s.SetDemiJourneeBruteBulletin(true); }, 0, {{u"", u"TRUE"}},
       [](const A& s) { return s.DemiJourneeBruteBulletin(); }},
      {"settlement", [](A& s) { s.SetReglementAbsenceAuto(true); }, 1, {{u"", u"TRUE"}},
       [](const A& s) { return s.ReglementAbsenceAuto(); }},
      {"lessons in half-days", [](A& s) { s.SetPriseEnCompteCoursCalculDansDJ(true); }, 3, {{u"", u"TRUE"}},
       [](const A& s) { return s.PriseEnCompteCoursCalculDansDJ(); }},
      {"open absences", [](A& s) { s.SetSaisieAbsOuverteAutorisee(true); }, 4, {{u"", u"TRUE"}},
       [](const A& s) { return s.SaisieAbsOuverteAutorisee(); }},
      {"lateness", [](A& s) { s.SetDureeRetardDefaut(12); }, 5, {{u"", u"12"}},
       [](const A& s) { return s.DureeRetardDefaut() == 12; }},
      {"teachers delete", [](A& s) { s.SetAutorisationProfASupprimerAbsenceVS(true); }, 6, {{u"", u"TRUE"}},
       [](const A& s) { return s.AutorisationProfASupprimerAbsenceVS(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TSetEssai<A> e;
    c.Changer(e.Set);
    c.Changer(e.Set);  // the same value again sends nothing
    ASSERT_EQ(e.P.Envois.size(), 1u);
    EXPECT_EQ(e.P.Envois[0].Methode, c.Index);
    EXPECT_EQ(e.P.Envois[0].Entrees, c.Entrees);
    EXPECT_TRUE(c.Lu(e.Set));
    EXPECT_TRUE(c.Lu(*e.Copie()));
  }
}

TEST(ParametresAbsence, TheDefaultLatenessOnANewSetSendsNothing) {
  TSetEssai<TParametresAbsence> e;
  e.Set.SetDureeRetardDefaut(5);
  EXPECT_TRUE(e.P.Envois.empty());
  EXPECT_EQ(e.P.Sauvegardes, 0);
}

TEST(ParametresAbsence, TheTemplatesSendOnlyTheirChangedParts) {
  TSetEssai<TParametresAbsence> e;
  TypeInfosMotifInconnu v = e.Set.InfosMotifInconnu();
  v.IdentSMSTypeRetard = 44;
  e.Set.SetInfosMotifInconnu(v);
  ASSERT_EQ(e.P.Envois.size(), 1u);
  EXPECT_EQ(e.P.Envois[0].Methode, 2);
  EXPECT_EQ(e.P.Envois[0].Entrees, (std::vector<TEntree>{{u"STR", u"44"}}));

  v = {7, 8, 9, 44};
  e.Set.SetInfosMotifInconnu(v);
  ASSERT_EQ(e.P.Envois.size(), 2u);
  EXPECT_EQ(essai::Noms(e.P.Envois[1]), (std::vector<String>{u"LTA", u"LTR", u"STA"}));
  e.Set.SetInfosMotifInconnu(v);
  EXPECT_EQ(e.P.Envois.size(), 2u);
  EXPECT_EQ(e.Copie()->InfosMotifInconnu(), v);
}

TEST(ParametresAbsence, AReceivedTemplateCommandKeepsThePartsItDoesNotName) {
  TParametresAbsence s;
  s.Initialiser();
  s.SetInfosMotifInconnu({1, 2, 3, 4});
  s.TraiterCommandeModification(
      2, *TPersistanceEssai::Dictionnaire({TParametresAbsence::MakeCardinal(20, u"LTR")}));
  EXPECT_EQ(s.InfosMotifInconnu(), (TypeInfosMotifInconnu{1, 20, 3, 4}));
  // An index the set does not know changes nothing.
  s.TraiterCommandeModification(9, *TPersistanceEssai::Dictionnaire({TParametresAbsence::MakeCardinal(1)}));
  EXPECT_EQ(s.DureeRetardDefaut(), 5u);
}

TEST(ParametresAbsence, ALocalSetStoresWithoutSending) {
  TSetEssai<TParametresAbsence> e;
  e.P.Locale = true;
  e.Set.SetInfosMotifInconnu({0, 0, 0, 3});
  e.Set.SetDureeRetardDefaut(9);
  EXPECT_TRUE(e.P.Envois.empty());
  EXPECT_EQ(e.Set.InfosMotifInconnu().IdentSMSTypeRetard, 3u);
  EXPECT_EQ(e.Set.DureeRetardDefaut(), 9u);
}

}  // namespace
}  // namespace model::params::parametres_vlq_absence_test
