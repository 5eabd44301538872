// The school record page of THttpDonneesFicheScolaire.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesFicheScolaire.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_fiche_scolaire_page_test {
namespace {

using business::assessment::ConstruireNote;
using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeGenreNotation;
using business::assessment::TypeNote;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using model::shared::TypeGenrePeriodeNotation;
using web::protocol::TNoeudXml;
namespace a = model::assessment;
namespace s = model::shared;

using essai::Texte;
using essai::TexteNote;

// A trimester class "3A" of a level with Paul and two classmates; maths by
// Martin (grades 6, 10 and 14 in the first trimester) and French by Durand;
// Petit is the principal teacher.
class PageFicheScolaire : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Niveau = Ligne(Base->XiNiveau(), [](s::TypeNiveau& n) { n.Libelle = decltype(n.Libelle)(u"3EME"); });
    Martin = Professeur(u"MARTIN");
    Durand = Professeur(u"DURAND");
    Petit = Professeur(u"PETIT");
    Classe_ = Ligne(Base->XiClasse(), [&](a::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"3A");
      c.GenreNotation = TypeGenreNotation::Trimestrielle;
      c.NumeroNiveau = Niveau;
      c.NumeroProfPrincipal = Petit;
    });
    Paul = Eleve(u"DUPONT", u"Paul");
    const Cardinal anne = Eleve(u"ARNAUD", u"Anne"), zoe = Eleve(u"ZOLA", u"Zo\u00E9");
    for (const Cardinal e : {Paul, anne, zoe}) Appartenance(Classe_, e, kPremiere, kDerniere);
    T1 = Base->XiPeriodeNotation()->GetPeriodeStd(TypeGenrePeriodeNotation::pnTrimestre1);
    Maths = Service(u"MATHS", Martin);
    Francais = Service(u"FRANCAIS", Durand);
    const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& d) {
      d.NumeroService = Maths;
      d.DateDevoir = D(2026, 10, 5);
      d.Coefficient = ConstruireNote(1, 0);
      d.Bareme = ConstruireNote(20, 0);
    });
    Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = Maths;
      r.NumeroPeriodeNotationPrincipale = T1;
    });
    const std::pair<Cardinal, TypeNote> notes[] = {
        {Paul, ConstruireNote(14, 0)}, {anne, ConstruireNote(6, 0)}, {zoe, ConstruireNote(10, 0)}};
    for (const auto& n : notes)
      Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& r) {
        r.NumeroDevoir = devoir;
        r.NumeroEleve = n.first;
        r.Note = n.second;
      });
  }
  void TearDown() override {
    TContextePeriodeNotation::Reinitialiser();
    TFixtureBase::TearDown();
  }

  Cardinal Professeur(const String& ANom) {
    return Ligne(Base->XiProfesseur(), [&](s::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(ANom); });
  }
  // A visible subject service of the class, active over the three trimesters.
  Cardinal Service(const String& AMatiere, Cardinal AProfesseur) {
    const Cardinal meta = Ligne(Base->XiMetaMatiere(), [&](s::TypeMetaMatiere& m) {
      m.Libelle = decltype(m.Libelle)(AMatiere);
    });
    const Cardinal matiere = Ligne(Base->XiMatiere(), [&](s::TypeMatiere& m) {
      m.Libelle = AMatiere;
      m.NumeroMetaMatiere = meta;
    });
    const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& r) {
      r.GenreService = a::TypeGenreService::GS_Matiere;
      r.NumeroMatiere = matiere;
      r.NumeroClasse = Classe_;
      r.NumeroProfesseur = AProfesseur;
      r.Visible = true;
      r.IdentServicePere = r.Ident;
    });
    for (const auto p : {TypeGenrePeriodeNotation::pnTrimestre1, TypeGenrePeriodeNotation::pnTrimestre2,
                         TypeGenrePeriodeNotation::pnTrimestre3})
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation()->GetPeriodeStd(p);
        r.PeriodeActive = true;
      });
    return service;
  }
  void Genre(TypeGenreNotation AGenre) {
    Base->XiClasse()->ModifierArticle(Classe_, [&] {
      auto c = Base->XiClasse()->Get(Classe_);
      c.GenreNotation = AGenre;
      return c;
    }());
  }

  TNoeudXml Page(Cardinal AProfesseur, bool AAvecClasse = false) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageFicheScolaire");
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", AProfesseur, -1, u"");
    TXmlDonneesClasse::CreerNoeud(requete, u"Classe", Classe_, -1, u"");
    TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", Paul, -1, u"");
    web::protocol::TXmlDonneesProduit::CreerBoolean(requete, u"AvecDonneesClasse", AAvecClasse);
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageFicheScolaireReponse");
    THttpDonneesFicheScolaire::Page(
        racine, requete, essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Professeur, AProfesseur));
    return racine;
  }
  std::vector<TNoeudXml> Services(TNoeudXml AReponse, const String& AMode = u"Eleve") const {
    return AReponse.Enfant(AMode).Enfant(u"ListeServices").Enfants(u"Service");
  }
  TNoeudXml ServiceDe(TNoeudXml AReponse, Cardinal AService, const String& AMode = u"Eleve") const {
    for (const auto& n : Services(AReponse, AMode))
      if (n.AttributOu(u"N", u"") == Texte(Base->XiService()->NumeroEnIdent(AService))) return n;
    return {};
  }
  static std::vector<String> Libelles(const std::vector<TNoeudXml>& ANoeuds) {
    std::vector<String> l;
    for (const auto& n : ANoeuds) l.push_back(n.AttributOu(u"L", u"?"));
    return l;
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Niveau = 0, Martin = 0, Durand = 0, Petit = 0, Classe_ = 0, Paul = 0, T1 = 0, Maths = 0, Francais = 0;
};

TEST_F(PageFicheScolaire, ThePeriodsFollowTheClasssMarkingScheme) {
  const struct {
    TypeGenreNotation Genre;
    std::vector<String> Periodes;
  } cas[] = {
      {TypeGenreNotation::Trimestrielle, {u"Trim1", u"Trim2", u"Trim3"}},
      {TypeGenreNotation::Semestrielle, {u"Sem1", u"Sem2"}},
      {TypeGenreNotation::Annuelle, {u"Annuelle"}},
      {TypeGenreNotation::Multiple, {}},
      {TypeGenreNotation::Aucun, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    Genre(c.Genre);
    const TNoeudXml r = Page(Petit);
    const TNoeudXml service = ServiceDe(r, Maths);
    ASSERT_FALSE(service.EstNul());
    EXPECT_EQ(Libelles(service.Enfants(u"Periode")), c.Periodes);
    EXPECT_FALSE(service.Enfant(u"Annuel").EstNul());
    const TNoeudXml general = r.Enfant(u"Eleve").Enfant(u"General");
    EXPECT_EQ(Libelles(general.Enfants(u"Periode")), c.Periodes);
    EXPECT_FALSE(general.Enfant(u"Annuel").EstNul());
  }
}

TEST_F(PageFicheScolaire, APrincipalTeacherSeesEveryServiceAnotherOnlyHisOwn) {
  const Cardinal autre = Professeur(u"AUTRE");
  const struct {
    Cardinal Professeur;
    std::vector<String> Matieres;
  } cas[] = {
      {Petit, {u"MATHS", u"FRANCAIS"}}, {Martin, {u"MATHS"}}, {Durand, {u"FRANCAIS"}}, {autre, {}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Professeur);
    std::vector<String> matieres;
    for (const auto& s : Services(Page(c.Professeur)))
      matieres.push_back(s.Enfant(u"Matiere").AttributOu(u"L", u""));
    EXPECT_EQ(matieres, c.Matieres);
  }
}

TEST_F(PageFicheScolaire, AServiceWithoutGroupingOrderHasTheHighestRank) {
  Base->XiService()->ModifierArticle(Francais, [&] {
    auto s = Base->XiService()->Get(Francais);
    s.OrdreRegroupement = 2;
    s.OrdreDansRegroupement = 0;
    return s;
  }());
  const TNoeudXml r = Page(Petit);
  EXPECT_EQ(ServiceDe(r, Maths).Enfant(u"RangRegroupement").Texte(), u"4294967295");
  EXPECT_EQ(ServiceDe(r, Francais).Enfant(u"RangRegroupement").Texte(), u"2");
  EXPECT_EQ(ServiceDe(r, Francais).Enfant(u"RangDansRegroupement").Texte(), u"4294967295");
  const TNoeudXml professeur = ServiceDe(r, Maths).Enfant(u"Professeur");
  EXPECT_NE(professeur.AttributOu(u"L", u"").find(u"MARTIN"), String::npos);
}

TEST_F(PageFicheScolaire, TheClasssStatisticsOfAPeriod) {
  essai::PlacerCurseurs(*Base);
  const auto curseurs = essai::ReleverCurseurs(*Base);
  const TNoeudXml r = Page(Martin, true);
  EXPECT_EQ(essai::ReleverCurseurs(*Base), curseurs);
  const TNoeudXml service = ServiceDe(r, Maths, u"Classe");
  ASSERT_FALSE(service.EstNul()) << "the class's services";
  EXPECT_TRUE(service.Enfant(u"RangRegroupement").EstNul());
  const TNoeudXml t1 = service.Enfants(u"Periode").at(0);
  EXPECT_EQ(t1.Enfant(u"MoyNetteClasse").Texte(), TexteNote(ConstruireNote(10, 0)));
  const String tab = t1.Enfant(u"TabDesMoyennes").Texte();
  size_t fins = 0;
  for (size_t p = tab.find(u"#|#"); p != String::npos; p = tab.find(u"#|#", p + 3)) ++fins;
  EXPECT_EQ(fins, 3u) << platform::U8(tab);
  EXPECT_TRUE(tab.ends_with(u"#|#"));
  for (const auto& note : {ConstruireNote(6, 0), ConstruireNote(10, 0), ConstruireNote(14, 0)})
    EXPECT_NE(tab.find(TexteNote(note) + u"#|#"), String::npos) << platform::U8(tab);
  // One decimal, truncated.
  platform::DocumentXml doc;
  const String tiers = web::protocol::TXmlDonneesProduit::CreerDouble(doc.CreerRacine(u"R"), u"D", 33.3).Texte();
  for (const char16_t* part : {u"Inf8", u"Entre8Et12", u"Sup12"})
    EXPECT_EQ(t1.Enfant(part).Texte(), tiers) << platform::U8(part);
  EXPECT_EQ(t1.Enfant(u"NbrTotalEleves").Texte(), u"3");
  // No grade in the second trimester.
  EXPECT_EQ(service.Enfants(u"Periode").at(1).Enfant(u"MoyNetteClasse").Texte(),
            TexteNote(business::assessment::NoteSansValeur));
  EXPECT_FALSE(r.Enfant(u"Classe").Enfant(u"General").Enfants(u"Periode").at(0).Enfant(u"MoyNetteClasse").EstNul());
}

TEST_F(PageFicheScolaire, TheStudentsAverageAndHisAppraisalsOfThePeriodsBulletin) {
  EXPECT_TRUE(Page(Martin).Enfant(u"Classe").EstNul()) << "no class without asking";
  // Without a bulletin for the period, no appraisal.
  {
    const TNoeudXml t1 = ServiceDe(Page(Martin), Maths).Enfants(u"Periode").at(0);
    EXPECT_EQ(t1.Enfant(u"MoyNetteEleve").Texte(), TexteNote(ConstruireNote(14, 0)));
    ASSERT_FALSE(t1.Enfant(u"Appreciations").EstNul());
    EXPECT_EQ(t1.Enfant(u"Appreciations").Texte(), u"");
  }
  Ligne(Base->XiAppreciation(), [&](a::TypeAppreciation& x) {
    x.NumeroEleve = Paul;
    x.NumeroClasse = Classe_;
    x.NumeroService = Maths;
    x.NumeroPeriodeNotation = T1;
    x.Rang = 1;
    x.Intitule = u"Bon travail";
  });
  Ligne(Base->XiAppreciation(), [&](a::TypeAppreciation& x) {
    x.NumeroEleve = Paul;
    x.NumeroClasse = Classe_;
    x.NumeroService = Maths;
    x.NumeroPeriodeNotation = T1;
    x.Rang = 3;
    x.Intitule = u"Hors bulletin";
  });
  const Cardinal bulletin = Ligne(Base->XiBulletin(), [](a::TypeBulletin& b) {
    b.Nom = decltype(b.Nom)(u"Standard");
    b.NombreAppreciations = 2;
  });
  Ligne(Base->XiRelationPeriodeNotationClasse(), [&](a::TypeRelationPeriodeNotationClasse& x) {
    x.NumeroClasse = Classe_;
    x.NumeroPeriodeNotation = T1;
    x.NumeroBulletin = bulletin;
  });
  const TNoeudXml t1 = ServiceDe(Page(Martin), Maths).Enfants(u"Periode").at(0);
  EXPECT_EQ(t1.Enfant(u"Appreciations").Texte(), u"Bon travail ");
}

TEST_F(PageFicheScolaire, TheAnnualAppraisalIsEditableForTheServicesTeacher) {
  const Cardinal meta = Base->XiMatiere()->Get(Base->XiService()->Get(Maths).NumeroMatiere).NumeroMetaMatiere;
  const Cardinal appreciation = Ligne(Base->XiAppreciationAnnuelle(), [&](a::TypeAppreciationAnnuelle& x) {
    x.NumeroEleve = Paul;
    x.NumeroNiveau = Niveau;
    x.NumeroMetaMatiere = meta;
    x.NumeroService = Maths;
    x.Libelle = u"Une bonne ann\u00E9e";
  });
  const TNoeudXml maths = ServiceDe(Page(Martin), Maths).Enfant(u"Annuel").Enfant(u"AppreciationAnnuelle");
  EXPECT_EQ(maths.AttributOu(u"N", u""), Texte(Base->XiAppreciationAnnuelle()->NumeroEnIdent(appreciation)));
  EXPECT_EQ(maths.Enfant(u"Editable").Texte(), u"true");
  // The principal teacher sees French's, which has no row, as a bare category.
  const TNoeudXml francais = ServiceDe(Page(Petit), Francais).Enfant(u"Annuel").Enfant(u"AppreciationAnnuelle");
  ASSERT_FALSE(francais.EstNul());
  EXPECT_EQ(francais.AttributOu(u"N", u"-"), u"-");
  EXPECT_EQ(ServiceDe(Page(Durand), Francais).Enfant(u"Annuel").Enfant(u"AppreciationAnnuelle").Enfant(u"Editable").Texte(),
            u"true");
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_fiche_scolaire_page_test
