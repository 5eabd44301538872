// The guardians' service over a product base: creation with its contact
// row and logins (and nothing left by a refused one), the models, the
// logins and passwords as hexadecimal text, the contact data, the
// delegates, the SMS recipients, the registry identifier and a deletion
// that leaves the guardian no row and no login.
#include "services/shared/ImplServiceQdr_Responsable.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_Ville.h"
#include "model/shared/Type_InternetPublic.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Aleatoire.h"
#include "services/shared/EssaiPersonnes_test.h"

namespace services::shared::essai::impl_service_qdr_responsable_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using GA = sh::TypeGenreAuthentifiant;
using OOT = objectdb::TypeOptionOperationTableau;
namespace as = model::assessment;
namespace sl = model::schoollife;

std::vector<Cardinal> Echecs(const TRef<core::IResultat>& AResultat) {
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(AResultat.Get());
  return t ? t->GetEchecs() : std::vector<Cardinal>{};
}

String Hexa(const String& AMotDePasse) {
  return core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(AMotDePasse));
}

class SourceFixe : public platform::SourceAleatoire {
 public:
  explicit SourceFixe(uint32_t AValeur) : FValeur(AValeur) {}
  uint32_t Suivant(uint32_t) override { return FValeur; }
  uint32_t FValeur;
};

class Guardians : public TEssaiPersonnes {
 protected:
  Guardians() {
    Persister(Net, Base.get(), Base->XiResponsable(), u"Responsable");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiProfession(), u"Profession");
    Persister(Net, Base.get(), Base->XiSituation(), u"Situation");
    S = CreerService<TServiceResponsable>(&Liste, Base.get(), &Net).Get();
    Ville = Ligne(Base->XiVille(), [](sh::TypeVille& v) { v.Libelle = u"Lyon"; });
  }
  ~Guardians() override { platform::InstallerSourceAleatoire(nullptr); }

  Cardinal Cree(const String& ANom = u"Dupont", const String& APrenoms = u"Jean", const String& AAdresse = u"1 rue") {
    Cardinal n = 0;
    EXPECT_FALSE(S->Creer(ANom, APrenoms, AAdresse, 0, n));
    return n;
  }
  // A guardian written straight into the table, with both logins and a
  // contact row holding a mobile number at AAdresse.
  Cardinal Gardien(const String& AAdresse = u"1 rue", bool AMobile = true) {
    const Cardinal c = Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& x) {
      x.Adresse1 = AAdresse;
      x.SMSAutorise = true;
      if (AMobile) x.TelephonePortable.Numero = u"0612345678";
    });
    const String nom = Nom(u"PARENT");
    const Cardinal a = Login(nom, sh::TypeGenreConnexion::GConnex_Resp);
    const Cardinal e = Login(nom + u"ENT", sh::TypeGenreConnexion::GConnex_Resp, GA::GAut_ENT);
    return Parent([&](sh::TypeResponsable& r) {
      r.Nom = nom;
      r.NumeroCoordonnees = c;
      r.NumeroAuthentifiant = a;
      r.NumeroAuthentifiantENT = e;
    });
  }
  // A guardian without product login (the table takes him only so).
  Cardinal SansLogin() {
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    return Parent([&](sh::TypeResponsable& r) { r.Nom = Nom(u"SANSLOGIN"); });
  }
  sh::TypeResponsable Resp(Cardinal n) { return Base->XiResponsable()->Get(n); }
  sh::TypeAuthentifiant Compte(Cardinal n) { return Base->XiAuthentifiant()->Get(n); }
  sh::TypeCoordonnees ContactDe(Cardinal n) { return Base->XiCoordonnees()->Get(Resp(n).NumeroCoordonnees); }
  Cardinal Eleve(bool AHistorique = false) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = Nom(u"ELEVE");
      e.Historique = AHistorique;
    });
  }
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang) {
    return Ligne(Base->XiRelationEleveResponsable(), [&](as::TypeRelationEleveResponsable& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable = AResponsable;
      r.ResponsableLegal = ARang;
    });
  }
  size_t Lignes(const objectdb::TXi& ATable) { return static_cast<size_t>(ATable.NombreArticles()); }
  // The fakes the deletion always calls.
  void FauxMessages() {
    Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>();
    Faux.Recenser<mc::IServiceSMSEnvoyeQdr>();
  }

  TServiceResponsable* S = nullptr;
  Cardinal Ville = 0;
};

// --- creation

TEST_F(Guardians, CreateGivesAContactRowWithTheFirstLineTwoLoginsAndNoCasRow) {
  core::TypeLoginCrypte attendu;
  Base->RequetesAuthentifiant()->LoginInitialDeGenreResponsable(u"Dupont", u"Jean", GA::GAut_Marvix, attendu);
  const Cardinal n = Cree();
  const sh::TypeResponsable r = Resp(n);
  EXPECT_EQ(r.Nom, u"Dupont");
  EXPECT_EQ(r.Prenoms, u"Jean");
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);
  sh::TypeCoordonnees vide;
  Base->XiCoordonnees()->InitialiserArticle(vide);
  vide.Adresse1 = u"1 rue";
  vide.Ident = ContactDe(n).Ident;
  EXPECT_EQ(ContactDe(n), vide);
  const sh::TypeAuthentifiant a = Compte(r.NumeroAuthentifiant), e = Compte(r.NumeroAuthentifiantENT);
  EXPECT_EQ(a.GenreAuthentifiant, GA::GAut_Marvix);
  EXPECT_EQ(a.GenreConnexion, sh::TypeGenreConnexion::GConnex_Resp);
  EXPECT_TRUE(core::LoginsCryptesEgaux(a.Login, attendu));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(a.MotDePasse).size(), 12u);
  EXPECT_EQ(e.GenreAuthentifiant, GA::GAut_ENT);
  EXPECT_EQ(e.GenreConnexion, sh::TypeGenreConnexion::GConnex_Resp);
  EXPECT_GE(core::LoginCrypteVersChaine(e.Login).size(), 16u);  // the workspace's logins are drawn
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(e.MotDePasse), u"");
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 2u);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Guardians, ACreationWithTheKeyOfAnotherGuardianIsRefusedAndLeavesNoRow) {
  Cree();
  const size_t parents = Lignes(*Base->XiResponsable()), contacts = Lignes(*Base->XiCoordonnees()),
               comptes = Lignes(*Base->XiAuthentifiant());
  sh::TypeCoordonnees c;
  Base->XiCoordonnees()->InitialiserArticle(c);
  c.Adresse1 = u"1 rue";
  Cardinal n = 0;
  const std::pair<const char*, std::function<TRef<core::IResultat>()>> refus[] = {
      {"Creer", [&] { return S->Creer(u"Dupont", u"Jean", u"1 rue", 0, n); }},
      {"CreerAvecInfosCompletAuthDefaut",
       [&] {
         return S->CreerAvecInfosCompletAuthDefaut(u"Dupont", u"Jean", 0, 0, true, 0, 0, false, true, 0, 0, 0,
                                                   Contrat<mc::TypeCoordonnees>(c), n);
       }},
      {"Creer, a missing civility", [&] { return S->Creer(u"Durand", u"Marie", u"2 rue", 99, n); }},
  };
  const auto refuse = [](const std::function<TRef<core::IResultat>()>& AAppel) {
    return Message([&] { core::IgnorerResultat(AAppel(), u"it raises"); });
  };
  for (const auto& [quoi, appel] : refus) {
    const std::string m = refuse(appel);
    EXPECT_NE(m, "no exception") << quoi;
    EXPECT_EQ(Lignes(*Base->XiResponsable()), parents) << quoi;
    EXPECT_EQ(Lignes(*Base->XiCoordonnees()), contacts) << quoi;
    EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), comptes) << quoi;
    EXPECT_FALSE(Net.EnTransaction()) << quoi;
  }
  EXPECT_THAT(refuse(refus[0].second), HasSubstr("Modification impossible"));
  // Another first line is another guardian.
  EXPECT_NE(Cree(u"Dupont", u"Jean", u"3 rue"), 0u);
}

TEST_F(Guardians, CompleteCreationsUseTheGivenLoginRecordsOrMakeBothDefaults) {
  sh::TypeCoordonnees c;
  Base->XiCoordonnees()->InitialiserArticle(c);
  c.Adresse1 = u"5 place";
  c.EMail = u"a@b.fr";
  sh::TypeAuthentifiant a, e;
  Base->XiAuthentifiant()->InitialiserArticle(a);
  a.GenreAuthentifiant = GA::GAut_Marvix;
  a.GenreConnexion = sh::TypeGenreConnexion::GConnex_Resp;
  a.Login = core::ChaineVersLoginCrypte(u"MARTINP");
  e = a;
  e.GenreAuthentifiant = GA::GAut_ENT;
  e.Login = core::ChaineVersLoginCrypte(u"ENT-MARTIN");
  Cardinal n = 0;
  ASSERT_FALSE(S->CreerAvecInfosComplet(u"Martin", u"Paul", 0, 0, false, 0, 4217, true, false, 3, 2, 1,
                                        Contrat<mc::TypeCoordonnees>(c), Contrat<mc::TypeAuthentifiant>(a),
                                        Contrat<mc::TypeAuthentifiant>(e), n));
  sh::TypeResponsable r = Resp(n);
  EXPECT_FALSE(r.EstExtrait);
  EXPECT_EQ(r.IdentSconet, 4217u);
  EXPECT_TRUE(r.EstDelegue);
  EXPECT_FALSE(r.DestinataireInfosGenerales);
  EXPECT_EQ(r.NbEnfantsACharge + 10 * r.NbEnfantsSecondDegre + 100 * r.NbEnfantsEtablissement, 123u);
  EXPECT_EQ(ContactDe(n).EMail, u"a@b.fr");
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(r.NumeroAuthentifiant).Login, a.Login));
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(r.NumeroAuthentifiantENT).Login, e.Login));
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 2u);

  c.Adresse1 = u"6 place";
  ASSERT_FALSE(S->CreerAvecInfosCompletAuthDefaut(u"Martin", u"Paule", 0, 0, true, 0, 0, false, true, 0, 0, 0,
                                                  Contrat<mc::TypeCoordonnees>(c), n));
  r = Resp(n);
  EXPECT_EQ(Compte(r.NumeroAuthentifiant).GenreAuthentifiant, GA::GAut_Marvix);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Compte(r.NumeroAuthentifiant).MotDePasse).size(), 12u);
  EXPECT_EQ(Compte(r.NumeroAuthentifiantENT).GenreAuthentifiant, GA::GAut_ENT);
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 4u);
}

TEST_F(Guardians, AModelWithoutLoginNumbersKeepsTheStoredLoginRows) {
  const Cardinal n = Cree();
  const sh::TypeResponsable avant = Resp(n);
  sh::TypeResponsable modele = avant;
  modele.Prenoms = u"Jean-Paul";
  modele.NumeroAuthentifiant = modele.NumeroAuthentifiantENT = 0;
  modele.Ident = 0;
  ASSERT_FALSE(S->ModifierSurModele(n, Contrat<mc::TypeResponsable>(modele)));
  const sh::TypeResponsable apres = Resp(n);
  EXPECT_EQ(apres.Prenoms, u"Jean-Paul");
  EXPECT_EQ(apres.Ident, avant.Ident);
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 2u);
}

TEST_F(Guardians, AModelNamingAnotherLoginRowLeavesNoUnownedLoginRow) {
  const Cardinal n = Cree();
  const sh::TypeResponsable avant = Resp(n);
  const Cardinal autre = Login(u"AUTRE", sh::TypeGenreConnexion::GConnex_Resp);
  sh::TypeResponsable modele = avant;
  modele.NumeroAuthentifiant = autre;
  ASSERT_FALSE(S->ModifierSurModele(n, Contrat<mc::TypeResponsable>(modele)));
  EXPECT_EQ(Resp(n).NumeroAuthentifiant, autre);
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(avant.NumeroAuthentifiant));
  for (const Cardinal a : Base->XiAuthentifiant()->NumerosArticles())
    EXPECT_NE(Base->XiAuthentifiant()->NombreReferencantsPourArticle(a), 0) << a;
  // Another guardian's login row is refused, and nothing changes.
  const Cardinal m = Cree(u"Durand");
  modele = Resp(m);
  modele.NumeroAuthentifiant = autre;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S->ModifierSurModele(m, Contrat<mc::TypeResponsable>(modele)), u"it raises");
              }),
              HasSubstr("Modification impossible"));
  EXPECT_NE(Resp(m).NumeroAuthentifiant, autre);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Guardians, AModelNamingAnotherContactRowDeletesTheOldOne) {
  const Cardinal n = Cree();
  const Cardinal ancien = Resp(n).NumeroCoordonnees;
  const Cardinal nouveau = Ligne(Base->XiCoordonnees(), [](sh::TypeCoordonnees& c) { c.Adresse1 = u"4 rue"; });
  sh::TypeResponsable modele = Resp(n);
  modele.NumeroCoordonnees = nouveau;
  ASSERT_FALSE(S->ModifierSurModele(n, Contrat<mc::TypeResponsable>(modele)));
  EXPECT_EQ(Resp(n).NumeroCoordonnees, nouveau);
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(ancien));
}

TEST_F(Guardians, AModelWithAnotherGuardiansKeyIsRefused) {
  Cree();
  const Cardinal n = Cree(u"Dupont", u"Jean", u"3 rue");
  sh::TypeResponsable modele = Resp(n);
  modele.NumeroCoordonnees = Resp(1).NumeroCoordonnees;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S->ModifierSurModele(n, Contrat<mc::TypeResponsable>(modele)), u"it raises");
              }),
              HasSubstr("Modification impossible"));
  EXPECT_EQ(ContactDe(n).Adresse1, u"3 rue");
}

// --- logins and passwords

TEST_F(Guardians, LoginsAndPasswordsArriveAsHexadecimalText) {
  const Cardinal n = Cree();
  const sh::TypeResponsable r = Resp(n);
  const String login = core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"parent1"));
  ASSERT_FALSE(S->ModifierLogin(n, login));
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(r.NumeroAuthentifiant).Login, core::ChaineVersLoginCrypte(u"PARENT1")));
  ASSERT_FALSE(S->ModifierLoginENT(n, login));
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(r.NumeroAuthentifiantENT).Login, core::ChaineVersLoginCrypte(u"PARENT1")));
  ASSERT_FALSE(S->ModifierMotDePasse(n, Hexa(u"secret"), true));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Compte(r.NumeroAuthentifiant).MotDePasse), u"SECRET");
  EXPECT_TRUE(Compte(r.NumeroAuthentifiant).MasquerMDP);

  const sh::TypeAuthentifiant avant = Compte(r.NumeroAuthentifiant);
  const std::pair<const char*, std::function<TRef<core::IResultat>()>> malformes[] = {
      {"ModifierLogin", [&] { return S->ModifierLogin(n, u"zz"); }},
      {"ModifierLoginENT", [&] { return S->ModifierLoginENT(n, u"zz"); }},
      {"ModifierLoginCAS", [&] { return S->ModifierLoginCAS(n, u"zz"); }},
      {"ModifierMotDePasse", [&] { return S->ModifierMotDePasse(n, u"zz", false); }},
      {"ModifierLoginCAS of a missing guardian", [&] { return S->ModifierLoginCAS(999, u"zz"); }},
  };
  for (const auto& [quoi, appel] : malformes)
    EXPECT_THAT(Message([&a = appel] { core::IgnorerResultat(a(), u"it raises"); }),
                HasSubstr("Valeur héxadécimale incorrecte"))
        << quoi;
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(r.NumeroAuthentifiant).Login, avant.Login));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Compte(r.NumeroAuthentifiant).MotDePasse), u"SECRET");
  EXPECT_EQ(Resp(n).NumeroAuthentifiantCAS, 0u);
}

TEST_F(Guardians, WithoutProductLoginTheLoginIsRefusedAndThePasswordIgnored) {
  const Cardinal n = SansLogin();
  const size_t comptes = Lignes(*Base->XiAuthentifiant());
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S->ModifierLogin(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"X"))),
                                      u"it raises");
              }),
              HasSubstr("Modification impossible"));
  EXPECT_EQ(Message([&] { EXPECT_TRUE(core::essai::SansErreur(S->ModifierMotDePasse(n, Hexa(u"secret"), false))); }),
            "no exception");
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), comptes);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Guardians, TheCasLoginMakesItsRowThenChangesIt) {
  const Cardinal n = Cree();
  const auto hexa = [](const String& ALogin) { return core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin)); };
  ASSERT_FALSE(S->ModifierLoginCAS(n, hexa(u"cas1")));
  const Cardinal cas = Resp(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(cas));
  EXPECT_EQ(Compte(cas).GenreAuthentifiant, GA::GAut_CAS);
  EXPECT_EQ(Compte(cas).GenreConnexion, sh::TypeGenreConnexion::GConnex_Resp);
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(cas).Login, core::ChaineVersLoginCrypte(u"CAS1")));
  ASSERT_FALSE(S->ModifierLoginCAS(n, hexa(u"cas2")));
  EXPECT_EQ(Resp(n).NumeroAuthentifiantCAS, cas);
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(cas).Login, core::ChaineVersLoginCrypte(u"CAS2")));
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 3u);
  // The default CAS login is none: the reference goes, the row stays.
  ASSERT_FALSE(S->AffecterAuthentifiantCASParDefaut(n));
  EXPECT_EQ(Resp(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(cas));
}

TEST_F(Guardians, RandomPasswordsDifferPerGuardianAndAreNotMasked) {
  const TCardinalDynArray parents = {Cree(u"A"), Cree(u"B"), Cree(u"C")};
  for (const Cardinal n : parents) ASSERT_FALSE(S->ModifierMotDePasse(n, Hexa(u"x"), true));
  ASSERT_FALSE(S->ModifierMotDePasseAleatoireTableau(parents, OOT::OOT_ContinuerSiErreur));
  std::set<String> vus;
  for (const Cardinal n : parents) {
    const sh::TypeAuthentifiant a = Compte(Resp(n).NumeroAuthentifiant);
    EXPECT_FALSE(a.MasquerMDP);
    vus.insert(core::MotDePasseCrypteVersChaine(a.MotDePasse));
  }
  EXPECT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus.count(u"X"), 0u);
}

TEST_F(Guardians, TheDefaultLoginsRewriteTheRowsInPlace) {
  const Cardinal n = Cree();
  const sh::TypeResponsable r = Resp(n);
  ASSERT_FALSE(S->ModifierMotDePasse(n, Hexa(u"secret"), true));
  ASSERT_FALSE(S->AffecterAuthentifiantParDefaut(n));
  ASSERT_FALSE(S->AffecterAuthentifiantENTParDefaut(n));
  EXPECT_EQ(Resp(n).NumeroAuthentifiant, r.NumeroAuthentifiant);
  EXPECT_NE(core::MotDePasseCrypteVersChaine(Compte(r.NumeroAuthentifiant).MotDePasse), u"SECRET");
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 2u);
}

TEST_F(Guardians, TheLoginServicesDeletionOfACasRowLeavesTheGuardianWithoutCasReference) {
  const Cardinal n = Cree();
  ASSERT_FALSE(S->ModifierLoginCAS(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"cas"))));
  const Cardinal cas = Resp(n).NumeroAuthentifiantCAS;
  ASSERT_FALSE(Authentifiants->Supprimer(cas));
  EXPECT_EQ(Resp(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(cas));
}

TEST_F(Guardians, WholeLoginRecordsRewriteTheRowOrMakeIt) {
  const Cardinal n = Cree();
  const sh::TypeResponsable r = Resp(n);
  sh::TypeAuthentifiant a = Compte(r.NumeroAuthentifiant);
  a.Login = core::ChaineVersLoginCrypte(u"NOUVEAU");
  ASSERT_FALSE(S->ModifierAuthentifiant(n, Contrat<mc::TypeAuthentifiant>(a), true));
  EXPECT_EQ(Resp(n).NumeroAuthentifiant, r.NumeroAuthentifiant);
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(r.NumeroAuthentifiant).Login, a.Login));
  a.GenreAuthentifiant = GA::GAut_CAS;
  a.Login = core::ChaineVersLoginCrypte(u"CASX");
  ASSERT_FALSE(S->ModifierAuthentifiantCAS(n, Contrat<mc::TypeAuthentifiant>(a), false));
  const Cardinal cas = Resp(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(cas));
  EXPECT_TRUE(core::LoginsCryptesEgaux(Compte(cas).Login, a.Login));
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 3u);
}

TEST_F(Guardians, LoginsByModeFailOnlyTheMissingGuardians) {
  const Cardinal a = Cree(u"Durand", u"Marie"), b = Cree(u"Petit", u"Luc");
  const auto r = S->ModifierLoginSelonModeTableau({a, 999, b}, mc::TypeModeCalculLogin{}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(999u));
  EXPECT_THAT(Echecs(S->ModifierLoginENTTableau({a, 999}, OOT::OOT_ContinuerSiErreur)), ElementsAre(999u));
  EXPECT_GE(core::LoginCrypteVersChaine(Compte(Resp(a).NumeroAuthentifiantENT).Login).size(), 16u);
}

// --- contact data

TEST_F(Guardians, WithoutContactRowASetterMakesOneHoldingOnlyTheValue) {
  const Cardinal n = SansLogin();
  ASSERT_FALSE(S->ModifierVille(n, Ville));
  const Cardinal c = Resp(n).NumeroCoordonnees;
  ASSERT_TRUE(Base->XiCoordonnees()->Existe(c));
  sh::TypeCoordonnees attendu;
  Base->XiCoordonnees()->InitialiserArticle(attendu);
  attendu.NumeroVille = Ville;
  attendu.Ident = ContactDe(n).Ident;
  EXPECT_EQ(ContactDe(n), attendu);
  ASSERT_FALSE(S->ModifierEmail(n, u"x@y.fr"));
  EXPECT_EQ(Resp(n).NumeroCoordonnees, c);
  EXPECT_EQ(ContactDe(n).EMail, u"x@y.fr");
  EXPECT_EQ(ContactDe(n).NumeroVille, Ville);
}

TEST_F(Guardians, AModelWithContactDataRewritesTheContactRowOrMakesOne) {
  const Cardinal n = Cree();
  const Cardinal contact = Resp(n).NumeroCoordonnees;
  sh::TypeCoordonnees c = ContactDe(n);
  c.Adresse1 = u"8 rue";
  c.EMail = u"m@n.fr";
  sh::TypeResponsable modele = Resp(n);
  modele.NbEnfantsACharge = 3;
  ASSERT_FALSE(S->ModifierSurModeleAvecCoordonnees(n, Contrat<mc::TypeResponsable>(modele), Contrat<mc::TypeCoordonnees>(c)));
  EXPECT_EQ(Resp(n).NumeroCoordonnees, contact);
  EXPECT_EQ(ContactDe(n).EMail, u"m@n.fr");
  EXPECT_EQ(Resp(n).NbEnfantsACharge, 3u);

  const Cardinal sans = SansLogin();
  modele = Resp(sans);
  ASSERT_FALSE(S->ModifierSurModeleAvecCoordonnees(sans, Contrat<mc::TypeResponsable>(modele), Contrat<mc::TypeCoordonnees>(c)));
  EXPECT_TRUE(Base->XiCoordonnees()->Existe(Resp(sans).NumeroCoordonnees));
  EXPECT_NE(Resp(sans).NumeroCoordonnees, contact);
  EXPECT_EQ(ContactDe(sans).Adresse1, u"8 rue");
}

TEST_F(Guardians, SwitchingContactRowsDeletesTheOldOneOnlyWhenAsked) {
  const Cardinal n = Cree();
  const Cardinal ancien = Resp(n).NumeroCoordonnees;
  const Cardinal nouveau = Ligne(Base->XiCoordonnees(), [](sh::TypeCoordonnees& c) { c.Adresse1 = u"4 rue"; });
  ASSERT_FALSE(S->ModifierCoordonnees(n, nouveau, false));
  EXPECT_EQ(Resp(n).NumeroCoordonnees, nouveau);
  EXPECT_TRUE(Base->XiCoordonnees()->Existe(ancien));
  ASSERT_FALSE(S->ModifierCoordonnees(n, ancien, true));
  EXPECT_EQ(Resp(n).NumeroCoordonnees, ancien);
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(nouveau));
}

TEST_F(Guardians, TheMobileNumberAndItsDiallingCodeChangeApart) {
  const Cardinal n = Gardien();
  ASSERT_FALSE(S->ModifierIndicatif(n, u"+262"));
  EXPECT_EQ(ContactDe(n).TelephonePortable.Numero, u"0612345678");
  EXPECT_EQ(ContactDe(n).TelephonePortable.Indicatif, u"+262");
  ASSERT_FALSE(S->ModifierTelephonePortable(n, u"0699999999"));
  EXPECT_EQ(ContactDe(n).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(ContactDe(n).TelephonePortable.Numero, u"0699999999");
}

TEST_F(Guardians, EachContactSetterWritesItsField) {
  const Cardinal n = Gardien();
  using C = sh::TypeCoordonnees;
  const std::tuple<const char*, std::function<TRef<core::IResultat>()>, std::function<bool(const C&)>> cas[] = {
      {"Adresse2", [&] { return S->ModifierAdresse2(n, u"b"); }, [](const C& c) { return c.Adresse2 == u"b"; }},
      {"Adresse3", [&] { return S->ModifierAdresse3(n, u"c"); }, [](const C& c) { return c.Adresse3 == u"c"; }},
      {"Adresse4", [&] { return S->ModifierAdresse4(n, u"d"); }, [](const C& c) { return c.Adresse4 == u"d"; }},
      {"CodePostal", [&] { return S->ModifierCodePostal(n, u"69001"); },
       [](const C& c) { return c.CodePostal == u"69001"; }},
      {"TelephoneFixe", [&] { return S->ModifierTelephoneFixe(n, u"04"); },
       [](const C& c) { return c.TelephoneFixe == u"04"; }},
      {"TelephoneBureau", [&] { return S->ModifierTelephoneBureau(n, u"05"); },
       [](const C& c) { return c.AutreTelephone == u"05"; }},
      {"AutorisationEmail", [&] { return S->ModifierAutorisationEmail(n, true); },
       [](const C& c) { return c.EMailAutorise; }},
      {"AutorisationSMS", [&] { return S->ModifierAutorisationSMS(n, false); },
       [](const C& c) { return !c.SMSAutorise; }},
      {"AutorisationCourrierPapier", [&] { return S->ModifierAutorisationCourrierPapier(n, false); },
       [](const C& c) { return !c.CourrierPapierAutorise; }},
      {"AdressePrivee", [&] { return S->ModifierAdressePrivee(n, true); }, [](const C& c) { return c.AdressePrivee; }},
  };
  for (const auto& [quoi, appel, verifier] : cas) {
    EXPECT_EQ(Message([&a = appel, &q = quoi] { EXPECT_TRUE(core::essai::SansErreur(a())) << q; }), "no exception")
        << quoi;
    EXPECT_TRUE(verifier(ContactDe(n))) << quoi;
  }
  EXPECT_EQ(ContactDe(n).Adresse1, u"1 rue");
}

TEST_F(Guardians, AFirstLineGivingAnotherGuardiansKeyIsRefused) {
  Cree(u"Dupont", u"Jean", u"1 rue");
  const Cardinal n = Cree(u"Dupont", u"Jean", u"2 rue");
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->ModifierAdresse1(n, u"1 rue"), u"it raises"); }),
              HasSubstr("Modification impossible"));
  EXPECT_EQ(ContactDe(n).Adresse1, u"2 rue");
  ASSERT_FALSE(S->ModifierAdresse1(n, u"2 bis rue"));
  EXPECT_EQ(ContactDe(n).Adresse1, u"2 bis rue");
  EXPECT_FALSE(Net.EnTransaction());
}

// --- attributes, delegates, arrays

TEST_F(Guardians, ReferenceSettersCheckTheirTableZeroAllowed) {
  const Cardinal n = Gardien();
  const Cardinal p = Ligne(Base->XiProfession(), [](sh::TypeProfession& x) { x.LibelleLong = u"Boulanger"; });
  ASSERT_FALSE(S->ModifierProfession(n, p));
  EXPECT_EQ(Resp(n).NumeroProfession, p);
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierProfession(n, 99), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierSituation(n, 99), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierCivilite(n, 99), u"it raises"); }), "no exception");
  EXPECT_EQ(Resp(n).NumeroProfession, p);
  ASSERT_FALSE(S->ModifierProfession(n, 0));
  EXPECT_EQ(Resp(n).NumeroProfession, 0u);
}

TEST_F(Guardians, LosingTheDelegateStatusDeletesTheGuardianOnlyWhenEveryGuardianIsADelegate) {
  FauxMessages();
  const Cardinal a = Gardien(u"a"), b = Gardien(u"b");
  ASSERT_FALSE(S->ModifierEstDelegueTableau({a, b}, true, OOT::OOT_ContinuerSiErreur));
  ASSERT_FALSE(S->ChangerStatutDelegue(a, false, true, false));  // managed by student: kept
  EXPECT_FALSE(Resp(a).EstDelegue);
  ASSERT_FALSE(S->ChangerStatutDelegue(b, false, false, false));  // a is no delegate: kept
  EXPECT_FALSE(Resp(b).EstDelegue);
  ASSERT_FALSE(S->ModifierEstDelegueTableau({a, b}, true, OOT::OOT_ContinuerSiErreur));
  ASSERT_FALSE(S->ChangerStatutDelegue(b, false, false, false));
  EXPECT_FALSE(Base->XiResponsable()->Existe(b));
  EXPECT_TRUE(Resp(a).EstDelegue);
}

TEST_F(Guardians, AMissingGuardianEndsTheDelegateArrayWhileTheCivilityArrayRecordsIt) {
  const Cardinal a = Gardien(u"a"), b = Gardien(u"b");
  const Cardinal c = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& x) { x.Nom = u"M."; });
  EXPECT_THROW(
      core::IgnorerResultat(S->ModifierEstDelegueTableau({a, 999, b}, true, OOT::OOT_ContinuerSiErreur), u"it raises"),
      objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(Resp(a).EstDelegue);
  EXPECT_FALSE(Resp(b).EstDelegue);
  const auto r = S->ModifierCiviliteTableau({a, 999, b}, c, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(999u));
  EXPECT_EQ(Resp(a).NumeroCivilite, c);
  EXPECT_EQ(Resp(b).NumeroCivilite, c);
}

// --- SMS recipients

TEST_F(Guardians, SmsGoToFirstGuardiansAndToSecondOnesLivingElsewhereOrAlone) {
  const Cardinal r1 = Gardien(u"1 rue"), r2meme = Gardien(u"1 rue"), r2ailleurs = Gardien(u"9 rue");
  const Cardinal r2seul = Gardien(u"5 rue"), historique = Gardien(u"7 rue"), sansLien = Gardien(u"8 rue");
  const Cardinal sansMobile = Gardien(u"6 rue", false);
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve(), e4 = Eleve(true);
  Lien(e1, r1, 1);
  Lien(e1, r2meme, 2);
  Lien(e2, r1, 1);
  Lien(e2, r2ailleurs, 2);
  Lien(e3, r2seul, 2);
  Lien(e3, sansMobile, 1);
  Lien(e4, historique, 1);
  ASSERT_FALSE(S->ReinitialiserDestinatairesSMS());
  const std::pair<Cardinal, bool> attendus[] = {{r1, true},          {r2meme, false},  {r2ailleurs, true},
                                                {r2seul, true},      {historique, false}, {sansLien, false},
                                                {sansMobile, false}};
  for (const auto& [n, sms] : attendus) EXPECT_EQ(ContactDe(n).SMSAutorise, sms) << Resp(n).Nom.size() << " #" << n;
}

// --- the registry identifier

TEST_F(Guardians, TheRegistrysIdentifierIsKeptAndAFreeOneIsReservedTranslated) {
  const Cardinal sconet = Parent([&](sh::TypeResponsable& r) {
    r.Nom = Nom(u"P");
    r.IdentSconet = 4217;
    r.NumeroAuthentifiant = Login(u"L1", sh::TypeGenreConnexion::GConnex_Resp);
    r.NumeroAuthentifiantENT = Login(u"E1", sh::TypeGenreConnexion::GConnex_Resp, GA::GAut_ENT);
  });
  const auto avant = Resp(sconet);
  Cardinal trouve = 0;
  S->ReserverIdentSconetSiNonAttribue(sconet, trouve);
  EXPECT_EQ(trouve, 4217u);
  EXPECT_EQ(Resp(sconet).IdentSconet, avant.IdentSconet);

  // Its own ident is taken (as a translated value): a draw from the source.
  const Cardinal sans = Gardien();
  Base->XiResponsable()->ModifierArticle(sconet, [&] {
    auto r = avant;
    r.IdentSconet = 100000 + Resp(sans).Ident;
    return r;
  }());
  platform::InstallerSourceAleatoire(std::make_unique<SourceFixe>(777));
  S->ReserverIdentSconetSiNonAttribue(sans, trouve);
  EXPECT_EQ(trouve, 777u);
  EXPECT_EQ(Resp(sans).IdentSconet, 100777u);
  EXPECT_FALSE(Net.EnTransaction());
  EXPECT_NE(Message([&] { S->ReserverIdentSconetSiNonAttribue(999, trouve); }), "no exception");
  EXPECT_FALSE(Net.EnTransaction());
}

// --- deletion

TEST_F(Guardians, DeletionRemovesLinksStatisticsAudiencesThenTheRowTheContactAndEveryLogin) {
  FauxMessages();
  const Cardinal n = Cree();
  ASSERT_FALSE(S->ModifierLoginCAS(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"cas"))));
  const sh::TypeResponsable r = Resp(n);
  const Cardinal e = Eleve();
  const Cardinal lien = Lien(e, n, 1);
  auto stat = [&](webserver::TypeGenreEspace AEspace) {
    return Ligne(Base->XiStatsUtilisateurInternet(), [&](sl::TypeStatsUtilisateurInternet& s) {
      s.Espace = static_cast<core::Byte>(AEspace);
      s.NumeroUtilisateur = n;
    });
  };
  const Cardinal s1 = stat(webserver::TypeGenreEspace::Espace_Parent), s2 = stat(webserver::TypeGenreEspace::Mobile_Parent);
  stat(webserver::TypeGenreEspace::Espace_Professeur);
  const Cardinal publics = Ligne(Base->XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& p) {
    p.GenrePublic = sh::TypeGenreInternetPublic::InternetPublic_Parent;
    p.NumeroPublic = n;
  });
  Faux.Recenser<mc::IServiceRelationEleveResponsable>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal x : *static_cast<const TCardinalDynArray*>(A[1])) Base->XiRelationEleveResponsable()->DetruireCS(x);
  };
  // As the services would: the rows naming the guardian go before him.
  Faux.Recenser<mc::IServiceStatsUtilisateurInternet>().Reaction = [&](const std::string&, void* const* A) {
    Base->XiStatsUtilisateurInternet()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
  };
  Faux.Recenser<mc::IServiceInternetRelationActualitePublic>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal x : *static_cast<const TCardinalDynArray*>(A[1]))
      Base->XiInternetRelationActualitePublic()->DetruireCS(x);
  };
  ASSERT_FALSE(S->Supprimer(n));
  const auto num = [](Cardinal x) { return std::to_string(x); };
  EXPECT_THAT(Faux.Journal,
              ElementsAre("RelationEleveResponsable.SupprimerTableau([" + num(lien) + "],_)",
                          "StatsUtilisateurInternet.Supprimer(" + num(s1) + ")",
                          "StatsUtilisateurInternet.Supprimer(" + num(s2) + ")",
                          "InternetRelationActualitePublic.SupprimerTableauRelations([" + num(publics) + "],_)",
                          "LettreEnvoyeeQdr.GererSuppressionCibleOuDestinataire(_,_)",
                          "SMSEnvoyeQdr.GererSuppressionCibleOuDestinataire(_,_)"));
  EXPECT_FALSE(Base->XiResponsable()->Existe(n));
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(r.NumeroCoordonnees));
  for (const Cardinal a : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS})
    EXPECT_FALSE(Base->XiAuthentifiant()->Existe(a)) << a;
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), 0u);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Guardians, ADeletionWithNothingToCascadeCallsOnlyTheMessageServices) {
  FauxMessages();
  const Cardinal n = Cree();
  ASSERT_FALSE(S->Supprimer(n));
  EXPECT_EQ(Faux.Journal.size(), 2u);
  EXPECT_FALSE(Base->XiResponsable()->Existe(n));
}

TEST_F(Guardians, AFailingCascadeLeavesTheGuardianAndHisRows) {
  Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>();
  Faux.Recenser<mc::IServiceSMSEnvoyeQdr>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refus");
  };
  const Cardinal n = Cree();
  const size_t comptes = Lignes(*Base->XiAuthentifiant()), contacts = Lignes(*Base->XiCoordonnees());
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), HasSubstr("refus"));
  EXPECT_TRUE(Base->XiResponsable()->Existe(n));
  EXPECT_EQ(Lignes(*Base->XiAuthentifiant()), comptes);
  EXPECT_EQ(Lignes(*Base->XiCoordonnees()), contacts);
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->Supprimer(0), u"it raises"); }), "no exception");
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(Guardians, GuardiansWithoutStudentThatAreNoDelegatesGo) {
  FauxMessages();
  const Cardinal avecEleve = Gardien(u"a");
  Lien(Eleve(), avecEleve, 1);
  auto r = S->SupprimerNonDeleguesSansEleve(OOT::OOT_ContinuerSiErreurRetourSucces);
  auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_TRUE(t->GetEchecs().empty());
  EXPECT_TRUE(Faux.Journal.empty());
  const Cardinal seul = Gardien(u"b"), delegue = Gardien(u"c");
  ASSERT_FALSE(S->ModifierEstDelegue(delegue, true));
  r = S->SupprimerNonDeleguesSansEleve(OOT::OOT_ContinuerSiErreurRetourSucces);
  t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 1);
  EXPECT_FALSE(Base->XiResponsable()->Existe(seul));
  EXPECT_TRUE(Base->XiResponsable()->Existe(delegue));
  EXPECT_TRUE(Base->XiResponsable()->Existe(avecEleve));
}

TEST_F(Guardians, TheServiceIsPublishedToTheWebServerAndClientKind2) {
  auto proxy = Liste.GetProxy(mc::IServiceResponsable::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), 10u);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_responsable_test
