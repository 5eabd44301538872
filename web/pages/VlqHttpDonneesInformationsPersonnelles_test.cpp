#include "web/pages/VlqHttpDonneesInformationsPersonnelles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_informations_personnelles_test {
namespace {

using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using web::protocol::TNoeudXml;
using E = webserver::TypeGenreEspace;
namespace s = model::shared;

class PageInfosPerso : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
  }
  Cardinal Coordonnees(bool AAutorise) {
    const Cardinal pays = Ligne(Base->XiPays(), [](s::TypePays& p) { p.Nom = u"Belgique"; });
    return business::people::essai::Coordonnees(*Base, [&](s::TypeCoordonnees& c) {
      c.Adresse1 = u"3 rue des Lilas";
      c.CodePostal = u"59000";
      c.NumeroPays = pays;
      c.EMail = u"anne@exemple.fr";
      c.EMailAutorise = AAutorise;
      c.SMSAutorise = !AAutorise;
      c.CourrierPapierAutorise = AAutorise;
      c.TelephonePortable.Indicatif = u"+32";
      c.TelephonePortable.Numero = u"0601020304";
    });
  }
  TNoeudXml Page(E AEspace, Cardinal AUtilisateur, TypeLiaisonXml ALiaison) {
    Requete = platform::DocumentXml();
    Reponse = platform::DocumentXml();
    const TNoeudXml q = Requete.CreerRacine(u"PageInfosPerso");
    if (AUtilisateur) {
      if (ALiaison == TypeLiaisonXml::Responsable) TXmlDonneesResponsable::CreerNoeud(q, u"Utilisateur", AUtilisateur);
      else TXmlDonneesProfesseur::CreerNoeud(q, u"Utilisateur", AUtilisateur);
    }
    const TNoeudXml r = Reponse.CreerRacine(u"R");
    THttpDonneesInformationsPersonnelles::Page(r, q, essai::ContexteEssai(*Base, AEspace));
    return r;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  static String Valeur(TNoeudXml ANoeud, core::StringView ANom) { return ANoeud.Enfant(ANom).Texte(); }
  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml Requete, Reponse;
};

TEST_F(PageInfosPerso, AParentWithTwoChildrenGetsEachLinksFlagsBeforeHisOwn) {
  const Cardinal parent = business::people::essai::Responsable(*Base, u"MARTIN", u"Anne", 0, Coordonnees(true));
  {
    auto r = Base->XiResponsable()->Get(parent);
    r.DestinataireInfosGenerales = true;
    Base->XiResponsable()->ModifierArticle(parent, r);
  }
  const Cardinal paul = Eleve(u"MARTIN", u"Paul"), lea = Eleve(u"MARTIN", u"Léa");
  business::people::essai::LienResponsable(*Base, paul, parent, 1, [](auto& l) {
    l.DestinataireBulletin = true;
    l.DestinataireInfosProfesseur = true;
  });
  business::people::essai::LienResponsable(*Base, lea, parent, 0, [](auto& l) { l.DestinataireInfosEleve = true; });
  const TNoeudXml r = Page(E::Espace_Parent, parent, TypeLiaisonXml::Responsable);
  EXPECT_EQ(Noms(r), (std::vector<String>{u"AvecSMS", u"Informations", u"Autorisations"}));
  const TNoeudXml infos = r.Enfant(u"Informations");
  EXPECT_EQ(Noms(infos), (std::vector<String>{u"Nom", u"Prenoms", u"Adresse1", u"Adresse2", u"Adresse3", u"Adresse4",
                                              u"CodePostal", u"Ville", u"Pays", u"EMail", u"TelephonePortable",
                                              u"IndicatifTel"}));
  EXPECT_EQ(Valeur(infos, u"Nom"), u"MARTIN");
  EXPECT_EQ(Valeur(infos, u"Adresse1"), u"3 rue des Lilas");
  EXPECT_EQ(Valeur(infos, u"Pays"), u"Belgique");
  EXPECT_EQ(Valeur(infos, u"TelephonePortable"), u"0601020304");
  EXPECT_EQ(Valeur(infos, u"IndicatifTel"), u"+32");
  const TNoeudXml a = r.Enfant(u"Autorisations");
  EXPECT_EQ(Noms(a), (std::vector<String>{u"AvecSaisie", u"EMailAutorise", u"SMSAutorise", u"CourrierPapierAutorise",
                                          u"Eleve", u"Eleve", u"EstDestinataireInfosGenerales"}));
  EXPECT_EQ(Valeur(a, u"EMailAutorise"), u"true");
  EXPECT_EQ(Valeur(a, u"SMSAutorise"), u"false");
  EXPECT_EQ(Valeur(a, u"EstDestinataireInfosGenerales"), u"true");
  // Each child with the flags of his own link, in the guardian's order.
  struct Attendu {
    Cardinal Eleve;
    const char16_t *Bulletin, *InfosEleve, *InfosProfesseur, *Legal;
  };
  const Attendu attendus[] = {{paul, u"true", u"false", u"true", u"true"}, {lea, u"false", u"true", u"false", u"false"}};
  const auto eleves = a.Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    Cardinal n = 0;
    TXmlDonneesEleve::GetNumeroNoeud(n, eleves[i]);
    EXPECT_EQ(n, attendus[i].Eleve) << i;
    EXPECT_EQ(Valeur(eleves[i], u"EstDestinataireBulletin"), attendus[i].Bulletin) << i;
    EXPECT_EQ(Valeur(eleves[i], u"EstDestinataireInfosEleve"), attendus[i].InfosEleve) << i;
    EXPECT_EQ(Valeur(eleves[i], u"EstDestinataireInfosProfesseur"), attendus[i].InfosProfesseur) << i;
    EXPECT_EQ(Valeur(eleves[i], u"ResponsableLegal"), attendus[i].Legal) << i;
  }
}

TEST_F(PageInfosPerso, ATeachersPageHasNoCountryAndHisOwnConsents) {
  const Cardinal prof = Ligne(Base->XiProfesseur(), [&](s::TypeProfesseur& p) {
    p.Nom = u"LEGRAND";
    p.Prenom = u"Marc";
    p.NumeroCoordonnees = Coordonnees(false);
    p.DestinataireInfosGenerales = false;
    p.DestinataireInfosParent = true;
    p.ConsultationCDTAutorisee = true;
  });
  const TNoeudXml r = Page(E::Espace_Professeur, prof, TypeLiaisonXml::Professeur);
  const TNoeudXml infos = r.Enfant(u"Informations");
  EXPECT_TRUE(infos.Enfant(u"Pays").EstNul());
  EXPECT_EQ(Valeur(infos, u"Prenoms"), u"Marc");
  EXPECT_EQ(Valeur(infos, u"EMail"), u"anne@exemple.fr");
  const TNoeudXml a = r.Enfant(u"Autorisations");
  EXPECT_EQ(Noms(a), (std::vector<String>{u"AvecSaisie", u"EMailAutorise", u"SMSAutorise", u"CourrierPapierAutorise",
                                          u"EMailEtablissementAutorise", u"EMailParentAutorise", u"CDTAutorise"}));
  EXPECT_EQ(Valeur(a, u"SMSAutorise"), u"true");
  EXPECT_EQ(Valeur(a, u"EMailEtablissementAutorise"), u"false");
  EXPECT_EQ(Valeur(a, u"EMailParentAutorise"), u"true");
  EXPECT_EQ(Valeur(a, u"CDTAutorise"), u"true");
}

TEST_F(PageInfosPerso, NoOneToReadOrAnotherSpaceGivesTheEmptyAnswer) {
  const Cardinal parent = business::people::essai::Responsable(*Base, u"MARTIN", u"Anne");
  EXPECT_TRUE(Noms(Page(E::Espace_Parent, 0, TypeLiaisonXml::Responsable)).empty());
  EXPECT_TRUE(Noms(Page(E::Espace_Eleve, parent, TypeLiaisonXml::Responsable)).empty());
  EXPECT_TRUE(Noms(Page(E::Espace_Professeur, 0, TypeLiaisonXml::Professeur)).empty());
  EXPECT_FALSE(Noms(Page(E::Mobile_Parent, parent, TypeLiaisonXml::Responsable)).empty());
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_informations_personnelles_test
