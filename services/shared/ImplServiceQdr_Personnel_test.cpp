// The staff service over a product base: creation with its web account
// (and nothing left by a refused one), the function and the sanction
// right, the accounts and their passwords, and a deletion that detaches
// the member from the punishments he requested and destroys every row he
// owns.
#include "services/shared/ImplServiceQdr_Personnel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "core/EssaiResultat_test.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_personnel_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using GA = sh::TypeGenreAuthentifiant;
using OOT = objectdb::TypeOptionOperationTableau;
using model::queries::essai::Ligne;

// The failed numbers of a partial result (none for nil).
std::vector<Cardinal> Echecs(const TRef<core::IResultat>& AResultat) {
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(AResultat.Get());
  return t ? t->GetEchecs() : std::vector<Cardinal>{};
}

class Staff : public TEssaiPersonnes {
 protected:
  Staff() {
    Persister(Net, Base.get(), Base->XiPersonnel(), u"Personnel");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiFonctionPersonnel(), u"FonctionPersonnel");
    Direction = Ligne(Base->XiFonctionPersonnel(), [](sh::TypeFonctionPersonnel& f) {
      f.Nom = u"Principal";
      f.GenreFonction = sh::TypeGenreFonctionPersonnel::FP_Direction;
    });
    VieScolaire = Ligne(Base->XiFonctionPersonnel(), [](sh::TypeFonctionPersonnel& f) {
      f.Nom = u"CPE";
      f.GenreFonction = sh::TypeGenreFonctionPersonnel::FP_VieScolaire;
    });
    S = CreerService<TServicePersonnel>(&Liste, Base.get(), &Net).Get();
  }
  ~Staff() override { ReinitialiserRecherchesSuppressionPersonnel(); }

  Cardinal Cree(const String& ANom = u"Dupont", const String& APrenom = u"Jean") {
    Cardinal n = 0;
    EXPECT_FALSE(S->Creer(ANom, APrenom, n));
    return n;
  }
  sh::TypePersonnel Membre(Cardinal n) { return Base->XiPersonnel()->Get(n); }
  sh::TypeAuthentifiant Compte(Cardinal n) { return Base->XiAuthentifiant()->Get(n); }
  // A member whose web account is gone (the table takes him only so).
  Cardinal SansCompte() {
    Base->XiPersonnel()->SetAutoriserTousReferencementsNuls(true);
    return Personnel([](sh::TypePersonnel&) {});
  }
  // The fakes the deletion always calls.
  void FauxMessages() {
    Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>();
    Faux.Recenser<mc::IServiceSMSEnvoyeQdr>();
  }

  TServicePersonnel* S = nullptr;
  Cardinal Direction = 0, VieScolaire = 0;
};

TEST_F(Staff, CreateGivesAWebAccountAndNoCasAccount) {
  core::TypeLoginCrypte attendu;
  Base->RequetesAuthentifiant()->LoginInitialDeGenrePersonnel(u"Dupont", u"Jean", GA::GAut_Marvix, attendu);
  const Cardinal n = Cree();
  const sh::TypePersonnel p = Membre(n);
  EXPECT_EQ(p.Nom, u"Dupont");
  EXPECT_EQ(p.Prenom, u"Jean");
  EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(p.NumeroAuthentifiant));
  const sh::TypeAuthentifiant a = Compte(p.NumeroAuthentifiant);
  EXPECT_EQ(a.GenreAuthentifiant, GA::GAut_Marvix);
  EXPECT_EQ(a.GenreConnexion, sh::TypeGenreConnexion::GConnex_PersonnelProfs);
  EXPECT_TRUE(core::LoginsCryptesEgaux(a.Login, attendu));
  EXPECT_FALSE(core::LoginCrypteVersChaine(a.Login).empty());
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(a.MotDePasse).size(), 6u);
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), 1);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Staff, ARefusedCreationLeavesNoAuthenticationRow) {
  Cree();
  const auto membres = Base->XiPersonnel()->NombreArticles();
  const auto comptes = Base->XiAuthentifiant()->NombreArticles();
  Cardinal n = 0;
  const std::pair<const char*, std::function<TRef<core::IResultat>()>> refus[] = {
      {"Creer, same names", [&] { return S->Creer(u"Dupont", u"Jean", n); }},
      {"CreerEntierement, same names",
       [&] {
         return S->CreerEntierement(mc::TypeOrigineCreationPersonnel{}, u"Dupont", u"Jean", 0, 0, 0, 0, 0, 0, false,
                                    false, false, false, false, n);
       }},
      {"CreerEntierement, a missing function",
       [&] {
         return S->CreerEntierement(mc::TypeOrigineCreationPersonnel{}, u"Durand", u"Marie", 0, 99, 0, 0, 0, 0, false,
                                    false, false, false, false, n);
       }},
  };
  for (const auto& [quoi, appel] : refus) {
    EXPECT_NE(Message([&a = appel] { core::IgnorerResultat(a(), u"it raises"); }), "no exception") << quoi;
    EXPECT_EQ(Base->XiPersonnel()->NombreArticles(), membres) << quoi;
    EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), comptes) << quoi;
    EXPECT_FALSE(Net.EnTransaction()) << quoi;
  }
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(
                    S->CreerEntierement(static_cast<mc::TypeOrigineCreationPersonnel>(6), u"Durand", u"Marie", 0, 0, 0,
                                        0, 0, 0, false, false, false, false, false, n),
                    u"it raises");
              }),
              HasSubstr("Valeur hors limites"));
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), comptes);
}

TEST_F(Staff, CreateEntirelyKeepsAnExistingWebAccountAndTheCasNumberAsGiven) {
  const Cardinal web = Login(u"DUPONTJ"), cas = Login(u"jdupont", sh::TypeGenreConnexion::GConnex_PersonnelProfs,
                                                          GA::GAut_CAS);
  Cardinal n = 0;
  ASSERT_FALSE(S->CreerEntierement(static_cast<mc::TypeOrigineCreationPersonnel>(2), u"Dupont", u"Jean", 0, VieScolaire,
                                   web, cas, 0, 0, true, true, false, true, false, n));
  sh::TypePersonnel p = Membre(n);
  EXPECT_EQ(p.OrigineCreation, sh::TypeOrigineCreationPersonnel::OCPe_Expl_CPE);
  EXPECT_EQ(p.NumeroFonction, VieScolaire);
  EXPECT_EQ(p.NumeroAuthentifiant, web);
  EXPECT_EQ(p.NumeroAuthentifiantCAS, cas);
  EXPECT_TRUE(p.AutoriseSanction);
  EXPECT_TRUE(p.PresidentConseil);
  EXPECT_FALSE(p.DestinataireInfosGenerales);
  EXPECT_TRUE(p.DestinataireInfosParent);
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), 2);
  ASSERT_FALSE(S->CreerEntierement(mc::TypeOrigineCreationPersonnel{}, u"Durand", u"Marie", 0, 0, 99, 0, 0, 0, false,
                                   false, false, false, false, n));
  p = Membre(n);
  EXPECT_NE(p.NumeroAuthentifiant, 99u);
  EXPECT_EQ(Compte(p.NumeroAuthentifiant).GenreAuthentifiant, GA::GAut_Marvix);
}

TEST_F(Staff, AManagementFunctionGrantsSanctionsAndLeavingItKeepsTheRight) {
  const Cardinal n = Cree();
  ASSERT_FALSE(Membre(n).AutoriseSanction);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierFonction(n, VieScolaire)));
  EXPECT_FALSE(Membre(n).AutoriseSanction);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierFonction(n, Direction)));
  EXPECT_EQ(Membre(n).NumeroFonction, Direction);
  EXPECT_TRUE(Membre(n).AutoriseSanction);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierFonction(n, VieScolaire)));
  EXPECT_EQ(Membre(n).NumeroFonction, VieScolaire);
  EXPECT_TRUE(Membre(n).AutoriseSanction);
  const Cardinal autre = Cree(u"Durand", u"Marie");
  EXPECT_THAT(Echecs(S->ModifierFonctionTableau({autre, 99}, Direction, OOT::OOT_ContinuerSiErreur)),
              ElementsAre(99u));
  EXPECT_TRUE(Membre(autre).AutoriseSanction);
}

TEST_F(Staff, RandomPasswordsDifferAndEachChangeIsDated) {
  const Cardinal a = Cree(u"A", u"a"), b = Cree(u"B", u"b"), c = Cree(u"C", u"c");
  const Cardinal sansCompte = SansCompte();
  Horloge->Regler(kMaintenant + 3);
  const TRef<core::IResultat> r =
      S->AffecterMotDePasseAleatoireTableau({a, sansCompte, b, c}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(sansCompte));
  std::set<String> motsDePasse;
  for (const Cardinal n : {a, b, c}) {
    const sh::TypeAuthentifiant compte = Compte(Membre(n).NumeroAuthentifiant);
    const String clair = core::MotDePasseCrypteVersChaine(compte.MotDePasse);
    EXPECT_EQ(clair.size(), 6u) << n;
    EXPECT_DOUBLE_EQ(compte.DateModifMDP, kMaintenant + 3) << n;
    motsDePasse.insert(clair);
  }
  EXPECT_EQ(motsDePasse.size(), 3u);
}

TEST_F(Staff, ChangingTheAccountOfAMemberWithoutWebAccountIsImpossible) {
  const Cardinal n = SansCompte();
  sh::TypeAuthentifiant a;
  Base->XiAuthentifiant()->InitialiserArticle(a);
  EXPECT_EQ(Message([&] {
              core::IgnorerResultat(S->ModifierAuthentifiant(n, Contrat<mc::TypeAuthentifiant>(a), true), u"it raises");
            }),
            "Modification impossible");
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), 0);
  EXPECT_THAT(Echecs(S->ModifierLoginSelonModeTableau({n}, mc::TypeModeCalculLogin{}, OOT::OOT_ContinuerSiErreur)),
              ElementsAre(n));
}

TEST_F(Staff, TheCasLoginArrivesAsHexadecimalAndIsRefusedWhenMalformed) {
  const Cardinal n = Cree();
  const String hexa = core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"jdupont"));
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierLoginCAS(n, hexa.substr(1)), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierLoginCAS(n, u"Z" + hexa.substr(1)), u"it raises"); }),
            "no exception");
  EXPECT_EQ(Membre(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(S->ModifierLoginCAS(n, hexa));
  const Cardinal cas = Membre(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(cas));
  EXPECT_EQ(Compte(cas).GenreAuthentifiant, GA::GAut_CAS);
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(cas).Login, core::ChaineVersLoginCrypte(u"jdupont")));
  EXPECT_FALSE(S->ModifierLoginCAS(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"jean.dupont"))));
  EXPECT_EQ(Membre(n).NumeroAuthentifiantCAS, cas);
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(cas).Login, core::ChaineVersLoginCrypte(u"jean.dupont")));
}

TEST_F(Staff, TheContactRowIsMadeOnceThenRewritten) {
  const Cardinal n = Cree();
  sh::TypeCoordonnees c;
  Base->XiCoordonnees()->InitialiserArticle(c);
  c.EMail = u"jean@exemple.fr";
  ASSERT_FALSE(S->ModifierCoordonnees(n, Contrat<mc::TypeCoordonnees>(c)));
  const Cardinal contact = Membre(n).NumeroCoordonnees;
  ASSERT_TRUE(Base->XiCoordonnees()->Existe(contact));
  c.EMail = u"j.dupont@exemple.fr";
  ASSERT_FALSE(S->ModifierCoordonnees(n, Contrat<mc::TypeCoordonnees>(c)));
  EXPECT_EQ(Membre(n).NumeroCoordonnees, contact);
  EXPECT_EQ(Base->XiCoordonnees()->Get(contact).EMail, u"j.dupont@exemple.fr");
  EXPECT_EQ(Base->XiCoordonnees()->NombreArticles(), 1);
}

TEST_F(Staff, DeletionDetachesHisPunishmentsAndDestroysEveryRowHeOwns) {
  FauxMessages();
  TFauxService& punitions = Faux.Recenser<mc::IServicePunition>();
  std::vector<std::array<Cardinal, 3>> demandeurs;
  punitions.Reaction = [&](const std::string&, void* const* a) {
    demandeurs.push_back({*static_cast<const Cardinal*>(a[1]), *static_cast<const Cardinal*>(a[2]),
                          *static_cast<const Cardinal*>(a[3])});
  };
  const Cardinal n = Cree();
  const Cardinal autre = Cree(u"Durand", u"Marie");
  ASSERT_TRUE(core::essai::SansErreur(
      S->ModifierLoginCAS(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"jdupont")))));
  sh::TypeCoordonnees c;
  Base->XiCoordonnees()->InitialiserArticle(c);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCoordonnees(n, Contrat<mc::TypeCoordonnees>(c))));
  const sh::TypePersonnel p = Membre(n);
  // The punishments he requested, as the punishment table will tell them.
  constexpr Cardinal sienne = 7;
  RecherchesSuppressionPersonnel().PunitionsDemandees = [&](objectdb::TBaseXi& ABase, Cardinal ANumero) {
    EXPECT_EQ(&ABase, Base.get());
    return ANumero == n ? TCardinalDynArray{sienne} : TCardinalDynArray{};
  };
  Faux.Journal.clear();

  ASSERT_FALSE(S->Supprimer(n));
  EXPECT_THAT(Faux.Journal, ElementsAre("Punition.ModifierDemandeurs(" + std::to_string(sienne) + ",0,0)",
                                        "LettreEnvoyeeQdr.GererSuppressionCibleOuDestinataire(_,_)",
                                        "SMSEnvoyeQdr.GererSuppressionCibleOuDestinataire(_,_)"));
  EXPECT_THAT(demandeurs, ElementsAre(std::array<Cardinal, 3>{sienne, 0, 0}));
  EXPECT_FALSE(Base->XiPersonnel()->Existe(n));
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(p.NumeroCoordonnees));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(p.NumeroAuthentifiant));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(p.NumeroAuthentifiantCAS));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(Membre(autre).NumeroAuthentifiant));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Staff, TheMessagesServicesAreToldWhoWasDeleted) {
  const Cardinal n = Cree();
  std::vector<std::pair<core::Byte, Cardinal>> appels;
  for (TFauxService* f : {&Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>(), &Faux.Recenser<mc::IServiceSMSEnvoyeQdr>()})
    f->Reaction = [&](const std::string&, void* const* a) {
      appels.emplace_back(*static_cast<const core::Byte*>(a[0]), *static_cast<const Cardinal*>(a[1]));
    };
  ASSERT_FALSE(S->Supprimer(n));
  const auto personnel = static_cast<core::Byte>(sh::TypeGenreIndividuMessage::GIM_Personnel);
  EXPECT_THAT(appels, ElementsAre(std::pair{personnel, n}, std::pair{personnel, n}));
}

TEST_F(Staff, ADeletionThatMeetsAMissingServiceRollsEverythingBack) {
  Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>();  // no SMS service
  const Cardinal n = Cree();
  RecherchesSuppressionPersonnel().PunitionsDemandees = [](objectdb::TBaseXi&, Cardinal) {
    return TCardinalDynArray{};
  };
  const sh::TypePersonnel p = Membre(n);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(Base->XiPersonnel()->Existe(n));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(p.NumeroAuthentifiant));
  EXPECT_FALSE(Net.EnTransaction());
  // No punishment of his, so no call to a punishment service that is not there.
  Faux.Recenser<mc::IServiceSMSEnvoyeQdr>();
  EXPECT_FALSE(S->Supprimer(n));
  EXPECT_FALSE(Base->XiPersonnel()->Existe(n));
}

TEST_F(Staff, TheSharedRegistryCreatesTheStaffAndItsNeighbours) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServicePersonnel", u"TServiceSMSEnvoyeQdr", u"TServiceSMSTypeQdr",
                            u"TServiceProfesseurGEP", u"TServiceProfesseurHistorique"})
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end()) << String(c).size();
  objectdb::TListeProxiesServicesInvocables liste{false};
  for (const TEntreeRegistre& e : ServicesLocauxQdr())
    if (String(e.Classe) == u"TServicePersonnel") e.Creer(&liste, Base.get(), &Net);
  EXPECT_TRUE(dynamic_cast<TServicePersonnel*>(mc::Acceder<mc::IServicePersonnel>(liste).Get()));
  liste.Vider();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_personnel_test
