#include "model/queries/Requetes_Authentifiant.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "model/shared/EssaiTables_test.h"
#include "platform/Aleatoire.h"

namespace model::queries::requetes_authentifiant_test {
namespace {

using model::shared::essai::Creer;
using G = TypeGenreAuthentifiant;
using C = TypeGenreConnexion;
using M = TypeModeCalculLogin;

// Gives the queued values, then 0; draws past the queue are counted.
class TSourceFixe : public platform::SourceAleatoire {
 public:
  explicit TSourceFixe(std::deque<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  uint32_t Suivant(uint32_t ABorne) override {
    if (FValeurs.empty()) return 0;
    const uint32_t v = FValeurs.front();
    FValeurs.pop_front();
    return ABorne ? v % ABorne : 0;
  }
  std::deque<uint32_t> FValeurs;
};

// The five tables the queries read, wired as the school base wires them
// (logins referenced), the rest of their references left unchecked.
class TBaseLogins : public model::shared::essai::TBaseAvecAdresses {
 public:
  TBaseLogins() {
    Ressources.Initialiser();
    Construire();
  }
  void InstancierTables() override {
    namespace s = model::shared;
    InstancierAdresses();
    Inspecteurs = Ajouter(std::make_unique<s::TXiInspecteurPedagogique>(Authentifiants, Civilites, Coordonnees));
    Responsables = Ajouter(std::make_unique<s::TXiResponsable>(Authentifiants, Civilites, Coordonnees, nullptr, nullptr));
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(Authentifiants, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, &Ressources));
    Personnels = Ajouter(std::make_unique<s::TXiPersonnel>(Authentifiants, nullptr, nullptr, nullptr, nullptr));
  }
  model::params::TParametresRessources Ressources;
  model::shared::TXiInspecteurPedagogique* Inspecteurs = nullptr;
  model::shared::TXiResponsable* Responsables = nullptr;
  model::shared::TXiProfesseur* Professeurs = nullptr;
  model::shared::TXiPersonnel* Personnels = nullptr;
};

class Authentifiants : public ::testing::Test {
 protected:
  Authentifiants()
      : Requetes(Base.Authentifiants, Base.Inspecteurs, Base.Responsables, Base.Professeurs, Base.Personnels) {
    // People without a row of every kind, as a base being filled holds them.
    Base.Personnels->SetAutoriserTousReferencementsNuls(true);
    Base.Responsables->SetAutoriserTousReferencementsNuls(true);
  }
  ~Authentifiants() override { platform::InstallerSourceAleatoire(nullptr); }

  static void Fixer(std::deque<uint32_t> AValeurs) {
    platform::InstallerSourceAleatoire(std::make_unique<TSourceFixe>(std::move(AValeurs)));
  }

  Cardinal Ligne(const String& ALogin, G AGenre = G::GAut_Marvix, C AConnexion = C::GConnex_PersonnelProfs,
                 const String& AMotDePasse = u"", bool AMasquer = false) {
    TypeAuthentifiant a;
    Base.Authentifiants->InitialiserArticle(a);
    a.Login = core::ChaineVersLoginCrypte(ALogin);
    a.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = AConnexion;
    a.MasquerMDP = AMasquer;
    return Creer(*Base.Authentifiants, a);
  }
  Cardinal Professeur(const String& ANom, Cardinal AAuth = 0, Cardinal AAuthCAS = 0, Cardinal AAuthENT = 0) {
    // A teacher always has his three rows: the missing ones get logins of
    // their own that no test computes.
    const String propre = u"#" + ANom;
    model::shared::TypeProfesseur p;
    p.Nom = ANom;
    p.NumeroAuthentifiant = AAuth ? AAuth : Ligne(propre);
    p.NumeroAuthentifiantCAS = AAuthCAS;
    p.NumeroAuthentifiantENT = AAuthENT ? AAuthENT : Ligne(propre, G::GAut_ENT);
    p.NumeroAuthentifiantBrisquet = Ligne(propre, G::GAut_Brisquet);
    return Creer(*Base.Professeurs, p);
  }
  Cardinal Personnel(const String& ANom, Cardinal AAuth = 0, Cardinal AAuthCAS = 0) {
    model::shared::TypePersonnel p;
    Base.Personnels->InitialiserArticle(p);
    p.Nom = ANom;
    p.NumeroAuthentifiant = AAuth;
    p.NumeroAuthentifiantCAS = AAuthCAS;
    return Creer(*Base.Personnels, p);
  }
  Cardinal Responsable(const String& ANom, Cardinal AAuth = 0, Cardinal AAuthENT = 0) {
    model::shared::TypeResponsable r;
    Base.Responsables->InitialiserArticle(r);
    r.Nom = ANom;
    r.NumeroAuthentifiant = AAuth;
    r.NumeroAuthentifiantENT = AAuthENT;
    return Creer(*Base.Responsables, r);
  }
  static core::TypeLoginCrypte L(const String& ATexte) { return core::ChaineVersLoginCrypte(ATexte); }
  static String Clair(const core::TypeLoginCrypte& ALogin) { return core::LoginCrypteVersChaine(ALogin); }
  static String Clair(const core::TypeMotDePasseCrypte& AMotDePasse) {
    return core::MotDePasseCrypteVersChaine(AMotDePasse);
  }
  String Initial(const String& ANom, const String& APrenom, G AGenre = G::GAut_Marvix, Cardinal AProfesseur = 0) {
    core::TypeLoginCrypte l = L(u"GIVEN");
    Requetes.LoginInitialDeGenreProfesseur(ANom, APrenom, AGenre, AProfesseur, l);
    return Clair(l);
  }

  TBaseLogins Base;
  TRequetesAuthentifiant Requetes;
};

TEST_F(Authentifiants, MinimumLoginLengthIsSixteenForEntOnly) {
  EXPECT_EQ(TRequetesAuthentifiant::TailleloginMinDeGenre(G::GAut_ENT), 16);
  for (G g : {G::GAut_Marvix, G::GAut_CAS, G::GAut_Brisquet})
    EXPECT_EQ(TRequetesAuthentifiant::TailleloginMinDeGenre(g), 5);
}

TEST_F(Authentifiants, NameModeCompletesShortNamesAndDropsSeparators) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Prenom;
    const char16_t* Login;
  };
  for (const Cas& c : {Cas{u"LE", u"JEAN-MARC", u"LEJEA"}, Cas{u"O'NEIL-SMITH", u"Anne", u"ONEILSMITH"},
                       Cas{u"de la Tour", u"Eve", u"DE LA TOUR"}, Cas{u"Ça", u"Élodie", u"CAELO"},
                       Cas{u"Durand", u"", u"DURAND"}})
    EXPECT_EQ(Initial(c.Nom, c.Prenom), c.Login) << String(c.Nom).size();
  // Too short even with the first name: digits from the injected source.
  Fixer({4, 8});
  EXPECT_EQ(Initial(u"LI", u"A"), u"LIA48");
}

TEST_F(Authentifiants, NameModeTriesSuffixesAndKeepsTheThousandth) {
  Professeur(u"A", Ligne(u"LEJEA"));
  EXPECT_EQ(Initial(u"Le", u"Jean-Marc"), u"LEJEA1");
  Professeur(u"B", Ligne(u"lejea1"));
  EXPECT_EQ(Initial(u"Le", u"Jean-Marc"), u"LEJEA2");
  // The teacher whose login it is gets it back.
  const Cardinal t = Professeur(u"C", Ligne(u"DUPONT"));
  EXPECT_EQ(Initial(u"Dupont", u"", G::GAut_Marvix, t), u"DUPONT");
  EXPECT_EQ(Initial(u"Dupont", u"", G::GAut_Marvix, 0), u"DUPONT1");
  for (int i = 2; i <= kNombreEssaisLogin; ++i) {
    std::string d = std::to_string(i);
    Ligne(u"LEJEA" + String(d.begin(), d.end()));
  }
  EXPECT_EQ(Initial(u"Le", u"Jean-Marc"), u"LEJEA1000");
}

TEST_F(Authentifiants, ThreeLettersAndTwoLetters) {
  core::TypeLoginCrypte l;
  Requetes.LoginSelonModeDeGenreProfesseur(u"DURAND", u"Eve", M::MCL_3LettresNomEt2LettresPrenom, G::GAut_Marvix, 0,
                                           l);
  EXPECT_EQ(Clair(l), u"DUREV");
  Fixer({0, 17});  // 17 mod 9 = 8: digits stay within 0 to 8
  Requetes.LoginSelonModeDeGenreProfesseur(u"LI", u"A", M::MCL_3LettresNomEt2LettresPrenom, G::GAut_Marvix, 0, l);
  EXPECT_EQ(Clair(l), u"LIA08");
}

TEST_F(Authentifiants, RandomModeDrawsDistinctCharactersOfTheKindsAlphabet) {
  const String lettres = u"ABCDEFHJKMNPQRSTUVWXYZ", chiffres = u"2345789";
  for (int essai = 0; essai < 20; ++essai) {
    const String ent = Initial(u"X", u"Y", G::GAut_ENT);
    ASSERT_EQ(ent.size(), 16u);
    EXPECT_EQ(std::set<char16_t>(ent.begin(), ent.end()).size(), 16u) << essai;
    for (char16_t c : ent) EXPECT_NE((lettres + chiffres).find(c), String::npos);
    core::TypeLoginCrypte l;
    Requetes.LoginSelonModeDeGenreProfesseur(u"X", u"Y", M::MCL_Aleatoire, G::GAut_Marvix, 0, l);
    const String marvix = Clair(l);
    ASSERT_EQ(marvix.size(), 5u);
    EXPECT_EQ(std::set<char16_t>(marvix.begin(), marvix.end()).size(), 5u);
    for (char16_t c : marvix) EXPECT_NE(lettres.find(c), String::npos) << "no digit in a product login";
  }
}

TEST_F(Authentifiants, RandomModeDrawsAgainWhileUsedAtMostAThousandTimes) {
  Ligne(u"ABCDE");
  core::TypeLoginCrypte l;
  Fixer({0, 0, 0, 0, 0, 1, 1, 1, 1, 1});  // ABCDE, then BCDEF
  Requetes.LoginSelonModeDeGenreProfesseur(u"X", u"Y", M::MCL_Aleatoire, G::GAut_Marvix, 0, l);
  EXPECT_EQ(Clair(l), u"BCDEF");
  Fixer({});  // always ABCDE: used every time, kept after the last draw
  Requetes.LoginSelonModeDeGenreProfesseur(u"X", u"Y", M::MCL_Aleatoire, G::GAut_Marvix, 0, l);
  EXPECT_EQ(Clair(l), u"ABCDE");
}

TEST_F(Authentifiants, KindsOutsideAPersonsAccessesLeaveTheLoginAsGiven) {
  EXPECT_EQ(Initial(u"Dupont", u"Jean", G::GAut_CAS), u"");
  EXPECT_EQ(Initial(u"Dupontel", u"Jean", G::GAut_Brisquet), u"DUPONTEL");
  core::TypeLoginCrypte l = L(u"GIVEN");
  Requetes.LoginInitialDeGenrePersonnel(u"Dupont", u"Jean", G::GAut_ENT, l);
  Requetes.LoginInitialDeGenrePersonnel(u"Dupont", u"Jean", G::GAut_Brisquet, l);
  Requetes.LoginInitialDeGenreResponsable(u"Dupont", u"Jean", G::GAut_Brisquet, l);
  Requetes.LoginInitialDeGenreInspecteur(u"Dupont", u"Jean", G::GAut_ENT, l);
  EXPECT_EQ(Clair(l), u"GIVEN");
  Requetes.InitialisationLoginDeGenreResponsableSiVide(u"Martin", u"Paul", l, G::GAut_Marvix);
  EXPECT_EQ(Clair(l), u"GIVEN");
  l = L(u"");
  Requetes.InitialisationLoginDeGenreResponsableSiVide(u"Martin", u"Paul", l, G::GAut_Marvix);
  EXPECT_EQ(Clair(l), u"MARTIN");
  Requetes.LoginSelonModeDeGenreProfesseurNumero(99, M::MCL_Nom, G::GAut_Marvix, l);
  EXPECT_EQ(Clair(l), u"") << "a missing teacher gets the empty login";
}

TEST_F(Authentifiants, EachConnectionKindChecksItsOwnPeople) {
  Ligne(u"MARTIN", G::GAut_Marvix, C::GConnex_Resp);
  Ligne(u"BERNARD", G::GAut_Marvix, C::GConnex_Academie);
  core::TypeLoginCrypte l;
  Requetes.LoginInitialDeGenreResponsable(u"Martin", u"", G::GAut_Marvix, l);
  EXPECT_EQ(Clair(l), u"MARTIN1");
  EXPECT_EQ(Initial(u"Martin", u""), u"MARTIN") << "a guardian's login does not hold a teacher's";
  Requetes.LoginInitialDeGenreInspecteur(u"Bernard", u"", G::GAut_Marvix, l);
  EXPECT_EQ(Clair(l), u"BERNARD1");
  // A new staff login checks the teachers' and staff's logins.
  Professeur(u"T", Ligne(u"DURAND"));
  Requetes.LoginInitialDeGenrePersonnel(u"Durand", u"", G::GAut_Marvix, l);
  EXPECT_EQ(Clair(l), u"DURAND1");
}

TEST_F(Authentifiants, ARowNobodyRefersToHoldsItsLoginWithoutOwner) {
  const Cardinal n = Ligne(u"ORPHAN", G::GAut_Marvix, C::GConnex_PersonnelProfs, u"SECRET");
  EXPECT_FALSE(Requetes.LoginDeGenreLibrePourLeProfesseurNumero(G::GAut_Marvix, L(u"orphan"), 0));
  core::TypeMotDePasseCrypte mdp = core::ChaineVersMotDePasseCrypte(u"LEFT");
  EXPECT_EQ(Requetes.NumeroProfesseurDeLogin(L(u"ORPHAN"), true, mdp), 0u);
  EXPECT_EQ(Clair(mdp), u"") << "no owner, no password";
  Cardinal personne = 7;
  bool estProf = true;
  EXPECT_FALSE(Requetes.TrouverProfOuPersonnelDAuthentifiant(n, personne, estProf));
  EXPECT_EQ(personne, 0u);
}

TEST_F(Authentifiants, OwnersOfLoginsByTable) {
  const Cardinal prof = Professeur(u"Prof", Ligne(u"PROF", G::GAut_Marvix, C::GConnex_PersonnelProfs, u"PW1"),
                                   Ligne(u"PROFCAS", G::GAut_CAS));
  const Cardinal staff = Personnel(u"Staff", Ligne(u"STAFF"), Ligne(u"STAFFCAS", G::GAut_CAS));
  core::TypeMotDePasseCrypte mdp;
  EXPECT_EQ(Requetes.NumeroProfesseurDeLogin(L(u"prof"), true, mdp), prof);
  EXPECT_EQ(Clair(mdp), u"PW1");
  EXPECT_EQ(Requetes.NumeroProfesseurDeLogin(L(u"PROF"), false, mdp), prof);
  EXPECT_EQ(Clair(mdp), u"");
  EXPECT_EQ(Requetes.NumeroProfesseurDeLogin(L(u"STAFF"), true, mdp), 0u) << "a staff member's login";
  EXPECT_EQ(Requetes.NumeroProfesseurDeLoginCAS(L(u"PROFCAS")), prof);
  EXPECT_EQ(Requetes.NumeroPersonnelDeLoginCAS(L(u"PROFCAS")), 0u) << "a teacher's CAS login";
  EXPECT_EQ(Requetes.NumeroPersonnelDeLoginCAS(L(u"STAFFCAS")), staff);
  EXPECT_EQ(Requetes.NumeroProfesseurDeLoginCAS(L(u"PROF")), 0u) << "kinds do not mix";
  Cardinal personne = 0;
  bool estProf = true;
  EXPECT_TRUE(Requetes.TrouverProfOuPersonnelDAuthentifiant(Base.Personnels->Lire(staff)->NumeroAuthentifiant,
                                                            personne, estProf));
  EXPECT_EQ(personne, staff);
  EXPECT_FALSE(estProf);
}

// The owners of the logins are kept from one question to the next: a person
// who takes, changes or drops a login, a rollback and an emptying must show
// in the next answer.
TEST_F(Authentifiants, OwnersFollowEveryChangeOfThePeople) {
  const Cardinal un = Ligne(u"UN"), deux = Ligne(u"DEUX");
  core::TypeMotDePasseCrypte mdp;
  const auto professeurDe = [&](const char16_t* ALogin) { return Requetes.NumeroProfesseurDeLogin(L(ALogin), false, mdp); };
  const auto personnelDe = [&](Cardinal ALigne) {
    Cardinal personne = 0;
    bool estProf = true;
    return Requetes.TrouverProfOuPersonnelDAuthentifiant(ALigne, personne, estProf) && !estProf ? personne : 0;
  };
  EXPECT_EQ(professeurDe(u"UN"), 0u);
  const Cardinal prof = Professeur(u"Prof", un);
  EXPECT_EQ(professeurDe(u"un"), prof);

  model::shared::TypeProfesseur p = Base.Professeurs->Get(prof);
  p.NumeroAuthentifiant = deux;
  Base.Professeurs->ModifierCS(prof, p);
  EXPECT_EQ(professeurDe(u"UN"), 0u);
  EXPECT_EQ(professeurDe(u"DEUX"), prof);
  p.Nom = u"Autre";
  Base.Professeurs->ModifierCS(prof, p);
  EXPECT_EQ(professeurDe(u"DEUX"), prof);

  Base.Professeurs->InitTransaction();
  Base.Professeurs->DetruireCS(prof);
  EXPECT_EQ(professeurDe(u"DEUX"), 0u);
  Base.Professeurs->Rollback();
  EXPECT_EQ(professeurDe(u"DEUX"), prof);

  const Cardinal staff = Personnel(u"Staff", un);
  EXPECT_EQ(personnelDe(un), staff);
  model::shared::TypePersonnel s = Base.Personnels->Get(staff);
  s.NumeroAuthentifiant = 0;
  Base.Personnels->ModifierCS(staff, s);
  EXPECT_EQ(personnelDe(un), 0u);

  Base.Professeurs->Vider();
  EXPECT_EQ(professeurDe(u"DEUX"), 0u);
}

TEST_F(Authentifiants, ARowTwoTeachersShareIsUsedButHasNoOwner) {
  const Cardinal n = Ligne(u"SHARED");
  const Cardinal a = Professeur(u"A", n);
  Professeur(u"B", n);
  EXPECT_FALSE(Requetes.LoginDeGenreLibrePourLeProfesseurNumero(G::GAut_Marvix, L(u"SHARED"), 0));
  EXPECT_TRUE(Requetes.LoginDeGenreLibrePourLeProfesseurNumero(G::GAut_Marvix, L(u"SHARED"), a))
      << "a teacher who holds the row keeps it";
  Cardinal personne = 0;
  bool estProf = false;
  EXPECT_FALSE(Requetes.TrouverProfOuPersonnelDAuthentifiant(n, personne, estProf));
  // A row of the other connections is never a teacher's or staff member's.
  const Cardinal resp = Ligne(u"PARENT", G::GAut_Marvix, C::GConnex_Resp);
  EXPECT_FALSE(Requetes.TrouverProfOuPersonnelDAuthentifiant(resp, personne, estProf));
  EXPECT_FALSE(Requetes.TrouverProfOuPersonnelDAuthentifiant(0, personne, estProf));
}

TEST_F(Authentifiants, GuardianEntLoginsWalkEveryRowButTheGuardiansOwn) {
  const Cardinal r1 = Responsable(u"R1", 0, Ligne(u"ENTLOGIN00000001", G::GAut_ENT, C::GConnex_Resp));
  const Cardinal r2 = Responsable(u"R2", Ligne(u"R2", G::GAut_Marvix, C::GConnex_Resp));
  ASSERT_TRUE(r1 && r2);
  Cardinal trouve = 0;
  EXPECT_TRUE(Requetes.LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
      G::GAut_ENT, L(u"entlogin00000001"), r2, trouve));
  EXPECT_EQ(trouve, r1);
  EXPECT_FALSE(Requetes.LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
      G::GAut_ENT, L(u"ENTLOGIN00000001"), r1, trouve));
  EXPECT_EQ(Requetes.NumeroResponsableDeLoginENT(L(u"ENTLOGIN00000001")), r1);
  EXPECT_EQ(Requetes.NumeroResponsableDeLogin(L(u"R2")), r2);
  Cardinal owner = 0;
  EXPECT_TRUE(Requetes.TrouverResponsableDAuthentifiant(Base.Responsables->Lire(r2)->NumeroAuthentifiant, owner));
  EXPECT_EQ(owner, r2);
  EXPECT_FALSE(Requetes.ExisteAuthentifiantCASDeResponsable(r2));
}

TEST_F(Authentifiants, RowsOfAPersonStartFromTheDefaults) {
  const Cardinal staff = Personnel(u"Staff");
  const TypeAuthentifiant a = Requetes.GetAuthentifiantDePersonnel(staff);
  EXPECT_EQ(a.GenreAuthentifiant, G::GAut_Marvix);
  EXPECT_EQ(a.GenreConnexion, C::GConnex_Academie);
  EXPECT_EQ(Clair(a.Login), u"");
  EXPECT_EQ(Requetes.GetAuthentifiantCASDeProfesseurNumero(42).GenreAuthentifiant, G::GAut_CAS);
  EXPECT_EQ(Requetes.GetAuthentifiantENTDeResponsable(42).GenreConnexion, C::GConnex_Resp);
  const Cardinal prof = Professeur(u"Prof", Ligne(u"PROF", G::GAut_Marvix, C::GConnex_PersonnelProfs, u"PW", true));
  EXPECT_EQ(Clair(Requetes.GetLoginDeProfesseurNumero(prof)), u"PROF");
  EXPECT_TRUE(Requetes.GetMasquerMotdePasseDeProfesseurNumero(prof));
  EXPECT_EQ(Clair(Requetes.GetMotDePasseSuivantMasqueDeProfesseurNumero(prof)), u"*****");
  EXPECT_EQ(Clair(Requetes.GetMotDePasseDeProfesseurNumero(prof)), u"PW");
}

TEST_F(Authentifiants, CasLoginExistsOnlyForANonEmptyCasRow) {
  EXPECT_FALSE(Requetes.LoginCASExisteEtNEstPasVide(0));
  EXPECT_FALSE(Requetes.LoginCASExisteEtNEstPasVide(Ligne(u"", G::GAut_CAS)));
  EXPECT_FALSE(Requetes.LoginCASExisteEtNEstPasVide(Ligne(u"MARVIX")));
  EXPECT_TRUE(Requetes.LoginCASExisteEtNEstPasVide(Ligne(u"CASLOGIN", G::GAut_CAS)));
}

TEST_F(Authentifiants, GeneratedPasswordsComeFromTheCryptographicGenerator) {
  // A fixed source must not reach passwords: two draws still differ.
  Fixer({});
  const String a = Clair(TRequetesAuthentifiant::GetMotDePasseAleatoire());
  const String b = Clair(TRequetesAuthentifiant::InitialisationMotDePasse());
  ASSERT_EQ(a.size(), 12u);
  EXPECT_NE(a, b);
  const String alphabet = u"ABCDEFHJKMNPQRSTUVWXYZ2345789";
  for (char16_t c : a) EXPECT_NE(alphabet.find(c), String::npos);
  EXPECT_EQ(std::set<char16_t>(a.begin(), a.end()).size(), 12u);
  EXPECT_EQ(Clair(TRequetesAuthentifiant::MotdePasseInitialDeGenre(G::GAut_Marvix)).size(), 6u);
  for (G g : {G::GAut_ENT, G::GAut_CAS, G::GAut_Brisquet})
    EXPECT_EQ(Clair(TRequetesAuthentifiant::MotdePasseInitialDeGenre(g)), u"");
  EXPECT_EQ(Clair(TRequetesAuthentifiant::MotdePasseAleatoire(9)).size(), 9u);
  const core::TypeMotDePasseCrypte garde = core::ChaineVersMotDePasseCrypte(u"KEEP");
  EXPECT_EQ(Clair(TRequetesAuthentifiant::InitialisationMotDePasseSiVide(garde)), u"KEEP");
  EXPECT_EQ(Clair(TRequetesAuthentifiant::InitialisationMotDePasseSiVide(core::ChaineVersMotDePasseCrypte(u""))).size(),
            12u);
}

}  // namespace
}  // namespace model::queries::requetes_authentifiant_test
