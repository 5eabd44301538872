#include "web/session/JetonsConnexionENT.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/session/EssaiParametresENT_test.h"

namespace web::session::jetonsconnexionent_test {
namespace {

using core::Cardinal;
using core::String;
using G = web::protocol::TypeGenreRessourceENTSvcW;
using U = TypeUtilisateurInternet;
namespace b = business::people::essai;

constexpr char16_t kAlphabet[] = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";

double A10h(int AMinutes, int ASecondes) {
  return platform::EncoderDate(2026, 10, 5) + platform::EncoderHeure(10, AMinutes, ASecondes);
}

// The connection text's token number, 0 when it has not the form
// "ConnexionENT&&" number "##" 16 characters of the alphabet.
Cardinal NumeroDuTexte(const String& ATexte) {
  const String prefixe = u"ConnexionENT&&";
  const size_t diese = ATexte.find(u"##");
  if (ATexte.rfind(prefixe, 0) != 0 || diese == String::npos || ATexte.size() != diese + 2 + 16) return 0;
  for (char16_t c : ATexte.substr(diese + 2))
    if (String(kAlphabet).find(c) == String::npos) return 0;
  const String nombre = ATexte.substr(prefixe.size(), diese - prefixe.size());
  if (nombre.empty() || nombre.find_first_not_of(u"0123456789") != String::npos) return 0;
  return static_cast<Cardinal>(std::stoul(platform::U8(nombre)));
}

class JetonsConnexionENT : public b::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    FParametres.emplace();
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    TableJetonsConnexionENT().Clear();
    auto h = std::make_unique<platform::HorlogeManuelle>(A10h(0, 0));
    FHorloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override {
    TableJetonsConnexionENT().Clear();
    platform::InstallerHorloge(nullptr);
    FParametres.reset();
    TFixtureBase::TearDown();
  }
  void A(int AMinutes, int ASecondes) { FHorloge->Regler(A10h(AMinutes, ASecondes)); }

  Cardinal EleveNational(const String& ANom, const String& ANumero, const String& ALoginENT = u"") {
    return b::Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = ANom;
      e.NumeroNational = ANumero;
      e.LoginENT = core::ChaineVersLoginCrypte(ALoginENT);
    });
  }
  Cardinal Parent(const String& ANom, const String& APrenom) { return b::Responsable(*Base, ANom, APrenom); }
  void Enfant(Cardinal AParent, Cardinal AEleve, bool AVisible = true) {
    b::LienResponsable(*Base, AEleve, AParent, 1, [&](auto& r) { r.AccesEspaceParents = AVisible; });
  }
  Cardinal ProfesseurNUMEN(const String& ANom, const String& ANUMEN) {
    return b::Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = ANom;
      p.NUMEN = model::shared::TypeChaineCourte16(ANUMEN);
    });
  }

  platform::HorlogeManuelle* FHorloge = nullptr;
  // Registered after the base's set-up, which clears the process's registrations.
  std::optional<essai::TParametresENTEssai> FParametres;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(JetonsConnexionENT, ATokenServesFewerThanThreeHundredWholeSecondsAndGoesWhenDeleted) {
  TypeMarquageXiti marquage{1, 2, 3, 4, 5, u"perso"};
  String texte;
  Cardinal numero = 0;
  ASSERT_TRUE(CreerJetonUtilisateur(42, U::UResponsable, marquage, texte, numero));
  EXPECT_NE(numero, 0u);
  EXPECT_EQ(NumeroDuTexte(texte), numero) << platform::U8(texte);
  EXPECT_EQ(texte.substr(texte.size() - 16), TexteDuJeton(numero));
  EXPECT_EQ(NumeroUtilisateurDuJeton(numero), 42u);
  EXPECT_EQ(MarquageXitiDuJeton(numero), marquage);
  EXPECT_TRUE(MarquageXitiComplet(marquage));
  EXPECT_TRUE(JetonDeResponsable(numero));
  for (bool (*autre)(Cardinal) :
       {JetonDeProfesseur, JetonDEleve, JetonDeMaitreDeStage, JetonDInspecteur, JetonDePersonnel})
    EXPECT_FALSE(autre(numero));
  A(4, 59);
  EXPECT_TRUE(JetonEnCoursDeValidite(numero));
  A(5, 0);
  EXPECT_FALSE(JetonEnCoursDeValidite(numero));
  // Out of date, it is still there until something deletes it.
  EXPECT_EQ(TexteDuJeton(numero).size(), 16u);
  A(0, 1);
  SupprimerJeton(numero);
  EXPECT_EQ(TexteDuJeton(numero), u"");
  EXPECT_FALSE(JetonEnCoursDeValidite(numero));
  EXPECT_EQ(NumeroUtilisateurDuJeton(numero), 0u);
  EXPECT_EQ(MarquageXitiDuJeton(numero), ViderMarquageXiti());
  EXPECT_FALSE(JetonDeResponsable(numero));
  SupprimerJeton(numero);  // no effect
}

TEST_F(JetonsConnexionENT, TheMarkingIsCompleteOnlyWithEveryNumberAboveZeroAndAText) {
  const TypeMarquageXiti complet{1, 2, 3, 4, 5, u"p"};
  EXPECT_TRUE(MarquageXitiComplet(complet));
  EXPECT_FALSE(MarquageXitiComplet(ViderMarquageXiti()));
  for (int32_t TypeMarquageXiti::*champ :
       {&TypeMarquageXiti::ID_COLLECTIVITE, &TypeMarquageXiti::ID_PROJET, &TypeMarquageXiti::ID_ETAB,
        &TypeMarquageXiti::ID_PLATEFORME, &TypeMarquageXiti::ID_PROFIL}) {
    auto m = complet;
    m.*champ = 0;
    EXPECT_FALSE(MarquageXitiComplet(m));
    m.*champ = -1;
    EXPECT_FALSE(MarquageXitiComplet(m));
  }
  auto sansTexte = complet;
  sansTexte.ID_PERSO.clear();
  EXPECT_FALSE(MarquageXitiComplet(sansTexte));
}

TEST_F(JetonsConnexionENT, EachCreationSweepsTheTokensNoLongerAcceptedAndNeverAYoungerOne) {
  const Cardinal e = EleveNational(u"DURAND", u"123456789AB");
  String texte;
  Cardinal ancien = 0, jeune = 0;
  ASSERT_TRUE(CreerJetonUtilisateur(7, U::UProfesseur, {}, texte, ancien));
  A(4, 0);
  ASSERT_TRUE(CreerJetonUtilisateur(8, U::UEleve, {}, texte, jeune));
  A(4, 59);
  const Cardinal troisieme = NumeroDuTexte(CreerJetonEleveENT(u"123456789AB", {}));
  ASSERT_NE(troisieme, 0u);
  EXPECT_EQ(NumeroUtilisateurDuJeton(troisieme), e);
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 3u);
  // At 10:05:00 the first is out of date: the next creation takes it, and only it.
  A(5, 0);
  ASSERT_NE(NumeroDuTexte(CreerJetonEleveENT(u"123456789AB", {})), 0u);
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 3u);
  EXPECT_EQ(NumeroUtilisateurDuJeton(jeune), 8u);
  EXPECT_EQ(NumeroUtilisateurDuJeton(troisieme), e);
  // The relay's road sweeps as well.
  A(9, 0);
  Cardinal dernier = 0;
  ASSERT_TRUE(CreerJetonUtilisateur(9, U::UPersonnel, {}, texte, dernier));
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 3u);
  EXPECT_TRUE(JetonDePersonnel(dernier));
  for (Cardinal n : TableJetonsConnexionENT().NumerosArticles()) EXPECT_NE(NumeroUtilisateurDuJeton(n), 8u);
  EXPECT_EQ(NumeroUtilisateurDuJeton(troisieme), e);
}

TEST_F(JetonsConnexionENT, TheTableRefusesASecondTokenOfTheSameTextInAnotherCase) {
  TypeJetonconnectionUtilisateurENT j;
  j.Jeton = u"abcdefhjkmnpqrst";
  j.Utilisateur = U::UEleve;
  ASSERT_NE(TableJetonsConnexionENT().Creer(j), nullptr);
  j.Jeton = u"ABCDEFHJKMNPQRST";
  j.Utilisateur = U::UProfesseur;
  EXPECT_EQ(TableJetonsConnexionENT().Creer(j), nullptr);
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 1u);
}

TEST_F(JetonsConnexionENT, AParentIsFoundByNameFirstNameAndOneOfHisChildrensNationalNumbers) {
  const Cardinal martinSansEnfant = Parent(u"MARTIN", u"Anne");
  // A namesake at another address.
  const Cardinal martin = b::Responsable(*Base, u"MARTIN", u"Anne", 0, b::Coordonnees(*Base, [](auto&) {}));
  const Cardinal cache = EleveNational(u"MARTIN-CACHE", u"999CACHE");
  const Cardinal vu = EleveNational(u"MARTIN", u"456DEF");
  Enfant(martinSansEnfant, cache, false);
  Enfant(martin, vu);
  const struct {
    const char16_t* Identifiant;
    Cardinal Attendu;
  } cas[] = {
      {u"MARTIN%Anne%", 0},  // no number
      {u"MARTIN%Anne", 0},   // no second "%"
      {u"MARTIN", 0},
      {u"MARTIN%Anne%123ABC%%456DEF", martin},  // both numbers tried
      {u"MARTIN%Anne%456DEF%", martin},
      {u"martin%anne%456DEF", martin},  // the names as the name list compares them
      {u"MARTIN%Anne%456def", 0},       // the number compared exactly
      {u"MARTIN%Anne%999CACHE", 0},     // a child hidden from the parents' space
      {u"DURAND%Anne%456DEF", 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ResponsableDeIdentifiantENT(c.Identifiant), c.Attendu) << platform::U8(c.Identifiant);
    const String texte = CreerJetonResponsableENT(c.Identifiant, {});
    if (c.Attendu == 0) {
      EXPECT_EQ(texte, u"Erreur Identification Responsable") << platform::U8(c.Identifiant);
    } else {
      const Cardinal n = NumeroDuTexte(texte);
      EXPECT_EQ(NumeroUtilisateurDuJeton(n), martin);
      EXPECT_TRUE(JetonDeResponsable(n));
    }
  }
}

TEST_F(JetonsConnexionENT, AStudentIsFoundOnlyWhenExactlyOneHoldsTheNumberOrTheLogin) {
  const Cardinal seul = EleveNational(u"DURAND", u"1234567890123", u"durand.ent");
  EleveNational(u"JUMEAU", u"JUMEAU0000001", u"jumeau.ent");
  EleveNational(u"JUMELLE", u"JUMEAU0000001", u"jumeau.ent");
  EleveNational(u"SANS", u"");
  // Compared on the first 13 characters.
  EXPECT_EQ(EleveDeNumeroNational(u"1234567890123XYZ"), seul);
  EXPECT_EQ(NumeroUtilisateurDuJeton(NumeroDuTexte(CreerJetonEleveENT(u"1234567890123", {}))), seul);
  EXPECT_EQ(CreerJetonEleveENT(u"JUMEAU0000001", {}), u"Erreur Identification Eleve");
  EXPECT_EQ(CreerJetonEleveENT(u"", {}), u"Erreur Identification Eleve");
  // By the ENT login.
  (*FParametres)->SetTypeIdentifiantRessourceENT(G::GRE_Eleve, 1);
  EXPECT_EQ(NumeroUtilisateurDuJeton(NumeroDuTexte(CreerJetonEleveENT(u" Durand.ENT ", {}))), seul);
  EXPECT_EQ(CreerJetonEleveENT(u"jumeau.ent", {}), u"Erreur Identification Eleve");
  EXPECT_EQ(CreerJetonEleveENT(u"1234567890123", {}), u"Erreur Identification Eleve");
  EXPECT_EQ(CreerJetonEleveENT(u"", {}), u"Erreur Identification Eleve");
}

TEST_F(JetonsConnexionENT, ATeacherIsFoundByNUMENAndAnUnknownIdentifierKindFindsNobody) {
  const Cardinal prof = ProfesseurNUMEN(u"BLANC", u"NUMEN0123456789A");
  const String texte = CreerJetonProfesseurENT(u"NUMEN0123456789AEXTRA", {1, 1, 1, 1, 1, u"x"});
  const Cardinal n = NumeroDuTexte(texte);
  EXPECT_EQ(NumeroUtilisateurDuJeton(n), prof);
  EXPECT_TRUE(JetonDeProfesseur(n));
  EXPECT_EQ(MarquageXitiDuJeton(n).ID_PERSO, u"x");
  EXPECT_EQ(CreerJetonProfesseurENT(u"", {}), u"Erreur Identifiant Professeur");
  EXPECT_EQ(CreerJetonProfesseurENT(u"AUTRE", {}), u"Erreur Identifiant Professeur");
  // Identifier kind 2: every call of that resource answers its error text.
  const Cardinal parent = Parent(u"MARTIN", u"Anne");
  Enfant(parent, EleveNational(u"MARTIN", u"456DEF"));
  const struct {
    G Ressource;
    String (*Creer)(core::StringView, const TypeMarquageXiti&);
    const char16_t* Identifiant;
    const char16_t* Erreur;
  } cas[] = {{G::GRE_Professeur, CreerJetonProfesseurENT, u"NUMEN0123456789A", u"Erreur Identifiant Professeur"},
             {G::GRE_Parent, CreerJetonResponsableENT, u"MARTIN%Anne%456DEF", u"Erreur Identification Responsable"},
             {G::GRE_Eleve, CreerJetonEleveENT, u"456DEF", u"Erreur Identification Eleve"}};
  for (const auto& c : cas) {
    EXPECT_NE(NumeroDuTexte(c.Creer(c.Identifiant, {})), 0u) << platform::U8(c.Erreur);
    (*FParametres)->SetTypeIdentifiantRessourceENT(c.Ressource, 2);
    EXPECT_EQ(c.Creer(c.Identifiant, {}), c.Erreur);
  }
}

// The tokens are process state: a reset of the process context empties the
// table, so no test sees another's tokens.
TEST(JetonsDuProcessus, AResetOfTheProcessContextEmptiesTheTable) {
  String texte;
  Cardinal numero = 0;
  ASSERT_TRUE(CreerJetonUtilisateur(7, U::UEleve, {}, texte, numero));
  ASSERT_EQ(TexteDuJeton(numero).size(), 16u);
  platform::ReinitialiserContexteProcessus();
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 0u);
  EXPECT_EQ(TexteDuJeton(numero), u"");
}

}  // namespace
}  // namespace web::session::jetonsconnexionent_test
