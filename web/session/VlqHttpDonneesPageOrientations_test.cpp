// The guidance pages on a small base: the phase of the year over the
// class's dates, the messages, which guidance rows each phase shows, the
// catalogue walked step by step and written whole, and the option labels.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "business/people/EssaiBasePeople_test.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Ville.h"
#include "model/shared/TableQdr_Zone.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/session/VlqHttpDonneesPage.h"
#include "webserver/HttpChaine.h"

namespace web::session::vlq_http_donnees_page_orientations_test {
namespace {

using business::people::essai::D;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using model::assessment::TypeDatesSaisieOrientations;
using GO = model::assessment::TypeGenreOrientation;
namespace sl = model::schoollife;
namespace sh = model::shared;

const String kMu = u"\u00B5";

String Nombre(Cardinal N) { return platform::U16(std::to_string(N)); }

// D0 .. D5 of the tests: entries 1 Dec - 15 Dec, first council 10 Jan,
// entries 1 Mar - 15 Mar, second council 10 Jun.
TypeDatesSaisieOrientations Dates() {
  TypeDatesSaisieOrientations d;
  d[1] = D(2026, 12, 1);
  d[2] = D(2026, 12, 15);
  d[3] = D(2027, 3, 1);
  d[4] = D(2027, 3, 15);
  d[5] = D(2027, 1, 10);
  d[6] = D(2027, 6, 10);
  return d;
}

TEST(PhaseOrientations, FollowsTheDatesAndKeepsAnAnnualClassWaitingUntilTheSecondEntries) {
  const TypeDatesSaisieOrientations d = Dates();
  const struct {
    core::TDateTime Jour;
    int Trimestrielle, Annuelle;
  } cas[] = {{D(2026, 11, 30), 0, 0}, {D(2026, 12, 1) + 0.7, 1, 0}, {D(2026, 12, 15), 1, 0},
             {D(2026, 12, 16), 2, 0}, {D(2027, 1, 9), 2, 0},        {D(2027, 1, 10), 3, 0},
             {D(2027, 2, 28), 3, 0},  {D(2027, 3, 1), 4, 4},        {D(2027, 3, 15) + 0.9, 4, 4},
             {D(2027, 3, 16), 5, 5},  {D(2027, 6, 9), 5, 5},        {D(2027, 6, 10), 6, 6},
             {D(2027, 7, 4), 6, 6}};
  for (const auto& c : cas) {
    EXPECT_EQ(PhaseOrientations(d, false, c.Jour), c.Trimestrielle) << c.Jour;
    EXPECT_EQ(PhaseOrientations(d, true, c.Jour), c.Annuelle) << c.Jour;
  }
}

class PagesOrientations : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Niveau = Ligne(Base->XiNiveau(), [](sh::TypeNiveau& n) {
      n.Libelle = u"3EME";
      n.TexteInformatif = u"Lisez le guide";
      n.PublierTexteInformatif = true;
    });
    ClasseNumero = Classe(u"3A");
    Modifier([&](model::assessment::TypeClasse& c) {
      c.NumeroNiveau = Niveau;
      c.GenreNotation = model::params::TypeGenreNotation::Trimestrielle;
      c.DatesSaisieOrientations = Dates();
      Publier(c, true, true, true);
    });
    EleveNumero = Eleve(u"Durand", u"Jean");
    Appartenance(ClasseNumero, EleveNumero, business::people::essai::kPremiere, business::people::essai::kDerniere);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  static void Publier(model::assessment::TypeClasse& c, bool P0, bool P1, bool P2) {
    c.PublierSaisieOrientations[1] = P0;
    c.PublierSaisieOrientations[2] = P1;
    c.PublierSaisieOrientations[3] = P2;
  }
  void Modifier(const std::function<void(model::assessment::TypeClasse&)>& AChangement) {
    auto c = Base->XiClasse()->Get(ClasseNumero);
    AChangement(c);
    Base->XiClasse()->ModifierCS(ClasseNumero, c);
  }
  void Aujourdhui(core::TDateTime ADate) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(ADate + 0.4));
  }
  Cardinal Orientation(const String& ALibelle) {
    return Ligne(Base->XiOrientation(), [&](sh::TypeOrientation& o) { o.Libelle = ALibelle; });
  }
  Cardinal Specialite(Cardinal AOrientation, const String& ALibelle) {
    return Ligne(Base->XiSpecialite(), [&](sl::TypeSpecialite& s) {
      s.NumeroOrientation = AOrientation;
      s.Libelle = ALibelle;
    });
  }
  Cardinal Option(const String& A1, const String& A2 = u"", const String& A3 = u"") {
    return Ligne(Base->XiOption(), [&](sh::TypeOption& o) {
      o.Option1 = A1;
      o.Option2 = A2;
      o.Option3 = A3;
    });
  }
  // An establishment in the town of that department, with its languages.
  Cardinal Etablissement(const String& ANom, const String& ACodeDepartement, const String& AVille,
                         std::initializer_list<const char16_t*> ALangues = {}, Cardinal AZone = 0) {
    const Cardinal dep = Ligne(Base->XiDepartement(), [&](sh::TypeDepartement& d) {
      d.Code = ACodeDepartement;
      d.Libelle = ACodeDepartement;
    });
    const Cardinal ville = Ligne(Base->XiVille(), [&](sh::TypeVille& v) {
      v.Libelle = AVille;
      v.NumeroDepartement = dep;
    });
    const Cardinal coord = Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& c) {
      c.NumeroVille = ville;
      c.NumeroDepartement = dep;
    });
    const Cardinal e = Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& r) {
      r.Nom = ANom;
      r.NumeroCoordonnees = coord;
      r.NumeroZone = AZone;
    });
    for (const char16_t* l : ALangues) {
      Cardinal lv1 = Base->XiLV1()->NumeroArticleDeLibelle(l);
      if (!lv1) lv1 = Ligne(Base->XiLV1(), [&](sh::TypeLV1& r) { r.Libelle = l; });
      Ligne(Base->XiRelationEtablissementLV1(), [&](model::assessment::TypeRelationEtablissementLV1& r) {
        r.NumeroEtablissement = e;
        r.NumeroLV1 = lv1;
      });
    }
    return e;
  }
  Cardinal OuvrirDuNiveau(Cardinal AOrientation, Cardinal ANature = 0) {
    return Ligne(Base->XiRelationOrientationNiveau(), [&](sl::TypeRelationOrientationNiveau& r) {
      r.NumeroNiveau = Niveau;
      r.NumeroOrientation = AOrientation;
      r.NumeroNature = ANature;
    });
  }
  void OrientationEtablissement(Cardinal AOrientation, Cardinal AEtablissement) {
    Ligne(Base->XiRelationOrientationEtablissement(), [&](sl::TypeRelationOrientationEtablissement& r) {
      r.NumeroOrientation = AOrientation;
      r.NumeroEtablissement = AEtablissement;
    });
  }
  Cardinal SpecialiteOption(Cardinal ASpecialite, Cardinal AOption) {
    return Ligne(Base->XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = ASpecialite;
      r.NumeroOption = AOption;
    });
  }
  Cardinal Voeu(GO AGenre, Cardinal AOrdre, const std::function<void(sl::TypeOrientationEleve&)>& ARemplir = {}) {
    return Ligne(Base->XiOrientationEleve(), [&](sl::TypeOrientationEleve& v) {
      v.NumeroEleve = EleveNumero;
      v.GenreOrientation = AGenre;
      v.Ordre = AOrdre;
      if (ARemplir) ARemplir(v);
    });
  }
  Cardinal Ident(objectdb::TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->NumeroEnIdent(ANumero); }

  TNoeudXml Requete(Cardinal AEleve) {
    FRequete = platform::DocumentXml();
    const TNoeudXml r = FRequete.CreerRacine(u"P");
    if (AEleve) web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", AEleve);
    return r;
  }
  TNoeudXml RequeteRessource(core::Integer AGenre, Cardinal AIdent) {
    FRequete = platform::DocumentXml();
    const TNoeudXml r = FRequete.CreerRacine(u"P");
    web::protocol::TXmlDonneesProduit::CreerCategorie(r, u"Ressource", AGenre, AIdent);
    return r;
  }
  TNoeudXml Orientations(core::TDateTime AJour) {
    Aujourdhui(AJour);
    FReponse = platform::DocumentXml();
    const TNoeudXml r = FReponse.CreerRacine(u"R");
    THttpDonneesPage::PageOrientations(r, Requete(EleveNumero), Contexte());
    return r;
  }
  TNoeudXml Liste(core::Integer AGenre, Cardinal AIdent) {
    FReponse = platform::DocumentXml();
    const TNoeudXml r = FReponse.CreerRacine(u"R");
    THttpDonneesPage::PageListeOrientations(r, RequeteRessource(AGenre, AIdent), Contexte());
    return r;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  static std::vector<String> Textes(TNoeudXml ANoeud, core::StringView ANom) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants(ANom)) r.push_back(n.Texte());
    return r;
  }
  static std::vector<String> Genres(TNoeudXml ANoeud, core::StringView ANom) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants(ANom)) r.push_back(n.AttributOu(u"G", u""));
    return r;
  }

  // A parent's call on the fixture's base.
  web::pages::TContexteAppel Contexte() {
    return web::pages::essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Parent);
  }

  Cardinal Niveau = 0, ClasseNumero = 0, EleveNumero = 0;
  platform::DocumentXml FRequete, FReponse;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(PagesOrientations, AnAnnualClassWaitsForTheSecondEntriesWithTheMessageAndTheDateOfD2) {
  Modifier([](model::assessment::TypeClasse& c) { c.GenreNotation = model::params::TypeGenreNotation::Annuelle; });
  Voeu(GO::CO_DemandeFamilleT2, 1);
  for (const core::TDateTime jour : {D(2026, 11, 2), D(2026, 12, 5), D(2027, 2, 28)}) {
    const TNoeudXml r = Orientations(jour);
    EXPECT_EQ(Noms(r), std::vector<String>{u"Message"}) << jour;
    EXPECT_EQ(Textes(r, u"Message"),
              std::vector<String>{core::Traduire(u"VlqHttpComposeOrientationsSaisiesMessageSaisie") + u" " +
                                  webserver::_THttpChaine::TDateTimeToString(false, Dates()[3])});
  }
  // From D2 it is phase 4, entries open.
  const TNoeudXml r = Orientations(D(2027, 3, 2));
  EXPECT_EQ(Genres(r, u"Affichage"), std::vector<String>{u"4"});
}

TEST_F(PagesOrientations, WithNothingPublishedEveryoneGetsTheTwoLineMessageWhateverTheDate) {
  Modifier([](model::assessment::TypeClasse& c) { Publier(c, false, false, false); });
  Voeu(GO::CO_DemandeFamilleT2, 1);
  const String attendu = core::Traduire(u"VlqHttpComposeOrientationsSaisiesMessageLigne1") + u"<br>" +
                         core::Traduire(u"VlqHttpComposeOrientationsSaisiesMessageLigne2");
  for (const core::TDateTime jour : {D(2026, 9, 5), D(2026, 12, 5), D(2027, 3, 5), D(2027, 6, 20)}) {
    const TNoeudXml r = Orientations(jour);
    EXPECT_EQ(Noms(r), std::vector<String>{u"Message"}) << jour;
    EXPECT_EQ(Textes(r, u"Message"), std::vector<String>{attendu}) << jour;
  }
}

TEST_F(PagesOrientations, EachPhaseShowsItsRowsAndTheFlagsThatAllowThem) {
  const Cardinal cap = Orientation(u"CAP");
  const Cardinal passage = Ligne(Base->XiNature(), [](sl::TypeNature& n) { n.Libelle = u"Passage"; });
  OuvrirDuNiveau(cap, passage);
  const Cardinal zone = Ligne(Base->XiZone(), [](sh::TypeZone& z) { z.Libelle = u"Secteur"; });
  const Cardinal lycee = Etablissement(u"Lycee Nord", u"059", u"Lille", {}, zone);
  for (const GO g : {GO::CO_Aucune, GO::CO_OrientationEffective, GO::CO_DemandeFamilleT2, GO::CO_DemandeFamilleT3})
    Voeu(g, 1, [&](sl::TypeOrientationEleve& v) { v.NumeroOrientation = cap; });
  Voeu(GO::CO_AvisConseil, 1, [&](sl::TypeOrientationEleve& v) { v.NumeroOrientation = cap; });
  Voeu(GO::CO_DecisionConseil, 1, [&](sl::TypeOrientationEleve& v) {
    v.NumeroOrientation = cap;
    v.NumeroEtablissement = lycee;
  });
  Voeu(GO::CO_DecisionDefinitive, 1, [&](sl::TypeOrientationEleve& v) { v.NumeroOrientation = cap; });
  const struct {
    core::TDateTime Jour;
    bool P1, P2;
    std::vector<String> Genres;
  } cas[] = {// Phase 1: the wishes being entered; opinions come after it, whatever P1.
             {D(2026, 12, 5), false, false, {u"1"}},
             {D(2026, 12, 5), true, false, {u"1"}},
             // Phase 2: the opinion (and the wish it answers) only with P1.
             {D(2026, 12, 20), false, false, {}},
             {D(2026, 12, 20), true, false, {u"1", u"3"}},
             // Phase 5: the decisions only with P2.
             {D(2027, 3, 20), true, false, {u"1", u"3"}},
             {D(2027, 3, 20), true, true, {u"1", u"2", u"3", u"4", u"5"}},
             {D(2027, 3, 20), false, true, {u"2", u"4", u"5"}},
             // Phase 4: the second wishes being entered.
             {D(2027, 3, 5), false, false, {u"2"}}};
  for (const auto& c : cas) {
    Modifier([&](model::assessment::TypeClasse& k) { Publier(k, true, c.P1, c.P2); });
    const TNoeudXml r = Orientations(c.Jour);
    EXPECT_EQ(Genres(r, u"OrientationEleve"), c.Genres) << c.Jour << " " << c.P1 << c.P2;
  }
  // Phase 5 with everything shown: the decision holds its school, the zone
  // and the kind of move; the opinion too.
  Modifier([](model::assessment::TypeClasse& k) { Publier(k, true, true, true); });
  const TNoeudXml r = Orientations(D(2027, 3, 20));
  TNoeudXml decision, avis;
  for (const auto& n : r.Enfants(u"OrientationEleve")) {
    if (n.AttributOu(u"G", u"") == u"4") decision = n;
    if (n.AttributOu(u"G", u"") == u"3") avis = n;
  }
  ASSERT_FALSE(decision.EstNul());
  EXPECT_EQ(decision.Enfant(u"Zone").AttributOu(u"L", u""), u"Secteur");
  EXPECT_EQ(decision.Enfant(u"Zone").AttributOu(u"N", u""), Nombre(Ident(Base->XiZone(), zone)));
  EXPECT_EQ(decision.Enfant(u"Etablissement").AttributOu(u"L", u""), u"Lycee Nord");
  EXPECT_EQ(decision.Enfant(u"Nature").AttributOu(u"L", u""), u"Passage");
  ASSERT_FALSE(avis.EstNul());
  EXPECT_EQ(avis.Enfant(u"Nature").AttributOu(u"L", u""), u"Passage");
  EXPECT_EQ(avis.Enfant(u"Orientation").AttributOu(u"L", u""), u"CAP");
  EXPECT_TRUE(avis.Enfant(u"Zone").EstNul());
  EXPECT_EQ(Genres(r, u"Affichage"), std::vector<String>{u"5"});
  EXPECT_EQ(Textes(r, u"TexteInformatif"), std::vector<String>{u"Lisez le guide"});
}

TEST_F(PagesOrientations, AWithoutStudentOrClassRequestAnswersTheEmptyPage) {
  Aujourdhui(D(2026, 12, 5));
  const Cardinal sansClasse = Eleve(u"Seul", u"Paul");
  for (const Cardinal e : {Cardinal(0), sansClasse}) {
    FReponse = platform::DocumentXml();
    const TNoeudXml r = FReponse.CreerRacine(u"R");
    THttpDonneesPage::PageOrientations(r, Requete(e), Contexte());
    EXPECT_TRUE(Noms(r).empty()) << e;
  }
}

TEST_F(PagesOrientations, TheCatalogueStepsFromALevelToItsSchools) {
  EXPECT_EQ(Genres(Liste(6, 0), u"ListeRessources"), std::vector<String>{u"6"});
  EXPECT_TRUE(Liste(6, 0).Enfant(u"ListeRessources").Enfants().empty());
  const Cardinal bac = Orientation(u"BAC"), cap = Orientation(u"CAP");
  OuvrirDuNiveau(bac);
  OuvrirDuNiveau(cap);
  const Cardinal vente = Specialite(bac, u"Vente");
  const Cardinal nord = Etablissement(u"Lycee Nord", u"059", u"Lille", {u"ANGLAIS", u"ALLEMAND"});
  OrientationEtablissement(cap, nord);
  const TNoeudXml orientations = Liste(6, Ident(Base->XiNiveau(), Niveau)).Enfant(u"ListeRessources");
  EXPECT_EQ(orientations.AttributOu(u"G", u""), u"7");
  std::vector<String> libelles;
  for (const auto& n : orientations.Enfants(u"Ressource")) libelles.push_back(n.AttributOu(u"L", u""));
  EXPECT_EQ(libelles, (std::vector<String>{u"BAC", u"CAP"}));
  const TNoeudXml specialites = Liste(7, Ident(Base->XiOrientation(), bac)).Enfant(u"ListeRessources");
  EXPECT_EQ(specialites.AttributOu(u"G", u""), u"8");
  EXPECT_EQ(specialites.Enfant(u"Ressource").AttributOu(u"N", u""), Nombre(Ident(Base->XiSpecialite(), vente)));
  const TNoeudXml ecoles = Liste(7, Ident(Base->XiOrientation(), cap)).Enfant(u"ListeRessources");
  EXPECT_EQ(ecoles.AttributOu(u"G", u""), u"10");
  const TNoeudXml ecole = ecoles.Enfant(u"Ressource");
  EXPECT_EQ(ecole.AttributOu(u"L", u""), u"Lycee Nord");
  EXPECT_EQ(Textes(ecole, u"Departement"), std::vector<String>{u"59"});
  EXPECT_EQ(Textes(ecole, u"Ville"), std::vector<String>{u"Lille"});
  EXPECT_EQ(Textes(ecole, u"LV1"), std::vector<String>{u"ANGLAIS - ALLEMAND"});
  // A specialty's options are labelled as StrOption labels them.
  const Cardinal option = Option(u"LV2", u"", u"LATIN");
  const Cardinal paire = SpecialiteOption(vente, option);
  const TNoeudXml options = Liste(8, Ident(Base->XiSpecialite(), vente)).Enfant(u"ListeRessources");
  EXPECT_EQ(options.AttributOu(u"G", u""), u"9");
  EXPECT_EQ(options.Enfant(u"Ressource").AttributOu(u"L", u""), u"LV2");
  EXPECT_EQ(options.Enfant(u"Ressource").AttributOu(u"N", u""),
            Nombre(Ident(Base->XiRelationSpecialiteOption(), paire)));
  EXPECT_EQ(Genres(Liste(9, Ident(Base->XiRelationSpecialiteOption(), paire)), u"ListeRessources"),
            std::vector<String>{u"10"});
}

TEST_F(PagesOrientations, TheWholeCatalogueInPhaseOneWithIdentsAndSeparators) {
  const Cardinal bac = Orientation(u"BAC"), cap = Orientation(u"CAP"), seul = Orientation(u"SEUL");
  for (const Cardinal o : {bac, cap, seul}) OuvrirDuNiveau(o);
  const Cardinal vente = Specialite(bac, u"Vente");
  const Cardinal option = Option(u"LV2", u"", u"LATIN");
  const Cardinal paire = SpecialiteOption(vente, option);
  const Cardinal nord = Etablissement(u"Lycee Nord", u"059", u"Lille", {u"ANGLAIS", u"ALLEMAND"});
  OrientationEtablissement(cap, nord);
  Ligne(Base->XiRelationOptionEtablissement(), [&](sl::TypeRelationOptionEtablissement& r) {
    r.NumeroRelationSpecialiteOption = paire;
    r.NumeroEtablissement = nord;
  });
  const auto id = [&](objectdb::TXiClientServeur_* t, Cardinal n) { return Nombre(Ident(t, n)); };
  const TNoeudXml r = Orientations(D(2026, 12, 5));
  EXPECT_EQ(Textes(r, u"Orientations"),
            (std::vector<String>{
                u"BAC" + kMu + id(Base->XiOrientation(), bac) + kMu + u"S" + kMu + id(Base->XiSpecialite(), vente),
                u"CAP" + kMu + id(Base->XiOrientation(), cap) + kMu + u"E" + kMu + id(Base->XiEtablissement(), nord),
                u"SEUL" + kMu + id(Base->XiOrientation(), seul) + kMu + u"N"}));
  EXPECT_EQ(Textes(r, u"Specialites"), (std::vector<String>{u"Vente" + kMu + id(Base->XiSpecialite(), vente) + kMu +
                                                            u"O" + kMu + id(Base->XiOption(), option)}));
  EXPECT_EQ(Textes(r, u"Options"), (std::vector<String>{u"LV2 - LATIN" + kMu + id(Base->XiOption(), option) + kMu +
                                                        u"E" + kMu + id(Base->XiEtablissement(), nord)}));
  EXPECT_EQ(Textes(r, u"Etablissements"),
            (std::vector<String>{u"Lycee Nord" + kMu + id(Base->XiEtablissement(), nord) + kMu + u"59" + kMu +
                                 u"Lille" + kMu + u"ANGLAIS - ALLEMAND"}));
  // The separator is U+00B5 in the UTF-8 text.
  EXPECT_NE(r.EnTexteUtf8().find("BAC\xC2\xB5"), std::string::npos);
  // Not in phase 2.
  EXPECT_TRUE(Textes(Orientations(D(2026, 12, 20)), u"Orientations").empty());
  EXPECT_EQ(StrOption(*Base, option), u"LV2");
  EXPECT_EQ(StrOption(*Base, 0), u"");
  EXPECT_EQ(IdentOption(*Base, option), Ident(Base->XiOption(), option));
}

TEST(StrOptionCourante, Option3IsShownOnlyAfterOption2) {
  const struct {
    const char16_t *O1, *O2, *O3, *Attendu;
  } cas[] = {
      {u"A", u"", u"", u"A"}, {u"A", u"B", u"", u"A - B"}, {u"A", u"B", u"C", u"A - B - C"}, {u"A", u"", u"C", u"A"}};
  for (const auto& c : cas) {
    sh::TypeOption o;
    o.Option1 = c.O1;
    o.Option2 = c.O2;
    o.Option3 = c.O3;
    EXPECT_EQ(StrOptionCourante(o), c.Attendu);
  }
}

}  // namespace
}  // namespace web::session::vlq_http_donnees_page_orientations_test
