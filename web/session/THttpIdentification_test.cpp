#include "web/session/THttpIdentification.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "platform/Collation.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/session/JetonsConnexionENT.h"
#include "web/protocol/CryptageParametres.h"

namespace web::session::t_http_identification_test {
namespace {

using core::Cardinal;
using core::String;
using web::pages::TVlqHttpDivers;
using model::shared::TypeGenreAuthentifiant;
using model::shared::TypeGenreConnexion;
using web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;
using V = webserver::TypeHttpVariable;
namespace b = business::people::essai;

constexpr char16_t kChallenge[] = u"Défi-0123456789";
constexpr char16_t kCle[] = u"CleDeSession0123";

// The browser's side of the random-text pair: the server's text stands at
// the odd positions; the browser's goes after a random character each.
String LireTexteAleatoire(const String& ATexte) {
  String r;
  for (size_t i = 0; i < ATexte.size(); i += 2) r += ATexte[i];
  return r;
}
String EcrireTexteAleatoire(const String& ATexte) {
  String r;
  for (char16_t c : ATexte) {
    r += u'x';
    r += c;
  }
  return r;
}

// What a browser does with the two answers, and what came back.
struct TEssaiConnexion {
  bool Identifie = false;
  bool Authentifie = false;
  Cardinal Numero = 0;
  Cardinal NumeroENT = 0;  // the token the identification accepted
  String ChallengeChiffre;
  platform::DocumentXml Identification, Reponse, Parametres;
  TNoeudXml Racine() const { return Reponse.Racine(); }
};

class Identification : public b::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    Base->XiPersonnel()->SetAutoriserTousReferencementsNuls(true);
  }
  std::optional<web::pages::essai::TBaseServieEssai> Servie;

  Cardinal Login(const String& ALogin, const String& AMotDePasse, TypeGenreConnexion AConnexion) {
    return b::Ligne(Base->XiAuthentifiant(), [&](model::shared::TypeAuthentifiant& a) {
      a.Login = core::ChaineVersLoginCrypte(ALogin);
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
      a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Marvix;
      a.GenreConnexion = AConnexion;
    });
  }
  Cardinal Parent(const String& ANom, const String& ALogin, const String& AMotDePasse) {
    const Cardinal p = b::Responsable(*Base, ANom, u"Anne");
    auto r = Base->XiResponsable()->Get(p);
    r.NumeroAuthentifiant = Login(ALogin, AMotDePasse, TypeGenreConnexion::GConnex_Resp);
    Base->XiResponsable()->ModifierArticle(p, r);
    return p;
  }
  // A child of the guardian, seen in the parents' space or not.
  Cardinal Enfant(Cardinal AParent, const String& ANom, bool AVisible) {
    const Cardinal e = Eleve(ANom, u"Paul");
    b::LienResponsable(*Base, e, AParent, 1, [&](auto& r) { r.AccesEspaceParents = AVisible; });
    return e;
  }
  Cardinal EleveAvecLogin(const String& ANom, const String& ALogin, const String& AMotDePasse) {
    return b::Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = ANom;
      e.Login = core::ChaineVersLoginCrypte(ALogin);
      e.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
    });
  }
  Cardinal Professeur(const String& ANom, const String& ALogin, const String& AMotDePasse, bool ASaisieNotes) {
    const Cardinal profil = b::Ligne(Base->XiAutorisationProfesseur(), [&](model::shared::TypeAutorisationProfesseur& p) {
      p.AutInternet.SaisieNotes = ASaisieNotes;
    });
    return b::Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = ANom;
      p.NumeroAuthentifiant = Login(ALogin, AMotDePasse, TypeGenreConnexion::GConnex_PersonnelProfs);
      p.NumeroAutorisation = profil;
    });
  }
  Cardinal Inspecteur(const String& ANom, const String& ALogin, const String& AMotDePasse) {
    return b::Ligne(Base->XiInspecteurPedagogique(), [&](model::shared::TypeInspecteurPedagogique& i) {
      i.Nom = ANom;
      i.NumeroAuthentifiant = Login(ALogin, AMotDePasse, TypeGenreConnexion::GConnex_Academie);
    });
  }
  Cardinal Personnel(const String& ANom, const String& ALogin, const String& AMotDePasse, bool ASaisie) {
    const Cardinal profil = b::Ligne(Base->XiAutorisationPersonnel(), [&](model::shared::TypeAutorisationPersonnel& p) {
      p.Libelle = model::shared::TypeChaineCourte30(u"Profil " + ANom);
      p.Autorisations[model::shared::TypeModeConnectionPersonnel::MCP_Net].SaisieAutorisee = ASaisie;
    });
    return b::Ligne(Base->XiPersonnel(), [&](model::shared::TypePersonnel& p) {
      p.Nom = ANom;
      p.NumeroAuthentifiant = Login(ALogin, AMotDePasse, TypeGenreConnexion::GConnex_PersonnelProfs);
      p.NumeroAutorisation = profil;
    });
  }
  // The tabs of a desktop space, published or not.
  void Espace(E AGenre, std::initializer_list<std::pair<Cardinal, bool>> AOnglets) {
    auto& t = TVlqHttpDivers::Table(*Base);
    const Cardinal espace = model::schoollife::essai::NoeudPublication(t, 0, u"Espace", static_cast<Cardinal>(AGenre),
                                                                       V::TypeHttpCategorie, {}, 0, true);
    const Cardinal onglets =
        model::schoollife::essai::NoeudPublication(t, espace, u"Onglet", 0, V::TypeHttpCategorie, {}, 0, true);
    for (const auto& [g, p] : AOnglets)
      model::schoollife::essai::NoeudPublication(t, onglets, u"Onglet", g, V::TypeHttpCategorie, {}, 0, p);
  }

  // Identifies with ALogin, then proves with AMotDePasse (as typed: the
  // browser lower-cases it), as the browser's scripts do.
  TEssaiConnexion Connecter(E AEspace, const String& ALogin, const String& AMotDePasse, bool ACAS = false,
                            int AConnexion = -1, const std::function<void()>& AEntreLesDeuxAppels = {}) {
    TEssaiConnexion r;
    const TNoeudXml reponse = r.Identification.CreerRacine(u"IdentificationReponse");
    platform::DocumentXml requete;
    TXmlDonneesProduit::CreerString(requete.CreerRacine(u"Identification"), u"Identifiant", ALogin);
    Cardinal& ent = r.NumeroENT;
    r.Identifie = THttpIdentification::Identification(reponse, requete.Racine(), AEspace, kChallenge, r.Numero, ent,
                                                      ACAS, u"");
    if (!r.Identifie) return r;
    const auto challenges = reponse.Enfants(u"Challenge");
    EXPECT_EQ(challenges.size(), 1u);
    if (challenges.empty()) return r;
    EXPECT_EQ(challenges[0].AttributOu(u"N", u""), u"0");
    r.ChallengeChiffre = challenges[0].AttributOu(u"L", u"");
    const String secret = platform::EnMinuscules(AMotDePasse);
    const String clair = LireTexteAleatoire(
        web::protocol::DecrypterParametre(r.ChallengeChiffre, secret, false, web::protocol::kModeRijndaelUtf8));
    const TNoeudXml parametres = r.Parametres.CreerRacine(u"Authentification");
    TXmlDonneesProduit::CreerString(
        parametres, u"Challenge",
        web::protocol::CrypterParametre(EcrireTexteAleatoire(clair), secret, false, web::protocol::kModeRijndaelUtf8));
    if (AConnexion >= 0) TXmlDonneesProduit::CreerCategorie(parametres, u"Connexion", AConnexion, -1);
    if (AEntreLesDeuxAppels) AEntreLesDeuxAppels();
    r.Authentifie = THttpIdentification::Authentification(r.Reponse.CreerRacine(u"AuthentificationReponse"),
                                                          parametres, AEspace, kChallenge, kCle, r.Numero, ent, ACAS);
    return r;
  }

  // The children of a node as "Name" or "Name G", in document order.
  static std::vector<String> Forme(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) {
      const auto g = n.Attribut(u"G");
      r.push_back(g ? n.Nom() + u" " + *g : n.Nom());
    }
    return r;
  }
  static String Cle(const TEssaiConnexion& AConnexion, const String& AMotDePasse) {
    String chiffre;
    TXmlDonneesProduit::GetString(chiffre, AConnexion.Racine(), u"Cle");
    return web::protocol::DecrypterParametre(chiffre, platform::EnMinuscules(AMotDePasse), false,
                                         web::protocol::kModeRijndaelUtf8);
  }
};

using Liste = std::vector<String>;

TEST_F(Identification, AParentGetsHisVisibleChildrenTheKeyAndTheDefaultBlocks) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  const Cardinal vu = Enfant(p, u"MARTIN", true);
  Enfant(p, u"AUTRE", false);
  const auto c = Connecter(E::Espace_Parent, u" A.MARTIN ", u"Soleil7");
  ASSERT_TRUE(c.Identifie);
  EXPECT_EQ(c.Numero, p);
  ASSERT_TRUE(c.Authentifie);
  EXPECT_EQ(Forme(c.Racine()), (Liste{u"Ressource", u"Cle", u"OngletInactif 45", u"OngletInactif 34",
                                      u"OngletInactif 32", u"OngletInactif 54", u"EnvoiEmailEtablissement"}));
  const auto enfants = c.Racine().Enfant(u"Ressource").Enfants(u"Ressource");
  ASSERT_EQ(enfants.size(), 1u);
  EXPECT_EQ(enfants[0].AttributOu(u"G", u""), u"4");
  EXPECT_EQ(enfants[0].AttributOu(u"N", u""), platform::U16(std::to_string(Base->XiEleve()->Get(vu).Ident)));
  EXPECT_EQ(Cle(c, u"Soleil7"), kCle);
  // What the session queues to record the connection.
  const TNoeudXml parametres = c.Parametres.Racine();
  EXPECT_EQ(parametres.Enfant(u"Ressource").AttributOu(u"G", u""), u"5");
  core::TDateTime derniere = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(derniere, parametres, u"DerniereConnexion", false));
  EXPECT_EQ(derniere, static_cast<double>(static_cast<int64_t>(platform::HorlogeCourante().Maintenant())));
}

TEST_F(Identification, AWrongPasswordAndAnUnknownLoginAreRefusedAlike) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"MARTIN", true);
  const auto faux = Connecter(E::Espace_Parent, u"a.martin", u"Lune");
  const auto inconnu = Connecter(E::Espace_Parent, u"personne", u"");
  // A token that does not exist: its text is an unknown login.
  const auto jeton = Connecter(E::Espace_Parent, u"ConnexionENT&&12", u"");
  const auto bon = Connecter(E::Espace_Parent, u"a.martin", u"Soleil7");
  for (const auto* c : {&faux, &inconnu, &jeton}) {
    EXPECT_TRUE(c->Identifie);
    EXPECT_FALSE(c->Authentifie);
    EXPECT_EQ(Forme(c->Racine()), (Liste{u"Acces 1"}));
    EXPECT_EQ(Forme(c->Parametres.Racine()), (Liste{u"Challenge"}));
    // The challenge has the same form for any login.
    EXPECT_EQ(c->ChallengeChiffre.size(), bon.ChallengeChiffre.size());
    EXPECT_TRUE(web::protocol::EstAuFormatRijndaelUtf8(c->ChallengeChiffre));
  }
  EXPECT_EQ(inconnu.Numero, 0u);
  EXPECT_EQ(jeton.Numero, 0u);
  // Under an empty secret the unknown login's challenge reads as nothing.
  EXPECT_NE(LireTexteAleatoire(
                web::protocol::DecrypterParametre(inconnu.ChallengeChiffre, u"", false, web::protocol::kModeRijndaelUtf8)),
            kChallenge);
  EXPECT_TRUE(bon.Authentifie);
  // Neither the challenge nor the password leaves in clear.
  for (const auto* c : {&faux, &inconnu, &bon})
    for (const auto* d : {&c->Identification, &c->Reponse, &c->Parametres}) {
      const String xml = platform::U16(d->EnTexteUtf8());
      EXPECT_EQ(xml.find(kChallenge), String::npos);
      EXPECT_EQ(xml.find(u"oleil7"), String::npos);
    }
}

TEST_F(Identification, AParentWithoutAVisibleChildIsRefusedWithoutTheResource) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"CACHE", false);
  const auto c = Connecter(E::Espace_Parent, u"a.martin", u"Soleil7");
  EXPECT_FALSE(c.Authentifie);
  EXPECT_EQ(Forme(c.Racine()), (Liste{u"Acces 5"}));
  EXPECT_EQ(Forme(c.Parametres.Racine()), (Liste{u"Challenge"}));
}

TEST_F(Identification, AMobileParentGetsTheDiaryAsItsTwoMobileTabs) {
  Espace(E::Espace_Parent, {{16, false}, {17, true}, {12, true}, {10, false}});
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"MARTIN", true);
  const auto c = Connecter(E::Mobile_Parent, u"a.martin", u"Soleil7");
  ASSERT_TRUE(c.Authentifie);
  EXPECT_EQ(Forme(c.Racine().Enfant(u"Mobile")), (Liste{u"Onglet 47", u"Onglet 48", u"Onglet 12"}));
  EXPECT_EQ(Forme(c.Racine())[2], u"Mobile");
}

TEST_F(Identification, InCasModeEveryKindButTheTeacherHasTheAccountTabInactiveFirst) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"MARTIN", true);
  EleveAvecLogin(u"DURAND", u"durand", u"Pluie");
  Inspecteur(u"LEROY", u"leroy", u"Neige");
  Personnel(u"PETIT", u"petit", u"Vent", true);
  const std::pair<E, String> cas[] = {
      {E::Espace_Parent, u"a.martin"}, {E::Espace_Eleve, u"durand"}, {E::Espace_Academie, u"leroy"},
      {E::Espace_Etablissement, u"petit"}};
  const std::map<String, String> motsDePasse = {
      {u"a.martin", u"Soleil7"}, {u"durand", u"Pluie"}, {u"leroy", u"Neige"}, {u"petit", u"Vent"}};
  for (const auto& [espace, login] : cas) {
    const auto c = Connecter(espace, login, motsDePasse.at(login), true);
    const auto forme = Forme(c.Racine());
    const auto i21 = std::find(forme.begin(), forme.end(), u"OngletInactif 21");
    ASSERT_NE(i21, forme.end()) << platform::U8(login);
    EXPECT_EQ(*(i21 + 1), u"OngletInactif 32");
    EXPECT_EQ(*(i21 + 2), u"OngletInactif 54");
    // Out of CAS mode, never.
    const auto hors = Forme(Connecter(espace, login, motsDePasse.at(login)).Racine());
    EXPECT_EQ(std::count(hors.begin(), hors.end(), u"OngletInactif 21"), 0);
  }
}

TEST_F(Identification, AnInspectorWithNothingToConsultKeepsOnlyTheDefaultBlocks) {
  const Cardinal i = Inspecteur(u"LEROY", u"leroy", u"Neige");
  const auto c = Connecter(E::Espace_Academie, u"leroy", u"Neige");
  EXPECT_EQ(c.Numero, i);
  EXPECT_FALSE(c.Authentifie);
  EXPECT_EQ(Forme(c.Racine()), (Liste{u"Acces 3", u"OngletInactif 32", u"OngletInactif 54", u"EnvoiEmailEtablissement"}));
  // The connection is recorded all the same.
  EXPECT_EQ(Forme(c.Parametres.Racine()), (Liste{u"Challenge", u"Ressource", u"DerniereConnexion"}));
}

TEST_F(Identification, StaffWithoutTheRightToEnterDataIsRefused) {
  Personnel(u"PETIT", u"petit", u"Vent", false);
  const auto refuse = Connecter(E::Espace_Etablissement, u"petit", u"Vent");
  EXPECT_FALSE(refuse.Authentifie);
  EXPECT_EQ(Forme(refuse.Racine()), (Liste{u"Cle", u"Acces 2"}));
  Personnel(u"GRAND", u"grand", u"Vent", true);
  const auto admis = Connecter(E::Espace_Etablissement, u"grand", u"Vent");
  EXPECT_TRUE(admis.Authentifie);
  const TNoeudXml n = admis.Racine().Enfant(u"Ressource").Enfant(u"Ressource");
  EXPECT_EQ(Forme(n.Enfant(u"Autorisations")).size(), 5u);
  EXPECT_EQ(n.Enfants(u"Professeur").at(0).AttributOu(u"L", u""), u"Tous les professeurs");
}

TEST_F(Identification, ARestrictedTeacherConnectionWithoutEntryTabsIsRefusedAfterTheBlocks) {
  const Cardinal prof = Professeur(u"BLANC", u"blanc", u"Craie", true);
  const Cardinal profil = Base->XiAutorisationProfesseur()->Get(Base->XiProfesseur()->Get(prof).NumeroAutorisation).Ident;
  // The teacher space publishes tabs 16, 28 and 29.
  auto& t = TVlqHttpDivers::Table(*Base);
  using model::schoollife::essai::NoeudPublication;
  const Cardinal espace = NoeudPublication(t, 0, u"Espace", 1, V::TypeHttpCategorie, {}, 0, true);
  const Cardinal onglets = NoeudPublication(t, espace, u"Onglet", 0, V::TypeHttpCategorie, {}, 0, true);
  std::map<int, Cardinal> noeuds;
  for (int g : {16, 28, 29}) noeuds[g] = NoeudPublication(t, onglets, u"Onglet", g, V::TypeHttpCategorie, {}, 0, true);

  // Both entry tabs not published for the teacher's profile, and the
  // restricted connection keeps no other tab: refused last.
  for (int g : {28, 29}) NoeudPublication(t, noeuds[g], u"NonPublie", profil, V::TypeHttpBoolean, u"true");
  const auto c = Connecter(E::Espace_Professeur, u"blanc", u"Craie", false, 1);
  EXPECT_FALSE(c.Authentifie);
  const auto forme = Forme(c.Racine());
  ASSERT_GE(forme.size(), 3u);
  EXPECT_EQ(forme[0], u"Ressource 3");
  EXPECT_EQ(forme[1], u"Cle");
  EXPECT_EQ(forme.back(), u"Acces 4");
  for (const char16_t* inactif : {u"OngletInactif 16", u"OngletInactif 28", u"OngletInactif 29"})
    EXPECT_EQ(std::count(forme.begin(), forme.end(), inactif), 1) << platform::U8(inactif);
  EXPECT_EQ(Forme(c.Racine().Enfant(u"Ressource").Enfant(u"Ressource").Enfant(u"Autorisations")).size(), 8u);
  // Without the right to enter marks: refused before anything else.
  Professeur(u"NOIR", u"noir", u"Craie", false);
  EXPECT_EQ(Forme(Connecter(E::Espace_Professeur, u"noir", u"Craie").Racine()), (Liste{u"Acces 2"}));
}

TEST_F(Identification, TheEmptyTeacherIsRefusedLikeAWrongPassword) {
  const Cardinal vide = Professeur(u"", u"vide", u"Craie", true);
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  const auto c = Connecter(E::Espace_Professeur, u"vide", u"Craie");
  EXPECT_TRUE(c.Identifie);
  EXPECT_EQ(c.Numero, 0u);
  EXPECT_FALSE(c.Authentifie);
  EXPECT_EQ(Forme(c.Racine()), (Liste{u"Acces 1"}));
}

TEST_F(Identification, SpacesWithoutUsersAreRefusedAndWriteNothing) {
  for (E espace : {E::Espace_Commun, E::Mobile_Commun, E::Administration_Serveur}) {
    const auto c = Connecter(espace, u"x", u"y");
    EXPECT_FALSE(c.Identifie);
    EXPECT_TRUE(c.Identification.Racine().Enfants().empty());
  }
  // No tutor holds a login yet.
  const auto tuteur = Connecter(E::Espace_Entreprise, u"x", u"");
  EXPECT_TRUE(tuteur.Identifie);
  EXPECT_EQ(Forme(tuteur.Racine()), (Liste{u"Acces 1"}));
}

// ---- connection tokens

class IdentificationParJeton : public Identification {
 protected:
  void SetUp() override {
    Identification::SetUp();
    TableJetonsConnexionENT().Clear();
    auto h = std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2026, 10, 5) + 10.0 / 24);
    FHorloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override {
    TableJetonsConnexionENT().Clear();
    platform::InstallerHorloge(nullptr);
    Identification::TearDown();
  }
  // A token of the user: its number, its text in AClair.
  Cardinal Jeton(Cardinal AUtilisateur, TypeUtilisateurInternet AGenre, String& AClair,
                 const TypeMarquageXiti& AMarquage = {}) {
    String texte;
    Cardinal n = 0;
    EXPECT_TRUE(CreerJetonUtilisateur(AUtilisateur, AGenre, AMarquage, texte, n));
    AClair = TexteDuJeton(n);
    return n;
  }
  static String Identifiant(Cardinal AJeton) { return u"ConnexionENT&&" + platform::U16(std::to_string(AJeton)); }
  void AvancerSecondes(int ASecondes) { FHorloge->Avancer(static_cast<uint64_t>(ASecondes) * 1000); }
  platform::HorlogeManuelle* FHorloge = nullptr;
};

TEST_F(IdentificationParJeton, AParentTokenLogsInOnceUnderItsTextAndCarriesTheMarking) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"MARTIN", true);
  String clair;
  const Cardinal jeton = Jeton(p, TypeUtilisateurInternet::UResponsable, clair, {1, 2, 3, 4, 5, u"perso"});
  const auto c = Connecter(E::Espace_Parent, Identifiant(jeton), clair);
  EXPECT_EQ(c.Numero, p);
  EXPECT_EQ(c.NumeroENT, jeton);
  ASSERT_TRUE(c.Authentifie);
  EXPECT_EQ(Cle(c, clair), kCle);
  const auto forme = Forme(c.Racine());
  ASSERT_GE(forme.size(), 2u);
  EXPECT_EQ(forme[0], u"ParametresMarquageXiti");
  EXPECT_EQ(forme[1], u"Ressource");
  const TNoeudXml marquage = c.Racine().Enfant(u"ParametresMarquageXiti");
  String perso;
  TXmlDonneesProduit::GetString(perso, marquage, u"ID_PERSO");
  EXPECT_EQ(perso, u"perso");
  EXPECT_EQ(Forme(marquage).size(), 6u);
  // Gone once used: the second login with it is refused.
  EXPECT_EQ(TexteDuJeton(jeton), u"");
  const auto encore = Connecter(E::Espace_Parent, Identifiant(jeton), clair);
  EXPECT_FALSE(encore.Authentifie);
  EXPECT_EQ(encore.NumeroENT, 0u);
  EXPECT_EQ(Forme(encore.Racine()), (Liste{u"Acces 1"}));
}

TEST_F(IdentificationParJeton, ATokenServesOnlyItsKindWhileValidAndWithoutTheMarkingInAMobileSpace) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"MARTIN", true);
  const Cardinal e = EleveAvecLogin(u"DURAND", u"durand", u"Pluie");
  String clair;
  const Cardinal jeton = Jeton(p, TypeUtilisateurInternet::UResponsable, clair, {1, 2, 3, 4, 5, u"perso"});
  // In the students' space the text is a login nobody holds.
  const auto eleves = Connecter(E::Espace_Eleve, Identifiant(jeton), clair);
  EXPECT_EQ(eleves.NumeroENT, 0u);
  EXPECT_EQ(eleves.Numero, 0u);
  EXPECT_FALSE(eleves.Authentifie);
  EXPECT_EQ(TexteDuJeton(jeton), clair);  // a refusal deletes nothing
  // Out of date at 300 s.
  AvancerSecondes(299);
  const Cardinal jetonEleve = Jeton(e, TypeUtilisateurInternet::UEleve, clair, {1, 2, 3, 4, 5, u"perso"});
  AvancerSecondes(1);
  const auto perime = Connecter(E::Espace_Parent, Identifiant(jeton), clair);
  EXPECT_EQ(perime.NumeroENT, 0u);
  EXPECT_FALSE(perime.Authentifie);
  // A mobile space logs in with the token, without the marking; CAS mode
  // takes the number alone.
  const auto mobile = Connecter(E::Mobile_Eleve, platform::U16(std::to_string(jetonEleve)), clair, true);
  EXPECT_EQ(mobile.NumeroENT, jetonEleve);
  ASSERT_TRUE(mobile.Authentifie);
  const auto formeMobile = Forme(mobile.Racine());
  EXPECT_EQ(std::count(formeMobile.begin(), formeMobile.end(), u"ParametresMarquageXiti"), 0);
  EXPECT_EQ(std::count(formeMobile.begin(), formeMobile.end(), u"Cle"), 1);
  // A token naming a user who is not there does not serve.
  const Cardinal orphelin = Jeton(9999, TypeUtilisateurInternet::UEleve, clair);
  EXPECT_EQ(Connecter(E::Espace_Eleve, Identifiant(orphelin), clair).NumeroENT, 0u);
}

TEST_F(IdentificationParJeton, ATokenOutOfDateBetweenTheTwoCallsIsRefusedAndKept) {
  const Cardinal p = Parent(u"MARTIN", u"a.martin", u"Soleil7");
  Enfant(p, u"MARTIN", true);
  String clair;
  const Cardinal jeton = Jeton(p, TypeUtilisateurInternet::UResponsable, clair);
  AvancerSecondes(298);
  // The same proof a second later is still in time.
  const auto aTemps = Connecter(E::Espace_Parent, Identifiant(jeton), clair, false, -1, [&] { AvancerSecondes(1); });
  EXPECT_TRUE(aTemps.Authentifie);
  const Cardinal second = Jeton(p, TypeUtilisateurInternet::UResponsable, clair);
  AvancerSecondes(299);
  const auto tard = Connecter(E::Espace_Parent, Identifiant(second), clair, false, -1, [&] { AvancerSecondes(1); });
  EXPECT_EQ(tard.NumeroENT, second);
  EXPECT_FALSE(tard.Authentifie);
  EXPECT_EQ(Forme(tard.Racine()), (Liste{u"Acces 1"}));
  EXPECT_EQ(TexteDuJeton(second), clair);
}

}  // namespace
}  // namespace web::session::t_http_identification_test
