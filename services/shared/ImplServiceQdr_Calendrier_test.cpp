// Calendars, alternations and AHE entries written through their services.
#include "services/shared/ImplServiceQdr_Calendrier.h"

#include <gtest/gtest.h>

#include "services/shared/CoteCalendriers_test.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_calendrier_test {
namespace {

class Calendriers : public ::testing::Test {
 protected:
  void SetUp() override { C.Base->ParametresAnnee()->SetNombreSemaines(36); }
  // Periods, alternations and links, as counts.
  std::array<Cardinal, 3> Etat() const {
    return {C.Periodes().NombreArticles(), C.Alternances().NombreArticles(), C.Liens().NombreArticles()};
  }
  TCoteCalendriers C;
};

TEST_F(Calendriers, RebuildingACustomOrMissingModelChangesNothing) {
  C.Calendrier(u"Libre", TypeModeleCalendrier::Personnalise, 1);
  const auto avant = Etat();
  EXPECT_EQ(Message([&] { C.Reinitialiser(TypeModeleCalendrier::Personnalise); }), "Modification impossible");
  EXPECT_EQ(Message([&] { C.Reinitialiser(TypeModeleCalendrier::Semestriel); }), "Article Inexistant");
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(Calendriers, RebuildingReplacesTheCalendarsOwnPeriodsAndKeepsSharedOnes) {
  const Cardinal trim = C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal autre = C.Calendrier(u"Autre", TypeModeleCalendrier::Personnalise, 2);
  C.Periode(u"Seule", Semaines(1, 3), trim);
  const Cardinal partagee = C.Periode(u"Partagée", Semaines(4, 6), trim);
  C.Lien(OR::OCRAPCC_Utilisateur, C.Vide, partagee, autre);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  // Numbers are reused: the rows are found by label.
  EXPECT_EQ(C.PeriodeDeLibelle(u"Seule"), 0u);
  // The shared period went: its copy stays in the other calendar.
  EXPECT_EQ(C.PeriodeDeLibelle(u"Partagée"), 0u);
  const Cardinal copie = C.PeriodeDeLibelle(u"Partagée_1");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(C.Liens().NumerosCalendriersDePeriodeCalendrier(copie), TCardinalDynArray{autre});
  EXPECT_EQ(C.Liens().NombrePeriodesCalendrierDeCalendrier(trim,
                                                           sh::TypeFiltrePeriodeCalendrier::tFPTjsRetirerAnneeComplete),
            3u);
}

// A link without calendar keeps its period through the rebuild, shared with
// another calendar or not; the other calendar still gets its own copy.
TEST_F(Calendriers, RebuildingKeepsPeriodsThatAlsoHaveALinkWithoutCalendar) {
  const Cardinal trim = C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal autre = C.Calendrier(u"Autre", TypeModeleCalendrier::Personnalise, 2);
  const Cardinal horsCalendrier = C.Periode(u"Hors", Semaines(1, 3), trim);
  C.Lien(OR::OCRAPCC_Utilisateur, C.Vide, horsCalendrier, 0);
  const Cardinal partagee = C.Periode(u"Partagée", Semaines(4, 6), trim);
  C.Lien(OR::OCRAPCC_Utilisateur, C.Vide, partagee, autre);
  C.Lien(OR::OCRAPCC_Utilisateur, C.Vide, partagee, 0);
  C.Periode(u"Seule", Semaines(7, 9), trim);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(C.PeriodeDeLibelle(u"Seule"), 0u);
  ASSERT_EQ(C.PeriodeDeLibelle(u"Hors"), horsCalendrier);
  EXPECT_EQ(C.Liens().NumerosCalendriersDePeriodeCalendrier(horsCalendrier), TCardinalDynArray{0});
  ASSERT_EQ(C.PeriodeDeLibelle(u"Partagée"), partagee);
  EXPECT_EQ(C.Liens().NumerosCalendriersDePeriodeCalendrier(partagee), TCardinalDynArray{0});
  const Cardinal copie = C.PeriodeDeLibelle(u"Partagée_1");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(C.Liens().NumerosCalendriersDePeriodeCalendrier(copie), TCardinalDynArray{autre});
  EXPECT_EQ(C.Liens().NombrePeriodesCalendrierDeCalendrier(trim,
                                                           sh::TypeFiltrePeriodeCalendrier::tFPTjsRetirerAnneeComplete),
            3u);
}

TEST_F(Calendriers, DeletingASemesterCalendarClearsOnlyTheSemesterStandards) {
  const Cardinal trim = C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal sem = C.Calendrier(u"Semestres", TypeModeleCalendrier::Semestriel, 2);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  C.Reinitialiser(TypeModeleCalendrier::Semestriel);
  const Cardinal s1 = C.Alternances().AlternanceStd(OA::OCA_PreSiSem_S1);
  ASSERT_NE(s1, 0u);
  EXPECT_EQ(C.Code(s1), u"S1");
  EXPECT_EQ(C.Alternances().Get(s1).DomaineAlternance, Semaines(1, 18));
  const Cardinal semestre1 = C.PeriodeDeLibelle(u"Semestre 1");
  ASSERT_NE(semestre1, 0u);
  EXPECT_EQ(C.Periodes().Get(semestre1).Couleur, 0xF2F2F2);
  EXPECT_EQ(C.Periodes().Get(C.PeriodeDeLibelle(u"Semestre 2")).Couleur, 0xD9D9D9);

  C.SC()->Supprimer(sem);
  EXPECT_FALSE(C.Calendriers().Existe(sem));
  EXPECT_EQ(C.Alternances().AlternanceStd(OA::OCA_PreSiSem_S1), 0u);
  EXPECT_EQ(C.Alternances().AlternanceStd(OA::OCA_PreSiSem_S2), 0u);
  for (const OA o : {OA::OCA_PreSiTrim_T1, OA::OCA_PreSiTrim_T2, OA::OCA_PreSiTrim_T3, OA::OCA_PreSiTrim_T12,
                     OA::OCA_PreSiTrim_T13, OA::OCA_PreSiTrim_T23})
    EXPECT_NE(C.Alternances().AlternanceStd(o), 0u);
  EXPECT_EQ(C.PeriodeDeLibelle(u"Semestre 1"), 0u);
  EXPECT_TRUE(C.Liens().NumerosArticlesDeCalendrierNumero(sem).empty());
  EXPECT_NE(C.PeriodeDeLibelle(u"Trimestre 1"), 0u);
  EXPECT_FALSE(C.Liens().NumerosArticlesDeCalendrierNumero(trim).empty());
  // A missing calendar is refused.
  EXPECT_THROW(C.SC()->Supprimer(sem), std::exception);
}

TEST_F(Calendriers, LabelAndRankAreWrittenAsGiven) {
  const Cardinal c = C.Calendrier(u"Un calendrier au nom bien trop long", TypeModeleCalendrier::Personnalise, 1);
  EXPECT_EQ(C.Calendriers().Get(c).Libelle.VersChaine(), u"Un calendrier au nom bien");
  C.SC()->ModifierRang(c, 4);
  C.SC()->ModifierLibelle(c, u"Court");
  EXPECT_EQ(C.Calendriers().Get(c).Rang, 4u);
  EXPECT_EQ(C.Calendriers().Get(c).Libelle.VersChaine(), u"Court");
}

TEST_F(Calendriers, ABuiltInAlternationTakesANumeratorButNoCode) {
  C.SA()->ModifierNumerateur(C.H, 3);
  EXPECT_EQ(C.Alternances().Get(C.H).Numerateur, 3u);
  EXPECT_EQ(Message([&] { C.SA()->ModifierCode(C.H, u"X"); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(C.Code(C.H), u"H");
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"ABCD", Semaines(1, 2));
  EXPECT_EQ(C.Code(a), u"ABC");
  C.SA()->ModifierCode(a, u"Z");
  EXPECT_EQ(C.Code(a), u"Z");
}

TEST_F(Calendriers, DeletingAnAlternationDeletesItsLinksFirst) {
  const Cardinal cal = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p = C.Periode(u"P", Semaines(1, 4), cal);
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"A", TypeDomaine::Vide());
  C.SP()->ModifierAlternance(p, a);
  ASSERT_FALSE(C.Liens().NumerosArticlesDAlternanceNumero(a).empty());
  C.SA()->Supprimer(a);
  EXPECT_FALSE(C.Alternances().Existe(a));
  EXPECT_TRUE(C.Liens().NumerosArticlesDAlternanceNumero(a).empty());
  EXPECT_THROW(C.SA()->Supprimer(C.H), std::exception);
  EXPECT_TRUE(C.Alternances().Existe(C.H));
}

TEST_F(Calendriers, AnAHEEntryIsCutToItsFieldsAndDeletedOnlyWhenThere) {
  sh::TypeAHE e;
  C.Base->XiAHE()->InitialiserArticle(e);
  e.Code = u"AB";
  e.Libelle = u"Entrée";
  Cardinal n = 0;
  C.SAHE()->CreerSurModele(ContratDe<mc::TypeAHE>(e), n);
  C.SAHE()->ModifierCode(n, u"ABCDEF");
  C.SAHE()->ModifierLibelleLong(n, String(50, u'x'));
  EXPECT_EQ(C.Base->XiAHE()->Get(n).Code.VersChaine(), u"ABCD");
  EXPECT_EQ(C.Base->XiAHE()->Get(n).LibelleLong.VersChaine(), String(40, u'x'));
  EXPECT_FALSE(C.SAHE()->ModifierGenreTableau({n}, Enumere<mc::TypeGenreAHE>(sh::TypeGenreAHE::Academie),
                                              TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_EQ(C.Base->XiAHE()->Get(n).Genre, sh::TypeGenreAHE::Academie);

  EXPECT_THROW(C.SAHE()->Supprimer(n + 1), objectdb::EExceptionArticleInexistant);
  EXPECT_FALSE(C.Net.EnTransaction());
  EXPECT_TRUE(C.Base->XiAHE()->Existe(n));
  C.SAHE()->Supprimer(n);
  EXPECT_FALSE(C.Base->XiAHE()->Existe(n));
}

TEST(RegistreCalendriers, TheSharedRegistryCreatesTheCalendarServices) {
  const std::vector<String> noms{u"TServiceAHE", u"TServiceAlternance", u"TServiceCalendrier",
                                 u"TServicePeriodeCalendrier"};
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const String& n : noms) EXPECT_NE(std::find(crees.begin(), crees.end(), n), crees.end());
  // Each entry's creator registers its service's contract in the list it is given.
  TCoteCalendriers C;
  objectdb::TListeProxiesServicesInvocables liste{false};
  for (const TEntreeRegistre& e : ServicesLocauxQdr())
    if (std::find(noms.begin(), noms.end(), String(e.Classe)) != noms.end()) e.Creer(&liste, C.Base.get(), &C.Net);
  EXPECT_TRUE(dynamic_cast<TServiceAHE*>(mc::Acceder<mc::IServiceAHE>(liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServiceAlternance*>(mc::Acceder<mc::IServiceAlternance>(liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServiceCalendrier*>(mc::Acceder<mc::IServiceCalendrier>(liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServicePeriodeCalendrier*>(mc::Acceder<mc::IServicePeriodeCalendrier>(liste).Get()));
  liste.Vider();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_calendrier_test
