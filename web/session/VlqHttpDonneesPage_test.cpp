#include "web/session/VlqHttpDonneesPage.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiSessionBase_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "web/protocol/CaptureDebug.h"

namespace web::session::vlq_http_donnees_page_test {
namespace {

using core::Cardinal;
using core::String;
using web::pages::TVlqHttpDivers;
using web::pages::essai::ContexteEssai;
using web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;
using V = webserver::TypeHttpVariable;

class TPublicationEssai : public core::TObjetInterfacable, public virtual webserver::IGestionPublicationServeurHttp {
 public:
  TPublicationEssai() : core::TObjetInterfacable(true) {}
  bool GetSitePublie() override { return true; }
  bool EspacePublie(TypeGenreEspace) override { return ToutPublie; }
  bool ToutPublie = true;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<webserver::IGestionPublicationServeurHttp>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TInformationEssai : public core::TObjetInterfacable, public virtual core::IInformationApplication {
 public:
  TInformationEssai() : core::TObjetInterfacable(true) {}
  core::TypeVersion GetVersion() override { return core::TypeVersion(12, 0, 0, 17); }
  String GetVersionEnChaine(core::Integer) override { return u"12.0.0.17"; }
  String GetNomApplication() override { return u"essai"; }
  String GetNomApplicationMessages() override { return u"essai"; }
  String GetNomLogiciel() override { return u"essai"; }
  String GetIdentifiantMiseAJour() override { return u"essai"; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IInformationApplication>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class DonneesPage : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Publication = core::CreerRef<TPublicationEssai>();
    Information = core::CreerRef<TInformationEssai>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        webserver::IGestionPublicationServeurHttp::IID,
        static_cast<webserver::IGestionPublicationServeurHttp*>(Publication.Get()));
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IInformationApplication::IID,
                                                            static_cast<core::IInformationApplication*>(Information.Get()));
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IInformationApplication::IID);
    TFixtureBase::TearDown();
  }
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, V AType = V::TypeHttpCategorie,
                 const String& AValeur = {}, bool APublie = true) {
    return model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), APere, ANom, AIndice, AType,
                                                      AValeur, 0, APublie);
  }
  // A space with its tab category and the given tabs, published or not.
  Cardinal Espace(E AGenre, std::initializer_list<std::pair<Cardinal, bool>> AOnglets) {
    const Cardinal espace = Noeud(0, u"Espace", static_cast<Cardinal>(AGenre));
    const Cardinal onglets = Noeud(espace, u"Onglet", 0);
    for (const auto& [g, p] : AOnglets) Noeud(onglets, u"Onglet", g, V::TypeHttpCategorie, {}, p);
    return espace;
  }
  // The answer to "FonctionParametres" for that space kind.
  TNoeudXml Repondre(E AGenre) {
    Reponse = platform::DocumentXml();
    const TNoeudXml racine = Reponse.CreerRacine(u"FonctionParametresReponse");
    platform::DocumentXml requete;
    TXmlDonneesProduit::CreerCategorie(requete.CreerRacine(u"P"), u"Espace", static_cast<core::Integer>(AGenre), -1);
    TypeGenreEspace lu = E::Espace_Commun;
    THttpDonneesPage::Espace(racine, requete.Racine(), ContexteEssai(*Base), lu);
    EXPECT_EQ(lu, AGenre);
    return racine;
  }
  static std::vector<String> Genres(TNoeudXml ANoeud, core::StringView ANom) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants(ANom)) r.push_back(n.AttributOu(u"G", u""));
    return r;
  }
  core::TRef<TPublicationEssai> Publication;
  core::TRef<TInformationEssai> Information;
  platform::DocumentXml Reponse;
};

TEST(LibellesOnglets, CaptionsFollowTheSpaceAndPrintCaptionsOnlyTheTimetables) {
  struct Cas {
    unsigned Genre;
    E Espace;
    const char16_t* Attendu;
  };
  const Cas cas[] = {{21, E::Espace_Eleve, u"Compte"},           {21, E::Espace_Parent, u"Compte parent"},
                     {21, E::Espace_Professeur, u"Compte"},      {16, E::Espace_Professeur, u"Personnel"},
                     {16, E::Espace_Parent, u"Emploi du temps"}, {34, E::Espace_Professeur, u"Fiche"},
                     {50, E::Espace_Eleve, u"B2i"},              {43, E::Espace_Eleve, u"Absences"},
                     {63, E::Espace_Eleve, u"Fiche scolaire"},   {24, E::Espace_Eleve, u""},
                     {64, E::Espace_Eleve, u""},                 {200, E::Espace_Professeur, u""}};
  for (const auto& c : cas) EXPECT_EQ(StrLibelleOnglet(c.Genre, c.Espace), c.Attendu) << c.Genre;
  for (unsigned g = 0; g < 70; ++g)
    EXPECT_EQ(StrLibelleImpressionOnglet(g), g == 16 || g == 60 ? u"Emploi du temps" : u"") << g;
}

TEST(PageCompte, AccountsOfferedBySpaceKind) {
  for (int k = 0; k <= 13; ++k) {
    platform::DocumentXml doc;
    const TNoeudXml racine = doc.CreerRacine(u"R");
    THttpDonneesPage::PageCompte(racine, static_cast<E>(k));
    std::vector<String> attendu;
    if (k == 1) attendu = {u"0", u"1"};
    if ((k >= 2 && k <= 5) || k == 13) attendu = {u"0"};
    std::vector<String> lu;
    for (const auto& n : racine.Enfants()) {
      EXPECT_EQ(n.Nom(), u"Compte");
      lu.push_back(n.AttributOu(u"G", u"?"));
    }
    EXPECT_EQ(lu, attendu) << k;
  }
}

TEST(TraitementEnCours, AWaitingInputIsNamedARemovedOneGivesAnEmptyAnswer) {
  web::protocol::THttpBufferSaisieClientLeger buffer;
  core::Integer ident = 0;
  auto saisie = webserver::TXmlDonnees::Creer(u"<SaisieNotes/>");
  ASSERT_EQ(buffer.EcrireRequeteSaisie(2, *saisie, false, ident, u""), web::protocol::TypeReponseEcritureRequete::RER_OK);
  const auto repondre = [&](core::Integer AN) {
    platform::DocumentXml requete, reponse;
    TXmlDonneesProduit::CreerCategorie(requete.CreerRacine(u"P"), u"Traitement", -1, AN);
    const TNoeudXml racine = reponse.CreerRacine(u"R");
    THttpDonneesPage::PageTraitementEnCours(racine, requete.Racine(), &buffer);
    return racine.EnTexteUtf8();
  };
  EXPECT_EQ(repondre(ident), "<R><Traitement N=\"" + std::to_string(ident) + "\"/></R>");
  EXPECT_EQ(repondre(ident + 1), "<R/>") << "a number never queued";
  buffer.SupprimerRequete();
  EXPECT_EQ(repondre(ident), "<R/>");
}

TEST_F(DonneesPage, AMobileTeacherAlwaysGetsTimetableThenMenus) {
  Espace(E::Espace_Professeur, {{16, false}, {10, false}, {17, true}});
  for (const bool publie : {false, true}) {
    Publication->ToutPublie = publie;
    const TNoeudXml r = Repondre(E::Mobile_Professeur);
    EXPECT_EQ(Genres(r.Enfant(u"Mobile"), u"Onglet"), (std::vector<String>{u"16", u"10"}));
    EXPECT_FALSE(r.Enfant(u"AvecEspaceMobile")) << "the mobile block replaces the space's own tree";
  }
}

TEST_F(DonneesPage, AMobileParentGetsWhatTheParentSpacePublishesWithItsNameAndColours) {
  const Cardinal parent = Espace(E::Espace_Parent, {{16, false}, {17, true}, {12, true}, {10, false}});
  Noeud(parent, u"Couleur_Fond", 0, V::TypeHttpColor, u"#F2F4FF");
  const TNoeudXml r = Repondre(E::Mobile_Parent);
  EXPECT_EQ(Genres(r.Enfant(u"Mobile"), u"Onglet"), (std::vector<String>{u"47", u"48", u"12"}));
  ASSERT_TRUE(r.Enfant(u"Couleur_Fond"));
  EXPECT_EQ(r.Enfant(u"Couleur_Fond").Texte(), u"#F2F4FF");
  EXPECT_TRUE(r.Enfant(u"Nom"));
}

TEST_F(DonneesPage, OnlyTeachersParentsAndStudentsHaveAMobileSpace) {
  for (const E e : {E::Espace_Professeur, E::Espace_Parent, E::Espace_Eleve, E::Espace_Entreprise, E::Espace_Academie,
                    E::Espace_Etablissement}) {
    const bool attendu = e == E::Espace_Professeur || e == E::Espace_Parent || e == E::Espace_Eleve;
    EXPECT_EQ(Repondre(e).Enfant(u"AvecEspaceMobile").Texte(), attendu ? u"true" : u"false") << static_cast<int>(e);
  }
  Publication->ToutPublie = false;
  EXPECT_EQ(Repondre(E::Espace_Professeur).Enfant(u"AvecEspaceMobile").Texte(), u"false");
}

TEST_F(DonneesPage, TheSpacesTreeTextsAndGeneralBlockComeInOrder) {
  const Cardinal prof = Espace(E::Espace_Professeur, {{16, true}, {17, false}});
  Noeud(prof, u"Couleur_Fond", 0, V::TypeHttpColor, u"#F2FFF5");
  const Cardinal onglets = Noeud(0, u"Onglets", 0);
  Noeud(Noeud(onglets, u"Onglet", 15), u"LibelleBouton", 0, V::TypeHttpString, u"Information");
  const TNoeudXml r = Repondre(E::Espace_Professeur);
  std::vector<String> noms;
  for (const auto& n : r.Enfants()) noms.push_back(n.Nom());
  EXPECT_EQ(noms, (std::vector<String>{u"AvecEspaceMobile", u"Espace", u"Onglets", u"Traductions", u"General",
                                       u"LienSiteQuorvel", u"Version"}));
  EXPECT_EQ(r.Enfant(u"Espace").AttributOu(u"G", u""), u"1");
  EXPECT_EQ(Genres(r.Enfant(u"Espace").Enfant(u"Onglet"), u"Onglet"), (std::vector<String>{u"16"}))
      << "only published tabs are written";
  const TNoeudXml g = r.Enfant(u"General");
  EXPECT_EQ(g.Enfant(u"UrlInstallClient").Texte(), u"InstVelmareClient1200017.exe");
  EXPECT_NE(g.Enfant(u"UrlManuelEnseignant").Texte().find(u"telechargement.php?doc=brisquet&version=12.0.0.17"),
            String::npos);
  EXPECT_EQ(g.Enfant(u"AvecChoixConnexion").Texte(), u"true");
  EXPECT_EQ(g.Enfant(u"JoursFeries").Texte().size(), 364u);
  EXPECT_EQ(g.Enfants(u"TailleMaxAppreciation").size(), 7u);
  EXPECT_EQ(g.Enfant(u"BaremeNotation").AttributOu(u"T", u""), u"10") << "a grade";
  std::vector<String> ordre;
  for (const auto& n : g.Enfants()) ordre.push_back(n.Nom());
  const std::vector<String> attendu = {
      u"UrlInstallClient", u"UrlManuelEnseignant", u"AvecChoixConnexion", u"NomEtablissement", u"PremierLundi",
      u"PremiereDate", u"DerniereDate", u"PlacesParJour", u"PlacesParHeure", u"PlaceDemiJournee",
      u"AvecHeuresPleinesApresMidi", u"JoursOuvres", u"DemiJourneesOuvrees", u"DemiJourneesOuvrees", u"JoursFeries",
      u"BaremeNotation"};
  // Then the seven lengths, "PremiereHeure" (left out here: the fixture's grid has no hour labels) and the hours.
  ASSERT_EQ(ordre.size(), attendu.size() + 7 + 1);
  EXPECT_EQ(std::vector<String>(ordre.begin(), ordre.begin() + static_cast<long>(attendu.size())), attendu);
  EXPECT_EQ(ordre.back(), u"ListeHeures");
  EXPECT_EQ(g.Enfants(u"DemiJourneesOuvrees").size(), 2u);
  EXPECT_EQ(g.Enfant(u"JoursOuvres").Texte().size(), 7u);
  const Cardinal parJour = Base->ParametresGrille()->PlacesParJour();
  ASSERT_GT(parJour, 0u);
  EXPECT_EQ(g.Enfant(u"PlacesParJour").Texte(), platform::U16(std::to_string(parJour)));
  const auto heures = g.Enfant(u"ListeHeures").Enfants(u"Heure");
  ASSERT_EQ(heures.size(), parJour + 1) << "one boundary more than places: the last one ends the day";
  EXPECT_EQ(heures.back().AttributOu(u"G", u""), platform::U16(std::to_string(parJour)));
}

TEST_F(DonneesPage, ConnectionChoiceAndClientDownloadBelongToTheirSpaces) {
  for (const E e : {E::Espace_Parent, E::Espace_Etablissement, E::Espace_Eleve}) {
    const TNoeudXml g = Repondre(e).Enfant(u"General");
    EXPECT_EQ(g.Enfant(u"AvecChoixConnexion").Texte(), u"false");
    EXPECT_EQ(static_cast<bool>(g.Enfant(u"UrlInstallClient")), e == E::Espace_Etablissement);
    EXPECT_FALSE(g.Enfant(u"UrlManuelEnseignant"));
  }
}

// The settings every session reads are process state: one reset of the
// process context gives them all back empty.
TEST(ReglagesDesSessions, TheHostsAndTheGadgetCoderAreEmptyAgainAfterAResetOfTheProcessContext) {
  TReglageManuelEnseignant::Hote() = u"https://manuel.test";
  web::pages::TReglageTelechargementClient::Hote() = u"https://client.test";
  TCodeRessourcePourUrl::Installer([](Cardinal) { return String(u"code"); });
  ASSERT_EQ(TCodeRessourcePourUrl::Coder(5), u"code");
  platform::ReinitialiserContexteProcessus();
  EXPECT_EQ(TReglageManuelEnseignant::Hote(), u"");
  EXPECT_EQ(web::pages::TReglageTelechargementClient::Hote(), u"");
  EXPECT_EQ(TCodeRessourcePourUrl::Coder(5), u"");
}

// ---- the pages of one student

using model::shared::TypeGenreInfoMedicale;
using business::people::essai::Ligne;

class PagesEleve : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
  }
  void TearDown() override {
    TCodeRessourcePourUrl::Reinitialiser();
    TFixtureBase::TearDown();
  }
  web::pages::TContexteAppel Contexte(E AEspace = E::Espace_Parent) { return ContexteEssai(*Base, AEspace); }
  Cardinal Info(TypeGenreInfoMedicale AGenre, const String& ALibelle) {
    return Ligne(Base->XiInfoMedicale(), [&](model::shared::TypeInfoMedicale& i) {
      i.TypeInfo = AGenre;
      i.Libelle = ALibelle;
    });
  }
  Cardinal Dossier(const String& ACommentaireParent, std::initializer_list<Cardinal> AInfos) {
    const Cardinal d = Ligne(Base->XiDossierMedical(), [&](model::shared::TypeDossierMedical& r) {
      r.NomMedecin = u"Dr Martin";
      r.TelephoneMedecin = u"0102030405";
      r.Commentaire = u"note de l'infirmerie";
      r.CommentaireParent = ACommentaireParent;
    });
    for (const Cardinal i : AInfos)
      Ligne(Base->XiRelationDossierInfoMedical(), [&](model::shared::TypeRelationDossierInfoMedical& l) {
        l.NumeroDossierMedical = d;
        l.NumeroInfoMedicale = i;
      });
    return d;
  }
  Cardinal EleveAvec(const std::function<void(model::assessment::TypeEleve&)>& ARemplir) {
    return Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = u"Durand" + platform::U16(std::to_string(++FEleves));
      e.Prenom = u"Jean Paul";
      ARemplir(e);
    });
  }
  // The request naming that student (0: no "Eleve" at all).
  TNoeudXml Requete(Cardinal AEleve) {
    const TNoeudXml r = FRequete.CreerRacine(u"P");
    if (AEleve) web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", AEleve);
    return r;
  }
  TNoeudXml Reponse() { return FReponse.CreerRacine(u"R"); }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  // (label, "Actif") of each item of a block.
  static std::vector<std::pair<String, String>> Items(TNoeudXml ABloc, core::StringView AElement) {
    std::vector<std::pair<String, String>> r;
    for (const auto& n : ABloc.Enfants(AElement)) r.emplace_back(n.AttributOu(u"L", u""), n.Enfant(u"Actif").Texte());
    return r;
  }
  platform::DocumentXml FRequete, FReponse;
  int FEleves = 0;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(PagesEleve, TheAccountGivesTheClearLoginAndThePasswordUnlessHidden) {
  for (const bool masque : {false, true}) {
    const Cardinal e = EleveAvec([&](model::assessment::TypeEleve& r) {
      r.Login = core::ChaineVersLoginCrypte(u"JDURAND");
      r.MotDePasse = core::ChaineVersMotDePasseCrypteExact(u"Kx7mPq");
      r.MasquerMDP = masque;
    });
    FReponse = platform::DocumentXml();
    FRequete = platform::DocumentXml();
    const TNoeudXml r = Reponse();
    THttpDonneesPage::PageCompteEleve(r, Requete(e), Contexte());
    EXPECT_EQ(r.Enfant(u"Identifiant").Texte(), u"JDURAND");
    if (masque) {
      EXPECT_EQ(Noms(r), std::vector<String>{u"Identifiant"});
    } else {
      EXPECT_EQ(Noms(r), (std::vector<String>{u"Identifiant", u"MotDePasse"}));
      EXPECT_EQ(r.Enfant(u"MotDePasse").Texte(), u"Kx7mPq");
    }
  }
}

TEST_F(PagesEleve, AMissingStudentGetsEmptyAccountAndMedicalAnswers) {
  Info(TypeGenreInfoMedicale::IFM_Allergie, u"Pollen");
  const Cardinal e = EleveAvec([](auto&) {});
  for (const Cardinal demande : {Cardinal(0), e + 5}) {
    FReponse = platform::DocumentXml();
    FRequete = platform::DocumentXml();
    const TNoeudXml r = Reponse();
    const TNoeudXml q = Requete(demande);
    if (demande) q.Enfant(u"Eleve").FixerAttribut(u"N", u"987654");  // an Ident no row has
    THttpDonneesPage::PageCompteEleve(r, q, Contexte());
    THttpDonneesPage::PageInfoMedicales(r, q, Contexte());
    EXPECT_TRUE(Noms(r).empty()) << demande;
  }
}

TEST_F(PagesEleve, TheDebugCaptureMasksTheClearLoginAndPassword) {
  const Cardinal e = EleveAvec([](model::assessment::TypeEleve& r) {
    r.Login = core::ChaineVersLoginCrypte(u"JDURAND");
    r.MotDePasse = core::ChaineVersMotDePasseCrypteExact(u"Kx7mPq");
  });
  const TNoeudXml r = Reponse();
  THttpDonneesPage::PageCompteEleve(r, Requete(e), Contexte());
  const std::string masque = web::protocol::MasquerSecretsXml(platform::U16(r.EnTexteUtf8()));
  ASSERT_FALSE(masque.empty());
  EXPECT_EQ(masque.find("JDURAND"), std::string::npos) << masque;
  EXPECT_EQ(masque.find("Kx7mPq"), std::string::npos) << masque;
  EXPECT_NE(masque.find(">***</Identifiant>"), std::string::npos) << masque;
  EXPECT_NE(masque.find(">***</MotDePasse>"), std::string::npos) << masque;
}

TEST_F(PagesEleve, WithoutMedicalFileEveryItemIsListedInactive) {
  const Cardinal pollen = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Pollen");
  Info(TypeGenreInfoMedicale::IFM_Allergie, u"Arachide");
  Info(TypeGenreInfoMedicale::IFM_Vaccination, u"BCG");
  Info(TypeGenreInfoMedicale::IFM_Restriction, u"Sans porc");
  const Cardinal autre = Dossier(u"", {pollen});  // another student's file
  ASSERT_NE(autre, 0u);
  const Cardinal demi = Ligne(Base->XiRegimeEleve(), [](model::shared::TypeRegimeEleve& g) {
    g.LibelleLong = u"Demi-pensionnaire";
    g.GenreRegime = model::shared::TypeRepasEleve{model::params::TypeGenreRepasEleve::RepasMidi};
  });
  struct Cas {
    Cardinal Regime;
    const char16_t* Cantine;
  };
  for (const Cas c : {Cas{0, u"false"}, Cas{demi, u"true"}}) {
    const Cardinal e = EleveAvec([&](model::assessment::TypeEleve& r) {
      r.InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime = c.Regime;
    });
    FReponse = platform::DocumentXml();
    FRequete = platform::DocumentXml();
    const TNoeudXml r = Reponse();
    THttpDonneesPage::PageInfoMedicales(r, Requete(e), Contexte());
    EXPECT_EQ(Noms(r), (std::vector<String>{u"NomMedecin", u"TelephoneMedecin", u"Commentaire", u"MangeALaCantine",
                                            u"Allergies", u"Restrictions"}));
    for (const char16_t* t : {u"NomMedecin", u"TelephoneMedecin", u"Commentaire"}) EXPECT_EQ(r.Enfant(t).Texte(), u"");
    EXPECT_EQ(r.Enfant(u"MangeALaCantine").Texte(), c.Cantine);
    EXPECT_EQ(Items(r.Enfant(u"Allergies"), u"Allergie"),
              (std::vector<std::pair<String, String>>{{u"Arachide", u"false"}, {u"Pollen", u"false"}}));
    EXPECT_EQ(Items(r.Enfant(u"Restrictions"), u"Restriction"),
              (std::vector<std::pair<String, String>>{{u"Sans porc", u"false"}}));
  }
}

TEST_F(PagesEleve, WithAFileItsItemsAreActiveAndTheCommentIsTheParentsOne) {
  const Cardinal pollen = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Pollen");
  Info(TypeGenreInfoMedicale::IFM_Allergie, u"Arachide");
  const Cardinal porc = Info(TypeGenreInfoMedicale::IFM_Restriction, u"Sans porc");
  Info(TypeGenreInfoMedicale::IFM_Restriction, u"Végétarien");
  const Cardinal d = Dossier(u"Asthme léger\r\nInhalateur dans le cartable", {pollen, porc});
  const Cardinal e = EleveAvec([&](model::assessment::TypeEleve& r) { r.NumeroDossierMedical = d; });
  const TNoeudXml r = Reponse();
  THttpDonneesPage::PageInfoMedicales(r, Requete(e), Contexte());
  EXPECT_EQ(r.Enfant(u"NomMedecin").Texte(), u"Dr Martin");
  EXPECT_EQ(r.Enfant(u"TelephoneMedecin").Texte(), u"0102030405");
  EXPECT_EQ(r.Enfant(u"Commentaire").Texte(), u"Asthme léger\r\nInhalateur dans le cartable");
  EXPECT_EQ(Items(r.Enfant(u"Allergies"), u"Allergie"),
            (std::vector<std::pair<String, String>>{{u"Arachide", u"false"}, {u"Pollen", u"true"}}));
  EXPECT_EQ(Items(r.Enfant(u"Restrictions"), u"Restriction"),
            (std::vector<std::pair<String, String>>{{u"Sans porc", u"true"}, {u"Végétarien", u"false"}}));
  const auto allergie = r.Enfant(u"Allergies").Enfant(u"Allergie");
  EXPECT_EQ(allergie.AttributOu(u"N", u""), platform::U16(std::to_string(Base->XiInfoMedicale()->NumeroEnIdent(
                                                  Base->XiInfoMedicale()->NumeroArticleDeTypeEtLibelle(
                                                      TypeGenreInfoMedicale::IFM_Allergie, u"Arachide")))));
}

TEST_F(PagesEleve, MedicalFileAccessors) {
  const Cardinal d = Dossier(u"ligne 1\r\nligne 2\r\n", {});
  EXPECT_EQ(StrCommentaireDossierMedical(*Base, d, true), u"ligne 1 ligne 2 ");
  EXPECT_EQ(StrCommentaireDossierMedical(*Base, d, false), u"ligne 1\r\nligne 2\r\n");
  EXPECT_EQ(StrNomMedecin(*Base, d), u"Dr Martin");
  EXPECT_EQ(StrTelephoneMedecin(*Base, d), u"0102030405");
  for (const Cardinal absent : {Cardinal(0), d + 1}) {
    EXPECT_EQ(StrNomMedecin(*Base, absent), u"");
    EXPECT_EQ(StrTelephoneMedecin(*Base, absent), u"");
    EXPECT_EQ(StrCommentaireDossierMedical(*Base, absent, true), u"");
  }
}

TEST_F(PagesEleve, TheGadgetPageInOrderWithTheCodeOfTheStudentsIdentInHisSpaceOnly) {
  const Cardinal e = EleveAvec([](auto&) {});
  const Cardinal ident = Base->XiEleve()->NumeroEnIdent(e);
  const auto page = [&](E AEspace) {
    FReponse = platform::DocumentXml();
    FRequete = platform::DocumentXml();
    const TNoeudXml r = Reponse();
    THttpDonneesPage::PageCompteGadgets(r, Requete(e), Contexte(AEspace));
    return r;
  };
  {
    const TNoeudXml r = page(E::Espace_Eleve);
    EXPECT_EQ(Noms(r), (std::vector<String>{u"TexteIntroductif", u"TexteDetail", u"RessourcePourUrl", u"Gadget"}));
    EXPECT_EQ(r.Enfant(u"RessourcePourUrl").Texte(), u"") << "no coder installed";
    EXPECT_EQ(r.Enfant(u"TexteIntroductif").Texte(), core::Traduire(u"VlqHttpDonnees.TexteIntroductifGagdets"));
    EXPECT_EQ(r.Enfant(u"TexteDetail").Texte(), core::Traduire(u"VlqHttpDonnees.TexteDetailGagdets"));
    const TNoeudXml g = r.Enfant(u"Gadget");
    EXPECT_EQ(g.AttributOu(u"G", u""), u"0");
    EXPECT_EQ(g.AttributOu(u"L", u""), u"CahierDeTexte_Jean.gadget");
    EXPECT_EQ(Noms(g), std::vector<String>{u"LibelleLien"});
    EXPECT_EQ(g.Enfant(u"LibelleLien").Texte(), core::Traduire(u"VlqHttpDonnees.LibelleLienGagdetCahierDeTexte"));
  }
  TCodeRessourcePourUrl::Installer([](Cardinal AIdent) { return u"code" + platform::U16(std::to_string(AIdent)); });
  EXPECT_EQ(page(E::Espace_Eleve).Enfant(u"RessourcePourUrl").Texte(), u"code" + platform::U16(std::to_string(ident)));
  EXPECT_EQ(page(E::Espace_Parent).Enfant(u"RessourcePourUrl").Texte(), u"code0");
}

TEST(DispatchPagesEleve, SpacesAndTabsOfTheThreePages) {
  using O = model::shared::TypeGenreOngletInternet;
  struct Cas {
    const char16_t* Nom;
    E Espace;
    O Onglet;
  };
  for (const Cas c : {Cas{u"PageCompteEleve", E::Espace_Parent, O::Onglet_CompteEleve},
                      Cas{u"PageCompteGadgets", E::Espace_Eleve, O::Onglet_CompteGadget},
                      Cas{u"PageInfoMedicales", E::Espace_Parent, O::Onglet_InfoMedicale}}) {
    const auto* f = web::protocol::ChercherFonctionSession(c.Nom);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Espaces, 1u << static_cast<unsigned>(c.Espace)) << platform::U8(c.Nom);
    EXPECT_EQ(f->Onglet, static_cast<int>(c.Onglet)) << platform::U8(c.Nom);
    EXPECT_EQ(f->Traitement, web::protocol::TypeTraitementFonction::Producteur);
  }
}

}  // namespace
}  // namespace web::session::vlq_http_donnees_page_test

namespace web::session::vlq_http_donnees_page_test {
namespace {

// The account checks over a small school: a parent of one child, a teacher
// and a student, each with a stored password (and the teacher a login), and
// a student of another family.
class VerificationsCompte : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Parent = business::people::essai::Responsable(*Base, u"MARTIN", u"Anne");
    Modifier(Base->XiResponsable(), Parent, [&](auto& r) { r.NumeroAuthentifiant = Authentifiant(u"", u"Kx7mPq"); });
    Enfant = Eleve(u"MARTIN", u"Paul");
    Autre = Eleve(u"DURAND", u"Luc");
    Modifier(Base->XiEleve(), Enfant, [](auto& e) { e.MotDePasse = core::ChaineVersMotDePasseCrypteExact(u"Soleil42"); });
    Modifier(Base->XiEleve(), Autre, [](auto& e) { e.MotDePasse = core::ChaineVersMotDePasseCrypteExact(u"Lune17"); });
    business::people::essai::LienResponsable(*Base, Enfant, Parent, 1,
                                             [](model::assessment::TypeRelationEleveResponsable& r) {
                                               r.AccesEspaceParents = true;
                                             });
    Prof = Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = u"LEGRAND";
      p.NumeroAuthentifiant = Authentifiant(u"PLEGRAND", u"Craie99");
    });
  }
  Cardinal Authentifiant(const String& ALogin, const String& AMotDePasse) {
    return Ligne(Base->XiAuthentifiant(), [&](model::shared::TypeAuthentifiant& a) {
      a.Login = core::ChaineVersLoginCrypte(ALogin);
      a.MotDePasse = core::ChaineVersMotDePasseCrypteExact(AMotDePasse);
    });
  }
  template <class T, class F>
  static void Modifier(T* ATable, Cardinal ANumero, F AChanger) {
    auto r = ATable->Get(ANumero);
    AChanger(r);
    ATable->ModifierArticle(ANumero, r);
  }
  // The answer's children to one check by that user of that space; AEleve 0
  // names no student, a null text sends none.
  using TVerification = void (*)(TNoeudXml, TNoeudXml, const web::pages::TContexteAppel&);
  std::vector<String> Verifier(TVerification AVerification, E AEspace, Cardinal AUtilisateur, const char16_t* ATexte,
                               core::StringView ANom = u"MotDePasse", Cardinal AEleve = 0) {
    platform::DocumentXml requete, reponse;
    const TNoeudXml q = requete.CreerRacine(u"P");
    const TNoeudXml r = reponse.CreerRacine(u"R");
    if (ATexte) TXmlDonneesProduit::CreerString(q, ANom, ATexte);
    if (AEleve) web::pages::TXmlDonneesEleve::CreerNoeud(q, u"Eleve", AEleve);
    AVerification(r, q, ContexteEssai(*Base, AEspace, AUtilisateur));
    std::vector<String> noms;
    for (const auto& n : r.Enfants()) {
      noms.push_back(n.Nom());
      EXPECT_TRUE(n.Enfants().empty() && n.Texte().empty()) << "the error says nothing more";
    }
    Reponses += reponse.Racine().EnTexteUtf8();
    return noms;
  }
  std::string Reponses;
  Cardinal Parent = 0, Enfant = 0, Autre = 0, Prof = 0, Inconnu = 999;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

const std::vector<String> kErreur = {u"Erreur"};
const std::vector<String> kRien = {};

TEST_F(VerificationsCompte, TheOwnPasswordIsCheckedCaseIgnoredAndOnlyAMismatchAnswers) {
  struct Cas {
    E Espace;
    Cardinal* Utilisateur;
    const char16_t* Texte;
    std::vector<String> Attendu;
  };
  const Cas cas[] = {
      {E::Espace_Parent, &Parent, u"Kx7mPq", kRien},       {E::Espace_Parent, &Parent, u"KX7MPQ", kRien},
      {E::Espace_Parent, &Parent, u"kx7mpq", kRien},       {E::Espace_Parent, &Parent, u"Kx7mP", kErreur},
      {E::Espace_Parent, &Parent, u"", kErreur},           {E::Espace_Parent, &Parent, nullptr, kRien},
      {E::Espace_Professeur, &Prof, u"craie99", kRien},    {E::Espace_Professeur, &Prof, u"Kx7mPq", kErreur},
      {E::Mobile_Parent, &Parent, u"Kx7mPq", kRien},       {E::Mobile_Parent, &Parent, u"faux", kErreur},
      {E::Espace_Eleve, &Enfant, u"SOLEIL42", kRien},      {E::Espace_Eleve, &Enfant, u"Lune17", kErreur},
      // An unknown student has the empty password; another space none.
      {E::Espace_Eleve, &Inconnu, u"x", kErreur},          {E::Espace_Commun, &Parent, u"faux", kRien},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Verifier(&THttpDonneesPage::VerifierMotDePasse, c.Espace, *c.Utilisateur, c.Texte), c.Attendu)
        << static_cast<int>(c.Espace) << " " << (c.Texte ? platform::U8(c.Texte) : "(none)");
  // No session user: nothing to check.
  EXPECT_EQ(Verifier(&THttpDonneesPage::VerifierMotDePasse, E::Espace_Parent, 0, u"faux"), kRien);
  EXPECT_EQ(Reponses.find("Kx7mPq"), std::string::npos) << "no answer holds the password";
}

TEST_F(VerificationsCompte, TheLoginIsCheckedInTheTeachersSpaceOnly) {
  EXPECT_EQ(Verifier(&THttpDonneesPage::VerifierIdentifiant, E::Espace_Professeur, Prof, u"plegrand", u"Identifiant"),
            kRien);
  EXPECT_EQ(Verifier(&THttpDonneesPage::VerifierIdentifiant, E::Espace_Professeur, Prof, u"PLEGRAN", u"Identifiant"),
            kErreur);
  EXPECT_EQ(Verifier(&THttpDonneesPage::VerifierIdentifiant, E::Espace_Professeur, Prof, nullptr, u"Identifiant"),
            kRien);
  EXPECT_EQ(Verifier(&THttpDonneesPage::VerifierIdentifiant, E::Espace_Parent, Parent, u"faux", u"Identifiant"), kRien);
}

TEST_F(VerificationsCompte, AStudentsPasswordAnswersOnlyHisOwnGuardian) {
  const auto eleve = [&](E AEspace, Cardinal AUtilisateur, const char16_t* ATexte, Cardinal AEleve) {
    return Verifier(&THttpDonneesPage::VerifierMotDePasseEleve, AEspace, AUtilisateur, ATexte, u"MotDePasse", AEleve);
  };
  EXPECT_EQ(eleve(E::Espace_Parent, Parent, u"soleil42", Enfant), kRien);
  EXPECT_EQ(eleve(E::Espace_Parent, Parent, u"Soleil4", Enfant), kErreur);
  EXPECT_EQ(eleve(E::Espace_Parent, Parent, nullptr, Enfant), kRien);
  // Another family's student, no student, or another space: nothing to learn.
  EXPECT_EQ(eleve(E::Espace_Parent, Parent, u"faux", Autre), kRien);
  EXPECT_EQ(eleve(E::Espace_Parent, Parent, u"faux", 0), kRien);
  EXPECT_EQ(eleve(E::Espace_Professeur, Prof, u"faux", Enfant), kRien);
  EXPECT_EQ(eleve(E::Espace_Eleve, Enfant, u"faux", Enfant), kRien);
}

// Through the dispatch, as the browser asks: each check reads the session's
// own user and space from the call's context.
TEST_F(VerificationsCompte, ThroughTheDispatchEachCheckIsThatOfTheSessionsUser) {
  InscrireProducteursDonneesPage();
  web::pages::essai::TSessionBase sessions(*Base);
  sessions.Donnees.Enfants = {{Parent, Enfant}};
  const auto parent = sessions.Ouvrir(E::Espace_Parent, Parent);
  const auto prof = sessions.Ouvrir(E::Espace_Professeur, Prof);
  const auto parametre = [](const char16_t* AFonction, core::StringView ANom, const char16_t* ATexte,
                            Cardinal AEleve = 0) {
    platform::DocumentXml d;
    const TNoeudXml q = d.CreerRacine(AFonction);
    TXmlDonneesProduit::CreerString(q, ANom, ATexte);
    if (AEleve) web::pages::TXmlDonneesEleve::CreerNoeud(q, u"Eleve", AEleve);
    return platform::U16(q.EnTexteUtf8());
  };
  const std::vector<String> erreur = {u"Erreur", u"Chrono"}, rien = {u"Chrono"};
  const struct {
    web::protocol::Objet_SessionutilisateurXML* Session;
    const char16_t* Fonction;
    String Parametre;
    std::vector<String> Attendu;
  } cas[] = {
      {parent.get(), u"VerifierMotDePasse", parametre(u"P", u"MotDePasse", u"kx7mpq"), rien},
      {parent.get(), u"VerifierMotDePasse", parametre(u"P", u"MotDePasse", u"Craie99"), erreur},
      {prof.get(), u"VerifierMotDePasse", parametre(u"P", u"MotDePasse", u"Craie99"), rien},
      {prof.get(), u"VerifierIdentifiant", parametre(u"P", u"Identifiant", u"plegrand"), rien},
      {prof.get(), u"VerifierIdentifiant", parametre(u"P", u"Identifiant", u"amartin"), erreur},
      {parent.get(), u"VerifierMotDePasseEleve", parametre(u"P", u"MotDePasse", u"Soleil42", Enfant), rien},
      {parent.get(), u"VerifierMotDePasseEleve", parametre(u"P", u"MotDePasse", u"Lune17", Enfant), erreur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(web::pages::essai::TSessionBase::Appeler(*c.Session, c.Fonction, c.Parametre), c.Attendu)
        << platform::U8(c.Fonction) << " " << platform::U8(c.Parametre);
  web::protocol::ReinitialiserProducteursSession();
}

TEST(DispatchVerificationsCompte, TheChecksSitOnTheAccountTabAndTheirTextsAreMaskedInCaptures) {
  platform::DocumentXml requete;
  const TNoeudXml q = requete.CreerRacine(u"VerifierMotDePasse");
  TXmlDonneesProduit::CreerString(q, u"MotDePasse", u"Kx7mPq");
  TXmlDonneesProduit::CreerString(q, u"Identifiant", u"PLEGRAND");
  const std::string masque = web::protocol::MasquerSecretsXml(platform::U16(q.EnTexteUtf8()));
  EXPECT_EQ(masque.find("Kx7mPq"), std::string::npos) << masque;
  EXPECT_EQ(masque.find("PLEGRAND"), std::string::npos) << masque;
  for (const char16_t* nom : {u"VerifierMotDePasse", u"VerifierIdentifiant", u"VerifierMotDePasseEleve"}) {
    const auto* f = web::protocol::ChercherFonctionSession(nom);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Onglet, static_cast<int>(model::shared::TypeGenreOngletInternet::Onglet_Compte));
  }
}

}  // namespace
}  // namespace web::session::vlq_http_donnees_page_test
