#include "web/session/GestionnaireGadgetsEleves.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "core/DictionnaireExtensions.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "platform/Zip.h"
#include "web/session/VlqHttpDonneesPage.h"
#include "web/session/VlqHttpDonneesVacances.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/ServeurHttp.h"
#include "webserver/XmlDonnees.h"

namespace web::session::gestionnairegadgetseleves_test {
namespace {

using business::people::essai::D;
using core::Cardinal;
using core::String;
using E = webserver::TypeGenreEspace;

constexpr char16_t kCle[] = u"00112233445566AA";

TEST(VersionsGadget, ComparedNumberByNumber) {
  const struct {
    const char16_t* Gadget;
    const char16_t* Serveur;
    int Resultat;
  } kCas[] = {{u"1.2.1", u"1.2.1", 0}, {u"1.2.0", u"1.2.1", 1}, {u"1.1.9", u"1.2.1", 2}, {u"0.9.9", u"1.2.1", 2},
              {u"2.0.0", u"1.5.0", 0}, {u"1.3.0", u"1.2.5", 0}, {u"1.2.10", u"1.2.9", 0}, {u"1.10.0", u"1.9.0", 0},
              {u"", u"1.2.1", 2},      {u"x.y.z", u"0.0.1", 1}, {u"1.2", u"1.2.0", 0},  {u"1.2.3", u"", 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(ComparerVersionsGadget(c.Gadget, c.Serveur), c.Resultat)
        << platform::U8(c.Gadget) << " / " << platform::U8(c.Serveur);
}

TEST(ErreurGadget, TheCodeAndItsTextUnderRacine) {
  for (const core::Integer code : {1, 2, 3}) {
    platform::DocumentXml d;
    const String xml = ErreurGadget(code);
    EXPECT_EQ(xml.rfind(u"<?xml", 0), 0u);
    ASSERT_TRUE(d.Charger(xml).Ok);
    EXPECT_EQ(d.Racine().Nom(), u"Racine");
    const auto erreur = d.Racine().Enfant(u"Erreur");
    EXPECT_EQ(erreur.AttributOu(u"G", u""), platform::U16(std::to_string(code)));
    EXPECT_EQ(d.Racine().Enfants().size(), 1u);
  }
}

class Gadgets : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Lea = Eleve(u"Martin", u"L\u00E9a Claire");
    Gestionnaire = core::CreerRef<TGestionnaireGadgets>(
        kCle, [] { return String(u"Velmare 2027"); }, [this] { return Maintenant; });
  }
  void TearDown() override {
    Gestionnaire = nullptr;
    TCodeRessourcePourUrl::Reinitialiser();
    TFixtureBase::TearDown();
  }
  // The gadget tab of the students' space, published or not.
  void PublierOnglet(bool APublie) {
    using model::schoollife::essai::NoeudPublication;
    auto& t = *Base->XiPublicationSurInternet();
    const Cardinal espace = NoeudPublication(t, 0, u"Espace", static_cast<Cardinal>(E::Espace_Eleve));
    const Cardinal onglets = NoeudPublication(t, espace, u"Onglet", 0);
    NoeudPublication(t, onglets, u"Onglet", static_cast<Cardinal>(model::shared::TypeGenreOngletInternet::Onglet_CompteGadget),
                     model::schoollife::TypeHttpVariable::TypeHttpCategorie, {}, 0, APublie);
  }
  Cardinal Ferie(core::TDateTime ADebut, core::TDateTime AFin) {
    return business::people::essai::Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
      j.DateDebut = ADebut;
      j.DateFin = AFin;
    });
  }
  Cardinal IdentLea() const { return Base->XiEleve()->NumeroEnIdent(Lea); }
  // A gadget's request: its version and its three codes.
  static String Requete(const String& AVersion, Cardinal AGenreGadget, Cardinal AGenreEspace, Cardinal AIdent,
                        const String& ACle = kCle) {
    const auto code = [&](Cardinal A) {
      return web::protocol::CrypterParametreGadget(platform::U16(std::to_string(A)), ACle);
    };
    return u"<ParametresGadget><VersionGadget>" + AVersion + u"</VersionGadget><donneeGenreGadget>" +
           code(AGenreGadget) + u"</donneeGenreGadget><donneeGenreEspace>" + code(AGenreEspace) +
           u"</donneeGenreEspace><donneeNumeroUtilisateur>" + code(AIdent) +
           u"</donneeNumeroUtilisateur></ParametresGadget>";
  }
  static platform::DocumentXml Document(const String& AXml) {
    platform::DocumentXml d;
    EXPECT_TRUE(d.Charger(AXml).Ok) << platform::U8(AXml);
    return d;
  }
  static String Code(const String& AXml) { return Document(AXml).Racine().Enfant(u"Erreur").AttributOu(u"G", u"-"); }

  Cardinal Lea = 0;
  core::TDateTime Maintenant = D(2026, 11, 16) + 0.375;  // a Monday, 9:00
  core::TRef<TGestionnaireGadgets> Gestionnaire;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(Gadgets, VersionsEqualGetDataOlderThirdGetsTheNoticeOlderMinorMustUpdate) {
  PublierOnglet(true);
  const struct {
    const char16_t* Version;
    const char16_t* Code;  // "-" for the data answer
    bool Info;
  } kCas[] = {{u"1.2.1", u"-", false}, {u"1.2.0", u"-", true}, {u"1.1.9", u"1", false}, {u"2.0.0", u"-", false}};
  for (const auto& c : kCas) {
    const String xml = Gestionnaire->AppelGadget(Requete(c.Version, 0, 3, IdentLea()));
    EXPECT_EQ(Code(xml), c.Code) << platform::U8(c.Version);
    const auto d = Document(xml);
    EXPECT_EQ(!d.Racine().Enfant(u"Info").EstNul(), c.Info) << platform::U8(c.Version);
    if (c.Info) EXPECT_EQ(d.Racine().Enfant(u"Info").Texte(), core::Traduire(u"VlqHttp.Gadget.Info.MAJDisponible"));
  }
}

TEST_F(Gadgets, UndecipherableOrEmptyRequestsAnswer2UnavailableGadgetsAnswer3) {
  PublierOnglet(true);
  const Cardinal autreIdent = IdentLea() + 1000;
  const struct {
    String Requete;
    const char16_t* Code;
  } kCas[] = {{Requete(u"1.2.1", 0, 3, IdentLea(), u"FFFFFFFFFFFFFFFF"), u"2"},
              {u"<P><donneeNumeroUtilisateur>pas un code</donneeNumeroUtilisateur></P>", u"2"},
              {u"", u"2"},
              {Requete(u"1.2.1", 0, 2, IdentLea()), u"3"},
              {Requete(u"1.2.1", 0, 3, autreIdent), u"3"},
              {Requete(u"1.2.1", 0, 3, 0), u"3"},
              // Absent codes stay 0: no student.
              {u"<P><VersionGadget>1.2.1</VersionGadget></P>", u"3"}};
  for (const auto& c : kCas) EXPECT_EQ(Code(Gestionnaire->AppelGadget(c.Requete)), c.Code) << platform::U8(c.Requete);
  EXPECT_EQ(core::Traduire(u"VlqHttp.Gadget.Erreur.Decryptage"),
            Document(Gestionnaire->AppelGadget(u"")).Racine().Enfant(u"Erreur").Texte());
  // The day's information gadget is answered nothing.
  EXPECT_EQ(Gestionnaire->AppelGadget(Requete(u"1.2.1", 1, 3, IdentLea())), u"");
  // Not XML: the XML layer's exception.
  EXPECT_THROW(Gestionnaire->AppelGadget(u"<pas du xml"), webserver::EXmlDonnees);
}

TEST_F(Gadgets, AnUnpublishedTabAnswers3) {
  EXPECT_EQ(Code(Gestionnaire->AppelGadget(Requete(u"1.2.1", 0, 3, IdentLea()))), u"3") << "no tab at all";
  PublierOnglet(false);
  EXPECT_EQ(Code(Gestionnaire->AppelGadget(Requete(u"1.2.1", 0, 3, IdentLea()))), u"3");
}

TEST_F(Gadgets, TheEndIsFourWeeksAheadAndOneDayLaterPerHolidayDayMet) {
  EXPECT_DOUBLE_EQ(DateFinGadget(Maintenant), Maintenant + 28) << "no holiday";
  // Two days within the range, then a third reached only because of them.
  Ferie(D(2026, 11, 20), D(2026, 11, 21));
  EXPECT_DOUBLE_EQ(DateFinGadget(Maintenant), Maintenant + 30);
  Ferie(D(2026, 12, 16), D(2026, 12, 16));  // day 30: met once the end moved
  EXPECT_DOUBLE_EQ(DateFinGadget(Maintenant), Maintenant + 31);
  Ferie(D(2027, 2, 1), D(2027, 2, 10));  // beyond: not met
  EXPECT_DOUBLE_EQ(DateFinGadget(Maintenant), Maintenant + 31);
}

TEST_F(Gadgets, TheDataAnswerHoldsTheDiaryAsTheParentsSpaceThenTheHolidaysOfTheSameDates) {
  PublierOnglet(true);
  Ferie(D(2026, 11, 20), D(2026, 11, 20));
  const auto d = Document(Gestionnaire->AppelGadget(Requete(u"1.2.1", 0, 3, IdentLea())));
  const auto racine = d.Racine();
  ASSERT_EQ(racine.Nom(), u"Racine");
  // What the diary page writes for the parents' space, from the same request.
  platform::DocumentXml requete, attendu;
  const auto r = requete.CreerRacine(u"PageCahierDeTexte");
  web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Lea);
  web::protocol::TXmlDonneesProduit::CreerDateTime(r, u"DateDebut", Maintenant, true);
  web::protocol::TXmlDonneesProduit::CreerDateTime(r, u"DateFin", Maintenant + 29, true);
  const auto a = attendu.CreerRacine(u"Racine");
  const web::pages::TContexteAppel parent = web::pages::essai::ContexteEssai(*Base, E::Espace_Parent);
  web::pages::THttpDonneesEmploiDuTemps::PageCahierDeTexte(a, r, parent);
  THttpDonneesVacances::CalendrierFeriesEntreDates(a, r, parent);
  // Compared as read back, as a gadget reads it.
  EXPECT_EQ(racine.EnTexteUtf8(), Document(platform::U16(a.EnTexteUtf8())).Racine().EnTexteUtf8());
  std::vector<String> noms;
  for (const auto& e : racine.Enfants()) noms.push_back(e.Nom());
  ASSERT_GE(noms.size(), 3u);
  EXPECT_EQ(noms.front(), u"ListeTravauxAFaire");
  core::TDateTime premiere = 0, derniere = 0;
  web::protocol::TXmlDonneesProduit::GetDateTime(premiere, racine, u"PremiereDate", true);
  web::protocol::TXmlDonneesProduit::GetDateTime(derniere, racine, u"DerniereDate", true);
  EXPECT_NEAR(premiere, Maintenant, 1e-5);
  EXPECT_NEAR(derniere, Maintenant + 29, 1e-5);
  EXPECT_EQ(racine.Enfant(u"Ferie").Enfants().size(), 1u);
}

TEST_F(Gadgets, APackageForAStudentCarriesHisIdentInHisSpaceOnlyAndNoneForAMissingStudent) {
  const auto paquet = Gestionnaire->PaquetGadget(Lea, 0, 3, u"ecole.example");
  ASSERT_TRUE(paquet);
  auto archive = platform::ArchiveZipLecture::OuvrirEnMemoire(*paquet);
  ASSERT_TRUE(archive);
  const auto xml = archive->Lire("gadget.xml");
  ASSERT_TRUE(xml);
  EXPECT_NE(std::string(xml->begin(), xml->end()).find("<name>Cahier de textes de L&#233;a</name>"), std::string::npos)
      << "the first given name";
  const auto ident = [&](core::Integer AEspace) {
    const auto p = Gestionnaire->PaquetGadget(Lea, 0, AEspace, u"ecole.example");
    if (!p) return String(u"<none>");
    const auto js = platform::ArchiveZipLecture::OuvrirEnMemoire(*p)->Lire("js/ParametresSysteme.js");
    const std::string texte(js->begin(), js->end());
    const std::string debut = "this.NumeroUtilisateur = \"";
    const size_t p1 = texte.find(debut) + debut.size();
    return web::protocol::DecrypterParametreGadget(platform::U16(texte.substr(p1, texte.find('"', p1) - p1)), kCle);
  };
  EXPECT_EQ(ident(3), platform::U16(std::to_string(IdentLea())));
  EXPECT_EQ(ident(2), u"0");
  EXPECT_FALSE(Gestionnaire->PaquetGadget(Lea + 100, 0, 3, u"ecole.example"));
  EXPECT_FALSE(Gestionnaire->PaquetGadget(Lea, 0, 3, u"x';alert(1);//"));
  EXPECT_FALSE(Gestionnaire->PaquetGadget(Lea, 1, 3, u"ecole.example")) << "the day's information";
  // The entry handlers name the student by his Ident, as the link code
  // decodes, and the host is the request's.
  platform::BoucleEvenements boucle;
  webserver::TKxServeurHttp serveur(&boucle);
  platform::HttpRequete requete;
  requete.Methode = "GET";
  requete.Cible = "/CahierDeTexte_Lea.gadget?host=ecole.example%3A8080";
  webserver::TKxConnexionHttp connexion(serveur, requete);
  connexion.Analyser();
  const auto parIdent = Gestionnaire->GenererPaquetGadget(connexion, IdentLea(), u"x.zip", 0, 3);
  ASSERT_TRUE(parIdent);
  const auto js = platform::ArchiveZipLecture::OuvrirEnMemoire(*parIdent)->Lire("js/ParametresSysteme.js");
  ASSERT_TRUE(js);
  EXPECT_NE(std::string(js->begin(), js->end()).find("this.URL = 'ecole.example:8080';"), std::string::npos);
  EXPECT_FALSE(Gestionnaire->GenererPaquetGadget(connexion, IdentLea() + 100, u"x.zip", 0, 3));
  EXPECT_EQ(Gestionnaire->NomFichierPaquetGadget(IdentLea(), 3, 0), u"Telechargements\\CahierDeTextes_L\u00E9a");
  EXPECT_EQ(Gestionnaire->NomFichierPaquetGadget(IdentLea() + 100, 3, 0), u"");
}

TEST_F(Gadgets, RegisteredTheManagerAnswersUnderItsGuidAndTheAccountPageCarriesTheStudentsLinkCode) {
  Gestionnaire = nullptr;
  const auto guids = EnregistrerGestionnaireGadgets(kCle, [] { return String(u"V"); });
  ASSERT_EQ(guids.size(), 1u);
  EXPECT_TRUE(web::protocol::ObtenirGestionnaireGadgets());
  platform::DocumentXml requete, reponse;
  web::pages::TXmlDonneesEleve::CreerNoeud(requete.CreerRacine(u"PageCompteGadgets"), u"Eleve", Lea);
  const auto r = reponse.CreerRacine(u"R");
  THttpDonneesPage::PageCompteGadgets(r, requete.Racine(), web::pages::essai::ContexteEssai(*Base, E::Espace_Eleve));
  EXPECT_EQ(web::protocol::DecoderIdentGadget(r.Enfant(u"RessourcePourUrl").Texte()), IdentLea());
  core::TSingletonDictionnaireExtensions::SupprimerExtension(guids.front());
  EXPECT_FALSE(web::protocol::ObtenirGestionnaireGadgets());
}

}  // namespace
}  // namespace web::session::gestionnairegadgetseleves_test
