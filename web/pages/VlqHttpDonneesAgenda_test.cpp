#include "web/pages/VlqHttpDonneesAgenda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "business/people/VlqInternetEssai_test.h"
#include "business/people/VlqInternetEvenement.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "platform/Texte.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/HttpChaine.h"

namespace web::pages::vlq_http_donnees_agenda_test {
namespace {

namespace es = business::people::essai;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using core::TDateTime;
using es::kDerniere;
using es::kPremiere;
using E = webserver::TypeGenreEspace;
using G = model::shared::TypeGenreInternetPublic;
using X = web::protocol::TXmlDonneesProduit;

class TFichiersEssai : public IGestionnaireFichiersPublies {
 public:
  String GetUrlFichierExterne(Cardinal ANumero) override {
    return ANumero ? u"DocJointEtablissement/" + platform::U16(std::to_string(ANumero)) + u"/doc.pdf" : String();
  }
};

constexpr char16_t kCle[] = u"0123456789ABCDEF0123456789ABCDEF";
constexpr Cardinal kSession = 5;

class Agenda : public es::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Publication.Fichiers = &Fichiers;
    Publication.CheminSecurise = [](core::StringView AChemin, Cardinal ASession) {
      return web::protocol::ComposerCheminSecurise(AChemin, ASession, kCle);
    };
    Classe3A = Classe(u"3A");
    Groupe = es::Groupe(*Base, u"Latin");
    Enfant = Eleve(u"Petit", u"Jean");
    Appartenance(Classe3A, Enfant, kPremiere, kDerniere);
    es::AppartenanceGroupe(*Base, Groupe, Enfant, kPremiere, kDerniere);
    Parent = es::Responsable(*Base, u"Petit", u"Anne");
    Professeur = es::Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Prof"; });
    Lundi1 = Base->ParametresAnnee()->DateDebutPremiereSemaine();
  }
  // The first day of week n.
  TDateTime Lundi(int ASemaine) const { return Lundi1 + 7.0 * (ASemaine - 1); }
  // A published event for parents and students, whole days, addressed to the class.
  Cardinal Evenement(const String& ATitre, TDateTime ADebut, TDateTime AFin,
                     const std::function<void(model::shared::TypeInternetEvenement&)>& AAutre = {}) {
    const Cardinal n = es::Evenement(*Base, ATitre, [&](model::shared::TypeInternetEvenement& e) {
      e.DateDeDebut = ADebut;
      e.DateDeFin = AFin;
      e.SansHoraire = true;
      e.Publie = true;
      e.ListePublics = {G::InternetPublic_Parent, G::InternetPublic_Eleve};
      if (AAutre) AAutre(e);
    });
    es::PublicEvenement(*Base, n, G::InternetPublic_Classe, Classe3A);
    return n;
  }
  Cardinal Document(Cardinal AEvenement, const String& ALibelle, model::shared::TypeNatureLienExterne ANature) {
    const Cardinal fichier = es::Ligne(Base->XiFichierExterne(), [](model::shared::TypeFichierExterne&) {});
    const Cardinal d = es::Ligne(Base->XiDocJointEtablissement(), [&](sl::TypeDocJointEtablissement& r) {
      r.LienExterne.NatureDocument = ANature;
      r.LienExterne.LibellePublie = ALibelle;
      r.LienExterne.NumeroFichierExterne = fichier;
    });
    es::Ligne(Base->XiInternetRelationEvenementDocJointEtablissement(),
              [&](sl::TypeInternetRelationEvenementDocJointEtablissement& r) {
                r.NumeroDocJointEtablissement = d;
                r.NumeroInternetEvenement = AEvenement;
              });
    return fichier;
  }
  TNoeudXml Page(E AEspace, int ASemaine) {
    const TNoeudXml r = DocRequete.CreerRacine(u"PageAgenda");
    X::CreerCardinal(r, u"NumeroSemaine", static_cast<Cardinal>(ASemaine));
    switch (AEspace) {
      case E::Espace_Parent:
      case E::Mobile_Parent:
        TXmlDonneesResponsable::CreerNoeud(r, u"Utilisateur", Parent);
        TXmlDonneesEleve::CreerNoeud(r, u"Membre", Enfant);
        break;
      case E::Espace_Eleve:
      case E::Mobile_Eleve:
        TXmlDonneesEleve::CreerNoeud(r, u"Utilisateur", Enfant);
        TXmlDonneesEleve::CreerNoeud(r, u"Membre", Enfant);
        break;
      case E::Espace_Professeur: TXmlDonneesProfesseur::CreerNoeud(r, u"Utilisateur", Professeur); break;
      default: break;
    }
    const TNoeudXml racine = DocReponse.CreerRacine(u"R");
    TContexteAppel contexte = essai::ContexteEssai(*Base, AEspace);
    contexte.NumeroSession = kSession;
    THttpDonneesAgenda::Page(racine, r, contexte, Publication);
    return racine;
  }
  std::vector<String> Titres(E AEspace, int ASemaine) {
    std::vector<String> t;
    for (const auto& e : Page(AEspace, ASemaine).Enfant(u"ListeEvenements").Enfants(u"Evenement"))
      t.push_back(e.AttributOu(u"L", u""));
    return t;
  }
  static core::TypeDomaine Domaine(TNoeudXml APage) {
    core::TypeDomaine d;
    EXPECT_FALSE(X::GetDomaine(d, APage, u"DomaineDePresence"));
    return d;
  }
  static TDateTime Date(TNoeudXml AEvenement, core::StringView ANom) {
    TDateTime d = 0;
    EXPECT_FALSE(X::GetDateTime(d, AEvenement, ANom, true)) << platform::U8(String(ANom));
    return d;
  }
  static bool Booleen(TNoeudXml AEvenement, core::StringView ANom) {
    bool b = false;
    EXPECT_FALSE(X::GetBoolean(b, AEvenement, ANom));
    return b;
  }

  std::optional<essai::TBaseServieEssai> Servie;
  TFichiersEssai Fichiers;
  TypeContexteActualites Publication;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Classe3A = 0, Groupe = 0, Enfant = 0, Parent = 0, Professeur = 0;
  TDateTime Lundi1 = 0;
};

using Liste = std::vector<String>;

TEST_F(Agenda, AnEventFromTheWeekBeforeIsClippedToTheWeeksFirstDayAndOneRunningPastItToItsLastDay) {
  // Thursday of week 4, 10:00, to Tuesday of week 5, 16:30.
  const Cardinal avant = Evenement(u"Voyage", Lundi(4) + 3, Lundi(5) + 1, [](model::shared::TypeInternetEvenement& e) {
    e.SansHoraire = false;
    e.HeureDeDebut = 10.0 / 24;
    e.HeureDeFin = 16.5 / 24;
    e.Couleur = 0xFFFFFF;
    e.Commentaire = decltype(e.Commentaire)(String(u"Prévoir un pique-nique"));
  });
  // Friday of week 5 to Wednesday of week 6, whole days.
  Evenement(u"Stage", Lundi(5) + 4, Lundi(6) + 2);
  const TNoeudXml page = Page(E::Espace_Parent, 5);
  const auto evenements = page.Enfant(u"ListeEvenements").Enfants(u"Evenement");
  ASSERT_EQ(evenements.size(), 2u);
  const TNoeudXml voyage = evenements[0];
  EXPECT_EQ(voyage.AttributOu(u"L", u""), u"Voyage");
  EXPECT_EQ(voyage.AttributOu(u"N", u""), platform::U16(std::to_string(Base->XiInternetEvenement()->Get(avant).Ident)));
  EXPECT_DOUBLE_EQ(Date(voyage, u"DateDebut"), Lundi(5));
  EXPECT_NEAR(Date(voyage, u"DateFin"), Lundi(5) + 1 + 16.5 / 24, 1e-6);
  EXPECT_TRUE(Booleen(voyage, u"DepasseDebSemaine"));
  EXPECT_FALSE(Booleen(voyage, u"DepasseFinSemaine"));
  String texte;
  EXPECT_FALSE(X::GetString(texte, voyage, u"Commentaire"));
  EXPECT_EQ(texte, u"Prévoir un pique-nique");
  EXPECT_FALSE(X::GetString(texte, voyage, u"Periode"));
  EXPECT_EQ(texte, business::people::StrPeriodeEvenement(Base->XiInternetEvenement()->Get(avant)));
  EXPECT_FALSE(texte.empty());
  // A white cell gets black text.
  String couleur;
  EXPECT_FALSE(X::GetValeur(couleur, webserver::TypeHttpVariable::TypeHttpColor, voyage, u"CouleurTexte"));
  EXPECT_EQ(couleur, webserver::_THttpChaine::TColorToString(0));
  const TNoeudXml stage = evenements[1];
  EXPECT_DOUBLE_EQ(Date(stage, u"DateDebut"), Lundi(5) + 4);
  EXPECT_DOUBLE_EQ(Date(stage, u"DateFin"), Lundi(5) + 6);
  EXPECT_FALSE(Booleen(stage, u"DepasseDebSemaine"));
  EXPECT_TRUE(Booleen(stage, u"DepasseFinSemaine"));
}

TEST_F(Agenda, ThePresenceDomainHoldsTheWeeksOfEveryPublishedEventAndNeverAnUnpublishedOne) {
  Evenement(u"Voyage", Lundi(4) + 3, Lundi(5) + 1);
  Evenement(u"Plus tard", Lundi(9), Lundi(9));
  Evenement(u"Brouillon", Lundi(12), Lundi(13), [](model::shared::TypeInternetEvenement& e) { e.Publie = false; });
  const TNoeudXml page = Page(E::Espace_Eleve, 5);
  EXPECT_EQ(Domaine(page).VersChaine(), u"[4..5,9]");
  EXPECT_EQ(Titres(E::Espace_Eleve, 5), Liste{u"Voyage"});
  EXPECT_TRUE(Titres(E::Espace_Eleve, 12).empty());
  EXPECT_EQ(Titres(E::Espace_Eleve, 9), Liste{u"Plus tard"});
}

TEST_F(Agenda, AnEventOfTheClassAndAGroupIsListedOnceAndOnlyForTheSpacesPublic) {
  const Cardinal sortie = Evenement(u"Sortie", Lundi(3), Lundi(3));
  es::PublicEvenement(*Base, sortie, G::InternetPublic_Groupe, Groupe);
  Evenement(u"Pour les élèves", Lundi(3) + 1, Lundi(3) + 1,
            [](model::shared::TypeInternetEvenement& e) { e.ListePublics = {G::InternetPublic_Eleve}; });
  const Cardinal latin = es::Evenement(*Base, u"Latin", [&](model::shared::TypeInternetEvenement& e) {
    e.DateDeDebut = e.DateDeFin = Lundi(3) + 2;
    e.SansHoraire = e.Publie = true;
    e.ListePublics = {G::InternetPublic_Parent};
  });
  es::PublicEvenement(*Base, latin, G::InternetPublic_Groupe, Groupe);
  EXPECT_EQ(Titres(E::Espace_Parent, 3), (Liste{u"Sortie", u"Latin"}));
  EXPECT_EQ(Titres(E::Espace_Eleve, 3), (Liste{u"Sortie", u"Pour les élèves"}));
  // The teacher sees only what is addressed to him.
  EXPECT_TRUE(Titres(E::Espace_Professeur, 3).empty());
  es::PublicEvenement(*Base, latin, G::InternetPublic_Professeur, Professeur);
  EXPECT_EQ(Titres(E::Espace_Professeur, 3), Liste{u"Latin"});
}

TEST_F(Agenda, AnInspectorAStaffMemberAndACompanyTutorGetWhatIsMeantForThem) {
  const Cardinal inspecteur = es::Ligne(Base->XiInspecteurPedagogique(),
                                        [](model::shared::TypeInspecteurPedagogique& i) { i.Nom = u"Inspecteur"; });
  const Cardinal personnel =
      es::Ligne(Base->XiPersonnel(), [](model::shared::TypePersonnel& p) { p.Nom = u"Secrétaire"; });
  const Cardinal inspection = Evenement(u"Inspection", Lundi(6), Lundi(6));
  es::PublicEvenement(*Base, inspection, G::InternetPublic_Inspecteur, inspecteur);
  const Cardinal reunion = Evenement(u"Réunion de service", Lundi(6) + 1, Lundi(6) + 1);
  es::PublicEvenement(*Base, reunion, G::InternetPublic_Personnel, personnel);
  Evenement(u"Visite de stage", Lundi(6) + 2, Lundi(6) + 2,
            [](model::shared::TypeInternetEvenement& e) { e.ListePublics = {G::InternetPublic_MaitreDeStage}; });
  const auto page = [&](E AEspace, const std::function<void(TNoeudXml)>& ALecteur) {
    const TNoeudXml r = DocRequete.CreerRacine(u"PageAgenda");
    X::CreerCardinal(r, u"NumeroSemaine", 6);
    ALecteur(r);
    const TNoeudXml racine = DocReponse.CreerRacine(u"R");
    THttpDonneesAgenda::Page(racine, r, essai::ContexteEssai(*Base, AEspace), Publication);
    std::vector<String> titres;
    for (const auto& e : racine.Enfant(u"ListeEvenements").Enfants(u"Evenement"))
      titres.push_back(e.AttributOu(u"L", u""));
    return titres;
  };
  EXPECT_EQ(page(E::Espace_Academie,
                 [&](TNoeudXml r) { TXmlDonneesInspecteurPedagogique::CreerNoeud(r, u"Utilisateur", inspecteur); }),
            Liste{u"Inspection"});
  EXPECT_EQ(page(E::Espace_Etablissement,
                 [&](TNoeudXml r) { TXmlDonneesPersonnel::CreerNoeud(r, u"Utilisateur", personnel); }),
            Liste{u"Réunion de service"});
  // The tutor's space reads the member student's classes, for the tutors' public.
  EXPECT_EQ(page(E::Espace_Entreprise, [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Enfant); }),
            Liste{u"Visite de stage"});
}

TEST_F(Agenda, AMobileSpaceListsNothingAndWritesAnEmptyDomain) {
  Evenement(u"Sortie", Lundi(3), Lundi(3));
  for (const E espace : {E::Mobile_Parent, E::Mobile_Eleve}) {
    const TNoeudXml page = Page(espace, 3);
    const TNoeudXml liste = page.Enfant(u"ListeEvenements");
    ASSERT_FALSE(liste.EstNul());
    EXPECT_TRUE(liste.Enfants().empty());
    ASSERT_FALSE(X::GetVariable(page, u"DomaineDePresence").EstNul());
    EXPECT_TRUE(Domaine(page).EstVide());
  }
}

TEST_F(Agenda, EachAttachedFileHasASecuredUrlOfTheSessionAndAnAddressIsNotListed) {
  using N = model::shared::TypeNatureLienExterne;
  const Cardinal n = Evenement(u"Réunion", Lundi(2), Lundi(2));
  const Cardinal programme = Document(n, u"Programme", N::DJ_Fichier);
  Document(n, u"Site", N::DJ_URL);
  const auto pieces = Page(E::Espace_Parent, 2).Enfant(u"ListeEvenements").Enfant(u"Evenement").Enfants(u"PieceJointe");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].AttributOu(u"L", u""), u"Programme");
  EXPECT_EQ(pieces[0].AttributOu(u"G", u""), u"1");
  String url;
  EXPECT_FALSE(X::GetString(url, pieces[0], u"Url"));
  EXPECT_EQ(url.rfind(web::protocol::kPrefixeCheminSecurise, 0), 0u) << platform::U8(url);
  EXPECT_EQ(web::protocol::DecoderCheminSecurise(url, kSession, kCle),
            u"/" + Fichiers.GetUrlFichierExterne(programme) + u"?Session=" + platform::U16(std::to_string(kSession)));
  // Without a manager the address is empty, never an unsecured one.
  Publication.Fichiers = nullptr;
  const auto sans = Page(E::Espace_Parent, 2).Enfant(u"ListeEvenements").Enfant(u"Evenement").Enfants(u"PieceJointe");
  ASSERT_EQ(sans.size(), 1u);
  EXPECT_FALSE(X::GetString(url, sans[0], u"Url"));
  EXPECT_EQ(url, u"");
}

TEST(SemaineAgenda, AWeekRunsSevenDaysFromTheFirstDayOfWeekOne) {
  const TDateTime lundi = 46265;  // any day
  EXPECT_EQ(THttpDonneesAgenda::SemaineDeDate(lundi, lundi), 1);
  EXPECT_EQ(THttpDonneesAgenda::SemaineDeDate(lundi, lundi + 6.9), 1);
  EXPECT_EQ(THttpDonneesAgenda::SemaineDeDate(lundi, lundi + 7), 2);
  EXPECT_EQ(THttpDonneesAgenda::SemaineDeDate(lundi, lundi + 7 * 51 + 3), 52);
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_agenda_test
