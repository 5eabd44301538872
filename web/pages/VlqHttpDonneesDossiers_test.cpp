#include "web/pages/VlqHttpDonneesDossiers.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EssaiDiscipline_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/EssaiSessionBase_test.h"
#include "model/queries/Requetes_Places.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_dossiers_test {
namespace {

using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeChoixNotation;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using web::protocol::TNoeudXml;
using E = webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;

class PageDossiers : public business::people::essai::TFixtureDiscipline {
 protected:
  void SetUp() override {
    TFixtureDiscipline::SetUp();
    Servie.emplace(*Base);
    Classe_ = Classe(u"4B");
    Appartenance(Classe_, Eleve1, kPremiere, kDerniere);
    Enseignant = Professeur(u"MARTIN");
    Matiere_ = Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Histoire"; });
    Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = Matiere_;
      s.NumeroProfesseur = Enseignant;
      s.NumeroClasse = Classe_;
    });
  }
  void TearDown() override {
    TContextePeriodeNotation::Reinitialiser();
    TFixtureDiscipline::TearDown();
  }
  Cardinal Professeur(const String& ANom) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(ANom); });
  }
  Cardinal PlaceDe(core::TDateTime ADate) {
    return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(ADate));
  }
  static String Texte(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }
  String IdentDossier(Cardinal ADossier) { return Texte(Base->XiDossier()->Get(ADossier).Ident); }
  void Publier(Cardinal ADossier) {
    auto d = Base->XiDossier()->Get(ADossier);
    d.PublicationWeb = true;
    Base->XiDossier()->ModifierArticle(ADossier, d);
  }
  Cardinal ElementPublie(Cardinal ADossier, GE AGenre, Cardinal AEvenement, bool APublie) {
    const Cardinal n = Element(ADossier, AGenre, AEvenement);
    auto e = Base->XiElementDossier()->Get(n);
    e.PublicationWeb = APublie;
    Base->XiElementDossier()->ModifierArticle(n, e);
    return n;
  }
  // The request for the student, with a period of that kind when APeriode is not negative.
  TNoeudXml Requete(Cardinal AEleve, core::Integer AGenre = -1, Cardinal APeriode = 0) {
    const TNoeudXml r = DocRequete.CreerRacine(u"PageDossiers");
    TXmlDonneesEleve::CreerNoeud(r, u"Eleve", AEleve, -1, u"");
    if (AGenre >= 0) TXmlDonneesPeriodeNotation::CreerNoeud(r, u"Periode", APeriode, AGenre, u"");
    return r;
  }
  TNoeudXml Page(E AEspace, Cardinal AUtilisateur, TNoeudXml ARequete) {
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageDossiersReponse");
    THttpDonneesDossiers::Page(racine, ARequete, essai::ContexteEssai(*Base, AEspace, AUtilisateur));
    return racine;
  }
  TNoeudXml PageParent() { return Page(E::Espace_Parent, 0, Requete(Eleve1)); }
  TNoeudXml PageProfesseur(Cardinal AProfesseur) { return Page(E::Espace_Professeur, AProfesseur, Requete(Eleve1)); }

  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  static String Chaine(TNoeudXml ANoeud, core::StringView ANom) {
    String s;
    EXPECT_FALSE(X::GetString(s, ANoeud, ANom)) << platform::U8(ANom);
    return s;
  }
  static String Couleur(TNoeudXml ANoeud) { return X::GetVariable(ANoeud, u"Couleur").Texte(); }
  static std::vector<TNoeudXml> Elements(TNoeudXml APage) { return APage.Enfant(u"ListeElements").Enfants(u"Element"); }

  // The bindings and the dispatch read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Classe_ = 0, Enseignant = 0, Matiere_ = 0;
};

TEST_F(PageDossiers, AnswersTitlesFilesCountsThenTheMessageInThatOrder) {
  const TNoeudXml page = PageParent();
  EXPECT_EQ(Noms(page), (std::vector<String>{u"TitreRecapitulatif", u"TitreDossiers", u"ListeTitres", u"ListeElements",
                                             u"ListeGenres", u"Message"}));
  EXPECT_EQ(Chaine(page, u"TitreRecapitulatif"),
            core::Traduire(u"VlqHttpComposeDossiersVieScolaireTitreRecapitulatif"));
  std::vector<String> titres;
  for (const auto& t : page.Enfant(u"ListeTitres").Enfants(u"Titre")) titres.push_back(Chaine(t, u""));
  const std::vector<String> attendus = {core::Traduire(u"VlqHttpComposeDossiersVieScolaireEvenement"),
                                        core::Traduire(u"VlqHttpComposeDossiersVieScolaireDate"),
                                        core::Traduire(u"VlqHttpComposeDossiersVieScolaireResponsable"),
                                        core::Traduire(u"VlqHttpComposeDossiersVieScolaireInterlocuteur"),
                                        core::Traduire(u"VlqHttpComposeDossiersVieScolaireCommentaire")};
  EXPECT_EQ(titres, attendus);
  for (const auto& t : titres) EXPECT_FALSE(t.empty());
}

TEST_F(PageDossiers, AParentSeesOnlyPublishedFilesAndElementsATeacherSeesThemAll) {
  const Cardinal publie = Dossier(), cache = Dossier();
  Publier(publie);
  const Cardinal absence = Absence(PlaceDe(D(2026, 10, 12)));
  const Cardinal retenue = Punition([](model::schoollife::TypePunition& p) { p.Circonstance = u"Bavardages"; });
  ElementPublie(publie, GE::GE_Absence, absence, true);
  ElementPublie(publie, GE::GE_Punition, retenue, false);
  ElementPublie(cache, GE::GE_Punition, Punition(), true);

  const auto parent = Elements(PageParent());
  ASSERT_EQ(parent.size(), 2u);
  EXPECT_EQ(parent[0].AttributOu(u"G", u""), u"1");
  EXPECT_EQ(parent[0].AttributOu(u"N", u""), IdentDossier(publie));
  EXPECT_EQ(parent[0].AttributOu(u"L", u""), u"Insolence - 01/10/26");
  EXPECT_EQ(parent[1].AttributOu(u"G", u""), u"0");
  EXPECT_EQ(parent[1].AttributOu(u"N", u""), IdentDossier(publie));  // the file's, not the element's
  EXPECT_EQ(parent[1].AttributOu(u"L", u""), u"Absence");
  EXPECT_EQ(Couleur(parent[1]), u"#F5DEB3");
  EXPECT_TRUE(PageParent().Enfant(u"Message").EstNul());

  const auto prof = Elements(PageProfesseur(Enseignant));
  ASSERT_EQ(prof.size(), 5u);
  const String genres[] = {u"1", u"0", u"0", u"1", u"0"};
  const String dossiers[] = {IdentDossier(publie), IdentDossier(publie), IdentDossier(publie), IdentDossier(cache),
                             IdentDossier(cache)};
  for (size_t i = 0; i < prof.size(); ++i) {
    EXPECT_EQ(prof[i].AttributOu(u"G", u""), genres[i]) << i;
    EXPECT_EQ(prof[i].AttributOu(u"N", u""), dossiers[i]) << i;
  }
  // A punishment element shows its circumstance, in the punishments' colour.
  EXPECT_EQ(prof[2].AttributOu(u"L", u""), u"Retenue");
  EXPECT_EQ(Chaine(prof[2], u"Commentaire"), u"Bavardages");
  EXPECT_EQ(Couleur(prof[2]), u"#FF9933");
  EXPECT_EQ(Noms(prof[2]), (std::vector<String>{u"Commentaire", u"Genre", u"Couleur", u"Date", u"Responsable",
                                                u"Interlocuteur", u"EstReponseCourrier"}));
  EXPECT_EQ(Noms(prof[0]), (std::vector<String>{u"Commentaire", u"Genre", u"Couleur", u"SousTitre"}));
}

TEST_F(PageDossiers, EachKindCountsWithItsSingularUpToOneAndItsPluralAbove) {
  Absence(PlaceDe(D(2026, 10, 12)));
  Absence(PlaceDe(D(2026, 11, 16)));
  Ligne(Base->XiRetard(), [&](model::schoollife::TypeRetard& r) {
    r.NumeroEleve = Eleve1;
    r.Place = PlaceDe(D(2026, 10, 13));
  });
  for (int i = 0; i < 3; ++i) Punition();
  Sanction();
  const auto genres = PageParent().Enfant(u"ListeGenres").Enfants(u"Genre");
  struct Attendu {
    Cardinal Nombre;
    const char16_t* Cle;
    const char16_t* Couleur;
  };
  const Attendu attendus[] = {{2, u"EncAffInfosEleveDossierAbsences", u"#F5DEB3"},
                              {1, u"EncAffInfosEleveDossierRetard", u"#DADEFF"},
                              {0, u"EncAffInfosEleveDossierCourrier", u"#CCFFFF"},
                              {0, u"EncAffInfosEleveDossierDispense", u"#CCFF99"},
                              {3, u"EncAffInfosEleveDossierPuntions", u"#FF9933"},
                              {1, u"EncAffInfosEleveDossierSanction", u"#FF3333"}};
  ASSERT_EQ(genres.size(), std::size(attendus));
  for (size_t i = 0; i < genres.size(); ++i) {
    SCOPED_TRACE(i);
    Cardinal nombre = 99;
    EXPECT_FALSE(X::GetCardinal(nombre, genres[i], u"Nombre"));
    EXPECT_EQ(nombre, attendus[i].Nombre);
    EXPECT_EQ(genres[i].AttributOu(u"L", u""), Texte(attendus[i].Nombre) + u" " + core::Traduire(attendus[i].Cle));
    EXPECT_EQ(Couleur(genres[i]), attendus[i].Couleur);
  }
  EXPECT_EQ(genres[0].AttributOu(u"L", u""), u"2 absences");
  EXPECT_EQ(genres[1].AttributOu(u"L", u""), u"1 retard");
}

TEST_F(PageDossiers, WithoutAFileListedEachSpaceHasItsMessage) {
  Dossier();  // not published: the parent lists nothing
  EXPECT_EQ(Chaine(PageParent(), u"Message"), core::Traduire(u"VlqHttpComposeDossiersVieScolaireAucunDossierPublie"));
  Base->XiDossier()->DetruireArticle(Base->XiDossier()->NumerosArticles().front());
  EXPECT_EQ(Chaine(PageProfesseur(Enseignant), u"Message"),
            core::Traduire(u"VlqHttpComposeDossiersVieScolaireAucunDossier"));
  EXPECT_NE(core::Traduire(u"VlqHttpComposeDossiersVieScolaireAucunDossier"),
            core::Traduire(u"VlqHttpComposeDossiersVieScolaireAucunDossierPublie"));
}

TEST_F(PageDossiers, ATeacherSeesOnlyStudentsOfHisClassesGroupsOrOfWhomHeIsPrincipal) {
  Dossier();
  const Cardinal etranger = Professeur(u"BERNARD");
  const Cardinal principal = Professeur(u"PETIT");
  auto c = Base->XiClasse()->Get(Classe_);
  c.NumeroProfPrincipal = principal;
  Base->XiClasse()->ModifierArticle(Classe_, c);
  const Cardinal deGroupe = Professeur(u"ROUX");
  const Cardinal groupe = business::people::essai::Groupe(*Base, u"Latin");
  business::people::essai::AppartenanceGroupe(*Base, groupe, Eleve1, kPremiere, kDerniere);
  Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
    s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
    s.NumeroMatiere = Matiere_;
    s.NumeroProfesseur = deGroupe;
    s.NumeroGroupe = groupe;
  });
  const struct {
    Cardinal Professeur;
    bool Voit;
  } cas[] = {{Enseignant, true}, {principal, true}, {deGroupe, true}, {etranger, false}, {0, false}};
  TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = 77;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Professeur);
    const TNoeudXml page = PageProfesseur(k.Professeur);
    EXPECT_EQ(THttpDonneesDossiers::ProfesseurPeutVoirDossiers(k.Professeur, Eleve1), k.Voit);
    if (k.Voit) {
      EXPECT_EQ(Elements(page).size(), 1u);
    } else {
      EXPECT_TRUE(page.Enfants().empty());
      // A refusal changes nothing, the calculation period included.
      EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, 77u);
    }
    TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = 77;
  }
}

TEST_F(PageDossiers, TheTeachersPeriodBoundsTheFilesAndStaysSetTheParentsIsTheYear) {
  Dossier([](model::schoollife::TypeDossier& d) { d.DateDossier = D(2026, 10, 1); });
  Dossier([](model::schoollife::TypeDossier& d) { d.DateDossier = D(2027, 1, 10); });
  for (const Cardinal n : Base->XiDossier()->NumerosArticles()) Publier(n);
  const Cardinal t1 = Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  const auto& etat = TContextePeriodeNotation::Courant();

  const auto prof =
      Elements(Page(E::Espace_Professeur, Enseignant,
                    Requete(Eleve1, static_cast<core::Integer>(TypeChoixNotation::NotationParDefaut), t1)));
  ASSERT_EQ(prof.size(), 1u);
  EXPECT_EQ(prof[0].AttributOu(u"L", u""), u"Insolence - 01/10/26");
  EXPECT_EQ(etat.NumeroPeriodeNotationCourante, t1);
  EXPECT_EQ(etat.ChoixNotationCourant, TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(etat.PeriodeNotationCalculCourante.DateDebutNotation, kPremiere);
  EXPECT_EQ(etat.PeriodeNotationCalculCourante.DateFinNotation, business::people::essai::kFinT1 - 1);  // the last day before T2 starts
  EXPECT_EQ(business::assessment::BaseVlq().DateFinPeriodeCalcul, business::people::essai::kFinT1 - 1);

  // The parent's request names a period too: the page takes the whole year.
  const auto parent =
      Elements(Page(E::Espace_Parent, 0, Requete(Eleve1, static_cast<core::Integer>(TypeChoixNotation::ParPeriode), t1)));
  EXPECT_EQ(parent.size(), 2u);
  EXPECT_EQ(etat.NumeroPeriodeNotationCourante, 0u);
  EXPECT_EQ(etat.ChoixNotationCourant, TypeChoixNotation::AnneeComplete);
  EXPECT_EQ(etat.PeriodeNotationCalculCourante.DateDebutNotation, kPremiere);
  EXPECT_EQ(etat.PeriodeNotationCalculCourante.DateFinNotation, kDerniere);
}

TEST_F(PageDossiers, AKindOutOfRangeOrNoPeriodIsTheWholeYear) {
  Dossier([](model::schoollife::TypeDossier& d) { d.DateDossier = D(2027, 5, 10); });
  for (const core::Integer genre : {-1, 5, 200}) {
    SCOPED_TRACE(genre);
    const TNoeudXml r = Requete(Eleve1);
    if (genre != -1) TXmlDonneesPeriodeNotation::CreerNoeud(r, u"Periode", 1, genre, u"");
    EXPECT_EQ(Elements(Page(E::Espace_Professeur, Enseignant, r)).size(), 1u);
    EXPECT_EQ(TContextePeriodeNotation::Courant().ChoixNotationCourant, TypeChoixNotation::AnneeComplete);
  }
}

TEST_F(PageDossiers, AStudentThatIsNoRowGivesAnEmptyAnswer) {
  Dossier();
  TNoeudXml r = DocRequete.CreerRacine(u"PageDossiers");
  r.AjouterEnfant(u"Eleve").FixerAttribut(u"N", u"987654");
  EXPECT_TRUE(Page(E::Espace_Parent, 0, r).Enfants().empty());
  EXPECT_TRUE(Page(E::Espace_Parent, 0, DocRequete.CreerRacine(u"PageDossiers")).Enfants().empty());
}

TEST_F(PageDossiers, TheCursorsAreWhereTheyWere) {
  const Cardinal d = Dossier();
  Publier(d);
  ElementPublie(d, GE::GE_Absence, Absence(PlaceDe(D(2026, 10, 12))), true);
  ElementPublie(d, GE::GE_Sanction, Sanction(), true);
  Communication();
  essai::PlacerCurseurs(*Base);
  const auto avant = essai::ReleverCurseurs(*Base);
  EXPECT_EQ(Elements(PageProfesseur(Enseignant)).size(), 3u);
  EXPECT_EQ(Elements(PageParent()).size(), 3u);
  EXPECT_TRUE(essai::ReleverCurseurs(*Base) == avant);
}

// Through the dispatch, as the browser calls it.
class PageDossiersSession : public PageDossiers {
 protected:
  void SetUp() override {
    PageDossiers::SetUp();
    InscrireProducteurDossiers();
    Dossier();
  }
  void TearDown() override {
    web::protocol::ReinitialiserProducteursSession();
    PageDossiers::TearDown();
  }
  String ParametreEleve() {
    return u"<PageDossiers><Eleve N=\"" + Texte(Base->XiEleve()->Get(Eleve1).Ident) + u"\"/></PageDossiers>";
  }
  essai::TSessionBase Sessions;
};

TEST_F(PageDossiersSession, ATeacherAskingForAStudentHeDoesNotTeachGetsChronoAlone) {
  const Cardinal etranger = Professeur(u"BERNARD");
  auto refuse = Sessions.Ouvrir(E::Espace_Professeur, etranger);
  EXPECT_EQ(Sessions.Appeler(*refuse, u"PageDossiers", ParametreEleve()), (std::vector<String>{u"Chrono"}));
  auto admis = Sessions.Ouvrir(E::Espace_Professeur, Enseignant);
  const auto enfants = Sessions.Appeler(*admis, u"PageDossiers", ParametreEleve());
  ASSERT_FALSE(enfants.empty());
  EXPECT_EQ(enfants.front(), u"TitreRecapitulatif");
  EXPECT_EQ(enfants.back(), u"Chrono");
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_dossiers_test
