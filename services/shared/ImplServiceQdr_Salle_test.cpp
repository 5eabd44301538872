// Rooms, room groups, staging rooms, sites and travel times, through the
// real services over one base: the capacity rule both ways, the changes of
// site and the deletions down a membership tree, the priorities, and the
// filling of the travel-time table.
#include "services/shared/ImplServiceQdr_Salle.h"

#include <gmock/gmock.h>

#include <functional>

#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ServicesSMSEssai_test.h"
#include "services/shared/ImplServiceQdr_RelationSalles.h"
#include "services/shared/ImplServiceQdr_SalleGEP.h"
#include "services/shared/ImplServiceQdr_Site.h"
#include "services/shared/ImplServiceQdr_TrajetSite.h"

namespace services::shared::essai::impl_service_qdr_salle_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using OOT = objectdb::TypeOptionOperationTableau;

class TEssaiSalles : public TEssaiPersonnes {
 protected:
  TEssaiSalles() {
    Persister(Net, Base.get(), Base->XiSite(), u"Site");
    Persister(Net, Base.get(), Base->XiSalleGEP(), u"SalleGEP");
    Persister(Net, Base.get(), Base->XiSalle(), u"Salle");
    Persister(Net, Base.get(), Base->XiRelationSalles(), u"RelationSalles");
    Persister(Net, Base.get(), Base->XiTrajetSite(), u"TrajetSite");
    Salles = CreerService<TServiceSalle>(&Liste, Base.get(), &Net).Get();
    Relations = CreerService<TServiceRelationSalles>(&Liste, Base.get(), &Net).Get();
    SallesGEP = CreerService<TServiceSalleGEP>(&Liste, Base.get(), &Net).Get();
    Sites = CreerService<TServiceSite>(&Liste, Base.get(), &Net).Get();
    Trajets = CreerService<TServiceTrajetSite>(&Liste, Base.get(), &Net).Get();
    Sites->Creer(u"Principal", 0, Principal);
    Base->XiSite()->SetNumeroSitePrincipal(Principal);
  }

  Cardinal Salle(const String& ANom, Cardinal ACapacite = 0, Cardinal AOccurences = 1) {
    return Ligne(Base->XiSalle(), [&](sh::TypeSalle& s) {
      s.Nom = ANom;
      s.Capacite = ACapacite;
      s.NombreDOccurences = AOccurences;
      s.NumeroSite = Principal;
    });
  }
  Cardinal Groupe(const String& ANom, Cardinal ACapacite = 0) { return Salle(ANom, ACapacite, 2); }
  Cardinal Membre(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite) {
    Cardinal n = 0;
    Relations->Creer(AGroupe, ASalle, APriorite, n);
    return n;
  }
  sh::TypeSalle S(Cardinal A) { return Base->XiSalle()->Get(A); }
  sh::TypeRelationSalles R(Cardinal A) { return Base->XiRelationSalles()->Get(A); }
  Cardinal Site(const String& ANom) {
    Cardinal n = 0;
    Sites->Creer(ANom, 0, n);
    return n;
  }
  // (site A, site B) of every travel time, with its duration.
  std::vector<std::tuple<Cardinal, Cardinal, double>> TousTrajets() {
    std::vector<std::tuple<Cardinal, Cardinal, double>> r;
    for (const Cardinal n : Base->XiTrajetSite()->NumerosArticles()) {
      const auto& t = Base->XiTrajetSite()->Get(n);
      r.emplace_back(t.NumeroSiteA, t.NumeroSiteB, t.DureeTrajet.FValeur);
    }
    return r;
  }

  TServiceSalle* Salles = nullptr;
  TServiceRelationSalles* Relations = nullptr;
  TServiceSalleGEP* SallesGEP = nullptr;
  TServiceSite* Sites = nullptr;
  TServiceTrajetSite* Trajets = nullptr;
  Cardinal Principal = 0;
};

TEST_F(TEssaiSalles, AGroupNeverHoldsMoreThanOneOfItsRooms) {
  // HAUT (20) > GROUPE (25) > A (25), B (40), SOUS (0) > C (50).
  const Cardinal haut = Groupe(u"HAUT", 20), groupe = Groupe(u"GROUPE", 25), sous = Groupe(u"SOUS");
  const Cardinal a = Salle(u"A", 25), b = Salle(u"B", 40), c = Salle(u"C", 50);
  Membre(haut, groupe, 1);
  Membre(groupe, a, 1);
  Membre(groupe, b, 2);
  Membre(groupe, sous, 3);
  Membre(sous, c, 1);
  const auto essai = [&](Cardinal s, Cardinal capacite) {
    const Cardinal avant = S(s).Capacite;
    try {
      Salles->ModifierCapacite(s, capacite);
    } catch (const core::EResultat& e) {
      EXPECT_THAT(e.what(), HasSubstr("Modification impossible"));
      EXPECT_EQ(S(s).Capacite, avant) << "nothing written";
      return false;
    }
    EXPECT_EQ(S(s).Capacite, capacite);
    return true;
  };
  // In order: each case starts from the capacities the earlier ones left.
  const struct {
    Cardinal salle;
    Cardinal capacite;
    bool accepte;
    const char* pourquoi;
  } cas[] = {
      {a, 20, false, "under a group of 25"},
      {a, 0, true, "no capacity always fits"},
      {a, 26, true, "not under its groups' 25 and 20"},
      {groupe, 27, false, "above room A's 26"},
      {groupe, 26, true, "neither above a room nor under the top group"},
      {sous, 51, false, "above room C"},
      {sous, 50, true, "equal to room C's"},
      {c, 49, false, "under its group's 50"},
      {haut, 45, false, "above the group and the rooms below it"},
      {b, 25, false, "under the groups above it"},
      {haut, 0, true, "no capacity always fits"},
  };
  for (const auto& k : cas) EXPECT_EQ(essai(k.salle, k.capacite), k.accepte) << k.pourquoi;
  EXPECT_TRUE(Salles->CapaciteCompatible(b, 27));
  const auto r = Salles->ModifierCapaciteTableau({a, c}, 1, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(a, c)) << "both under a group";
}

TEST_F(TEssaiSalles, TheOccurrencesAreNeverChangedHere) {
  const Cardinal a = Salle(u"A"), g = Groupe(u"G");
  Salles->ModifierNombreDOccurences(a, 5);
  const auto r = Salles->ModifierNombreDOccurencesTableau({a, g, 999}, 1, OOT::OOT_ContinuerSiErreur);
  EXPECT_EQ(S(a).NombreDOccurences, 1u);
  EXPECT_EQ(S(g).NombreDOccurences, 2u);
  EXPECT_THAT(Echecs(r), IsEmpty());
}

TEST_F(TEssaiSalles, PrioritiesAreRenumberedInArrayOrderWithoutGaps) {
  const Cardinal g = Groupe(u"G");
  const Cardinal x = Membre(g, Salle(u"X"), 4), y = Membre(g, Salle(u"Y"), 9), z = Membre(g, Salle(u"Z"), 2);
  EXPECT_THAT(Echecs(Relations->MiseAJourPrioriteTableau({x, y, z}, OOT::OOT_ContinuerSiErreur)), IsEmpty());
  EXPECT_EQ(R(x).PrioriteSalle, 1u);
  EXPECT_EQ(R(y).PrioriteSalle, 2u);
  EXPECT_EQ(R(z).PrioriteSalle, 3u);
  EXPECT_THAT(Echecs(Relations->MiseAJourPrioriteTableau({z, 999, x}, OOT::OOT_ContinuerSiErreur)), ElementsAre(999u));
  EXPECT_EQ(R(z).PrioriteSalle, 1u);
  EXPECT_EQ(R(x).PrioriteSalle, 2u) << "the failing element takes no number";
}

TEST_F(TEssaiSalles, DeletingAGroupInAGroupHandsItsRoomsUp) {
  const Cardinal haut = Groupe(u"HAUT"), g = Groupe(u"G");
  const Cardinal a = Salle(u"A"), b = Salle(u"B"), c = Salle(u"C"), d = Salle(u"D");
  Membre(haut, a, 1);
  Membre(haut, b, 7);
  Membre(haut, g, 3);
  Membre(g, c, 1);
  Membre(g, d, 2);
  Salles->Supprimer(g);
  EXPECT_FALSE(Base->XiSalle()->Existe(g));
  auto& rel = *Base->XiRelationSalles();
  EXPECT_THAT(rel.NumerosSallesDeGroupeNumero(haut), ElementsAre(a, b, c, d));
  EXPECT_EQ(R(rel.NumeroArticleDeGroupeEtSalle(haut, c)).PrioriteSalle, 8u) << "after the highest, 7";
  EXPECT_EQ(R(rel.NumeroArticleDeGroupeEtSalle(haut, d)).PrioriteSalle, 9u);
  EXPECT_TRUE(rel.NumerosArticlesDeGroupeNumero(g).empty());
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TEssaiSalles, DeletingATopGroupOnlyDropsItsMemberships) {
  const Cardinal g = Groupe(u"G"), a = Salle(u"A"), b = Salle(u"B");
  Membre(g, a, 1);
  Membre(g, b, 2);
  Salles->Supprimer(g);
  EXPECT_FALSE(Base->XiSalle()->Existe(g));
  EXPECT_TRUE(Base->XiSalle()->Existe(a));
  EXPECT_TRUE(Base->XiSalle()->Existe(b));
  EXPECT_EQ(Base->XiRelationSalles()->NombreArticles(), 0u);
  const Cardinal vide = Salle(u"");
  Base->XiSalle()->SetNumeroArticleVide(vide);
  EXPECT_ANY_THROW(Salles->Supprimer(vide));
  EXPECT_ANY_THROW(Salles->ModifierNom(vide, u"X"));
  EXPECT_ANY_THROW(Salles->Supprimer(0));
}

TEST_F(TEssaiSalles, AFailedMoveOfAMembershipLosesNothing) {
  const Cardinal haut = Groupe(u"HAUT"), g = Groupe(u"G"), c = Salle(u"C"), d = Salle(u"D");
  Membre(haut, c, 1);  // C is already in HAUT: moving G's C there is refused
  const Cardinal gc = Membre(g, c, 1), gd = Membre(g, d, 2);
  const auto r = Relations->RaccrochementGroupeTableau({gc, gd}, haut, 1, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(gc));
  EXPECT_TRUE(Base->XiRelationSalles()->Existe(gc)) << "the membership deleted first came back";
  EXPECT_EQ(R(gc).NumeroGroupe, g);
  const Cardinal hd = Base->XiRelationSalles()->NumeroArticleDeGroupeEtSalle(haut, d);
  ASSERT_NE(hd, 0u);
  EXPECT_EQ(R(hd).PrioriteSalle, 2u);
  EXPECT_THAT(Base->XiRelationSalles()->NumerosGroupesDeSalleNumero(d), ElementsAre(haut));
  // Deleting G inside HAUT moves C the same way, under the cancelling option: all of it stays.
  Membre(haut, g, 5);
  EXPECT_ANY_THROW(Salles->Supprimer(g));
  EXPECT_TRUE(Base->XiSalle()->Existe(g));
  EXPECT_TRUE(Base->XiRelationSalles()->Existe(gc));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TEssaiSalles, AGroupsSiteReachesItsWholeTree) {
  const Cardinal ailleurs = Site(u"ANNEXE");
  const Cardinal g = Groupe(u"G"), sous = Groupe(u"SOUS"), a = Salle(u"A"), b = Salle(u"B"), seule = Salle(u"SEULE");
  const Cardinal profond = Groupe(u"PROFOND"), c = Salle(u"C");
  Membre(g, a, 1);
  Membre(g, sous, 2);
  Membre(sous, b, 1);
  Membre(sous, profond, 2);
  Membre(profond, c, 1);
  Salles->ModifierSite(g, ailleurs);
  for (const Cardinal s : {g, a, sous, b, profond, c}) EXPECT_EQ(S(s).NumeroSite, ailleurs) << s;
  EXPECT_EQ(S(seule).NumeroSite, Principal);
  EXPECT_ANY_THROW(Salles->ModifierSite(a, 999));
  EXPECT_EQ(S(a).NumeroSite, ailleurs);
}

TEST_F(TEssaiSalles, RoomFieldsAndStagingRooms) {
  const Cardinal a = Salle(u"A");
  Cardinal gep = 0;
  SallesGEP->Creer(u"SALLE-NATIONALE-LONGUE", gep);
  EXPECT_EQ(String(Base->XiSalleGEP()->Get(gep).Nom), u"SALLE-NATIONALE");
  SallesGEP->ModifierTraite(gep, true);
  EXPECT_TRUE(Base->XiSalleGEP()->Get(gep).Traite);
  Salles->ModifierSalleGEP(a, gep);
  EXPECT_EQ(S(a).NumeroSalleGEP, gep);
  EXPECT_ANY_THROW(Salles->ModifierSalleGEP(a, 999));
  EXPECT_ANY_THROW(SallesGEP->Supprimer(gep)) << "a room still names it";
  EXPECT_TRUE(Base->XiSalleGEP()->Existe(gep));
  EXPECT_FALSE(Net.EnTransaction());
  Salles->ModifierInfos(a, u"vidéoprojecteur");
  Salles->ModifierEmailResponsable(a, u"salle@exemple.fr");
  EXPECT_EQ(S(a).Infos, u"vidéoprojecteur");
  EXPECT_EQ(S(a).EmailResponsable, u"salle@exemple.fr");
  Salles->ModifierSalleGEP(a, 0);
  SallesGEP->Supprimer(gep);
  EXPECT_FALSE(Base->XiSalleGEP()->Existe(gep));
  const Cardinal b = Salle(u"B");
  EXPECT_THAT(Echecs(Salles->SupprimerToutes(OOT::OOT_ContinuerSiErreur)), IsEmpty());
  EXPECT_FALSE(Base->XiSalle()->Existe(b));
}

TEST_F(TEssaiSalles, OneSitesTravelTimesArePairedBothWays) {
  Base->XiSite()->SetNumeroSitePrincipal(0);
  Sites->Supprimer(Principal);
  const Cardinal s1 = Site(u"UN"), s2 = Site(u"DEUX"), s3 = Site(u"TROIS");
  Trajets->CreerDuSite(s2);
  EXPECT_THAT(TousTrajets(), ElementsAre(std::tuple{s1, s2, 0.0}, std::tuple{s2, s1, 0.0}, std::tuple{s3, s2, 0.0},
                                         std::tuple{s2, s3, 0.0}));
  EXPECT_ANY_THROW(Trajets->CreerDuSite(s2)) << "the first pair exists: the operation ends";
  EXPECT_EQ(TousTrajets().size(), 4u);
  EXPECT_ANY_THROW(Trajets->CreerDuSite(0));
}

TEST_F(TEssaiSalles, EveryMissingPairIsMadeAndExistingOnesSkipped) {
  Base->XiSite()->SetNumeroSitePrincipal(0);
  Sites->Supprimer(Principal);
  const Cardinal s1 = Site(u"UN"), s2 = Site(u"DEUX"), s3 = Site(u"TROIS");
  Cardinal t = 0;
  Trajets->Creer(s1, s2, core::TypeDuree{0.5}, t);
  EXPECT_NO_THROW(Trajets->CreerDesSitesExistants());
  std::vector<std::tuple<Cardinal, Cardinal, double>> attendu{{s1, s2, 0.5}};
  for (const Cardinal a : {s1, s2, s3})
    for (const Cardinal b : {s1, s2, s3})
      if (a != b && !(a == s1 && b == s2)) attendu.emplace_back(a, b, 0.0);
  EXPECT_THAT(TousTrajets(), UnorderedElementsAreArray(attendu));
  Trajets->ModifierDureeTrajet(t, core::TypeDuree{0.25});
  EXPECT_EQ(Base->XiTrajetSite()->Get(t).DureeTrajet.FValeur, 0.25);
  EXPECT_ANY_THROW(Sites->Supprimer(s1)) << "travel times still name it";
  EXPECT_TRUE(Base->XiSite()->Existe(s1));
  EXPECT_FALSE(Net.EnTransaction());
  EXPECT_THAT(Echecs(Trajets->SupprimerTableau(Base->XiTrajetSite()->NumerosArticles(), OOT::OOT_ContinuerSiErreur)),
              IsEmpty());
  Sites->Supprimer(s1);
  EXPECT_FALSE(Base->XiSite()->Existe(s1));
}

// These array forms record only their failures: a row that passes counts no
// success, even when the caller asks for the partial result.
TEST_F(TEssaiSalles, ArrayFormsOfProceduresCountNoSuccess) {
  const Cardinal s = Site(u"ANNEXE");
  Cardinal trajet = 0;
  Trajets->Creer(Principal, s, core::TypeDuree{0.5}, trajet);
  constexpr auto kRetour = OOT::OOT_ContinuerSiErreurRetourSucces;
  const Cardinal absent = 999;
  struct Cas {
    const char* operation;
    std::function<TRef<core::IResultat>()> appel;
  };
  const Cas cas[] = {
      {"ModifierCapaciteTableau",
       [&] {
         return Salles->ModifierCapaciteTableau({Salle(u"A"), absent}, 10, kRetour);
       }},
      {"ModifierSiteTableau",
       [&] {
         return Salles->ModifierSiteTableau({Salle(u"B"), absent}, s, kRetour);
       }},
      {"ModifierInfosTableau",
       [&] {
         return Salles->ModifierInfosTableau({Salle(u"C"), absent}, u"info", kRetour);
       }},
      {"Salles.SupprimerTableau",
       [&] {
         return Salles->SupprimerTableau({Salle(u"D"), absent}, kRetour);
       }},
      {"Relations.SupprimerTableau",
       [&] {
         return Relations->SupprimerTableau({Membre(Groupe(u"G"), Salle(u"E"), 1), absent}, kRetour);
       }},
      {"ModifierCouleurTableau",
       [&] {
         return Sites->ModifierCouleurTableau({s, absent}, 3, kRetour);
       }},
      {"Sites.SupprimerTableau",
       [&] {
         return Sites->SupprimerTableau({Site(u"AUTRE"), absent}, kRetour);
       }},
      {"ModifierDureeTrajetTableau",
       [&] {
         return Trajets->ModifierDureeTrajetTableau({trajet, absent}, core::TypeDuree{1}, kRetour);
       }},
  };
  for (const auto& c : cas) {
    const TRef<core::IResultat> r = c.appel();
    const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
    ASSERT_TRUE(t) << c.operation;
    EXPECT_EQ(t->GetNombreSucces(), 0) << c.operation;
    EXPECT_THAT(t->GetEchecs(), ElementsAre(absent)) << c.operation;
  }
  EXPECT_EQ(Base->XiTrajetSite()->Get(trajet).DureeTrajet.FValeur, 1.0) << "the row that passed was changed";
}

TEST_F(TEssaiSalles, SiteNamesAreCutAndTheSettingsChangeNothing) {
  const Cardinal s = Site(String(40, u'n'));
  EXPECT_EQ(String(Base->XiSite()->Get(s).Nom), String(30, u'n'));
  Sites->ModifierCouleur(s, 0xFF);
  EXPECT_EQ(Base->XiSite()->Get(s).Couleur, 0xFF);
  const auto avant = Base->XiSite()->NumerosArticles();
  std::vector<sh::TypeSite> lignes;
  for (const Cardinal n : avant) lignes.push_back(Base->XiSite()->Get(n));
  Sites->ModifierGenreActivation(mc::TypeGenreActivation{});
  Sites->ModifierActivationPause(1, true);
  Sites->ModifierPositionPause(1, 4);
  Sites->ModifierMaxChangementsProfs(3);
  Sites->ModifierMaxChangementsEleves(2);
  ASSERT_EQ(Base->XiSite()->NumerosArticles(), avant);
  for (size_t k = 0; k < avant.size(); ++k) {
    EXPECT_EQ(String(Base->XiSite()->Get(avant[k]).Nom), String(lignes[k].Nom));
    EXPECT_EQ(Base->XiSite()->Get(avant[k]).Couleur, lignes[k].Couleur);
  }
  EXPECT_ANY_THROW(Sites->Supprimer(Principal)) << "the main site stays";
  EXPECT_THAT(Echecs(Sites->ModifierCouleurTableau({s, 999}, 1, OOT::OOT_ContinuerSiErreur)), ElementsAre(999u));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_salle_test
