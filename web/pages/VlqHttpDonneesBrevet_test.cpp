// The brevet record and the brevet appraisals by discipline.
#include "web/pages/VlqHttpDonneesBrevet.h"

#include <gtest/gtest.h>

#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"

namespace web::pages::vlq_http_donnees_brevet_test {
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
using webserver::TypeGenreEspace;
namespace a = model::assessment;
namespace s = model::shared;
using essai::TexteNote;

constexpr TypeGenreEspace kProf = TypeGenreEspace::Espace_Professeur;
constexpr TypeGenreEspace kParent = TypeGenreEspace::Espace_Parent;

// A third-year class "3A" whose brevet is published, Paul in it with the
// exam "DNB"; each discipline is a meta-subject taught by Martin in one
// service, Paul's one grade in it giving his average.
class PagesBrevet : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2027, 3, 10) + 0.5));
    Niveau = Ligne(Base->XiNiveau(), [](s::TypeNiveau& n) { n.Libelle = decltype(n.Libelle)(u"3EME"); });
    Martin = Ligne(Base->XiProfesseur(), [](s::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    Examen = Ligne(Base->XiExamenScolaire(), [](s::TypeExamenScolaire& x) {
      x.Abreviation = u"DNB";
      x.LibelleLong = u"coll\u00E8ge";
    });
    Classe_ = Ligne(Base->XiClasse(), [&](a::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"3A");
      c.GenreNotation = TypeGenreNotation::Trimestrielle;
      c.NumeroNiveau = Niveau;
      c.PublierBrevet = true;
      c.DatePublierBrevet = D(2027, 1, 1);
    });
    Paul = Eleve(u"DUPONT", u"Paul");
    Base->XiEleve()->ModifierArticle(Paul, [&] {
      auto e = Base->XiEleve()->Get(Paul);
      e.NumeroExamenScolaire = Examen;
      return e;
    }());
    Appartenance(Classe_, Paul, kPremiere, kDerniere);
    T1 = Base->XiPeriodeNotation()->GetPeriodeStd(TypeGenrePeriodeNotation::pnTrimestre1);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TContextePeriodeNotation::Reinitialiser();
    business::assessment::ChangerProfesseurCourant(0);
    TFixtureBase::TearDown();
  }

  // A discipline of the exam: its meta-subject with one service of the
  // class, Paul's grade in it (none for a negative value) and his
  // meta-subject row. The meta-subject's number.
  Cardinal Discipline(const String& ALibelle, TypeNote ANote, Cardinal ACoefficient = 256, bool AFacultatif = false,
                      s::TypeOrigineCreationMetaMatiere AOrigine = {}) {
    const Cardinal meta = Ligne(Base->XiMetaMatiere(), [&](s::TypeMetaMatiere& m) {
      m.Libelle = decltype(m.Libelle)(ALibelle);
      m.LibelleLong = decltype(m.LibelleLong)(ALibelle);
      m.OrigineCreation = AOrigine;
    });
    const Cardinal matiere = Ligne(Base->XiMatiere(), [&](s::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.NumeroMetaMatiere = meta;
    });
    const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& r) {
      r.GenreService = a::TypeGenreService::GS_Matiere;
      r.NumeroMatiere = matiere;
      r.NumeroClasse = Classe_;
      r.NumeroProfesseur = Martin;
      r.Visible = true;
      r.IdentServicePere = r.Ident;
    });
    for (const auto p : {TypeGenrePeriodeNotation::pnTrimestre1, TypeGenrePeriodeNotation::pnTrimestre2,
                         TypeGenrePeriodeNotation::pnTrimestre3, TypeGenrePeriodeNotation::pnAnnuelle})
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation()->GetPeriodeStd(p);
        r.PeriodeActive = true;
      });
    Ligne(Base->XiRelationMetaMatiereEleve(), [&](a::TypeRelationMetaMatiereEleve& r) {
      r.NumeroMetaMatiere = meta;
      r.NumeroEleve = Paul;
      r.NumeroMatiere = matiere;
    });
    if (ANote != business::assessment::NoteVide) {
      const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& d) {
        d.NumeroService = service;
        d.DateDevoir = D(2026, 10, 5);
        d.Coefficient = ConstruireNote(1, 0);
        d.Bareme = ConstruireNote(20, 0);
      });
      Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
        r.NumeroDevoir = devoir;
        r.NumeroService = service;
        r.NumeroPeriodeNotationPrincipale = T1;
      });
      Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& r) {
        r.NumeroDevoir = devoir;
        r.NumeroEleve = Paul;
        r.Note = ANote;
      });
    }
    Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](a::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = Examen;
      r.NumeroMetaMatiere = meta;
      r.Ordre = ++Ordre;
      r.Coefficient = static_cast<core::Word>(ACoefficient);
      r.Facultatif = AFacultatif;
    });
    return meta;
  }
  void ModifierClasse(bool APublier, core::TDateTime ADate) {
    Base->XiClasse()->ModifierArticle(Classe_, [&] {
      auto c = Base->XiClasse()->Get(Classe_);
      c.PublierBrevet = APublier;
      c.DatePublierBrevet = ADate;
      return c;
    }());
  }
  // The brevet tab's shared settings node, with its two values.
  void ReglagesFiche(const String& ADateHDA, bool ALPC) {
    using V = model::schoollife::TypeHttpVariable;
    auto& t = *Base->XiPublicationSurInternet();
    const Cardinal onglets = model::schoollife::essai::NoeudPublication(t, 0, u"Onglets", 0);
    const Cardinal fiche = model::schoollife::essai::NoeudPublication(
        t, onglets, u"Onglet", static_cast<Cardinal>(s::TypeGenreOngletInternet::Onglet_FicheBrevet));
    model::schoollife::essai::NoeudPublication(t, fiche, u"DatePublicationHDA", 0, V::TypeHttpDateTime, ADateHDA);
    model::schoollife::essai::NoeudPublication(t, fiche, u"PublierLPC", 0, V::TypeHttpBoolean,
                                               ALPC ? u"true" : u"false");
  }

  TNoeudXml Fiche(TypeGenreEspace AEspace) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageFicheBrevet");
    TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", Paul, -1, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageFicheBrevetReponse");
    PageFicheBrevet(racine, requete, essai::ContexteEssai(*Base, AEspace, AEspace == kProf ? Martin : 0));
    return racine;
  }
  TNoeudXml DisciplineDe(TNoeudXml AReponse, Cardinal AMeta) {
    for (const auto& n : AReponse.Enfant(u"ListeDisciplines").Enfants(u"Discipline"))
      if (n.AttributOu(u"N", u"") == essai::Texte(Base->XiMetaMatiere()->NumeroEnIdent(AMeta))) return n;
    return {};
  }
  static String Valeur(TNoeudXml ANoeud, const String& ANom) {
    const TNoeudXml n = ANoeud.Enfant(ANom);
    return n.EstNul() ? u"<absent>" : n.Texte();
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Niveau = 0, Martin = 0, Examen = 0, Classe_ = 0, Paul = 0, T1 = 0, Ordre = 0;
};

TEST_F(PagesBrevet, AParentWaitsForThePublicationDateATeacherSeesTheRecord) {
  const Cardinal francais = Discipline(u"FRANCAIS", ConstruireNote(12, 0));
  ModifierClasse(true, D(2027, 3, 11));
  const TNoeudXml parent = Fiche(kParent);
  EXPECT_EQ(Valeur(parent, u"Message"), u"Le brevet l'\u00E9l\u00E8ve sera publi\u00E9 \u00E0 partir du 11/03/27");
  EXPECT_TRUE(parent.Enfant(u"ListeDisciplines").EstNul());
  EXPECT_TRUE(parent.Enfant(u"Titre").EstNul());
  const TNoeudXml prof = Fiche(kProf);
  EXPECT_TRUE(prof.Enfant(u"Message").EstNul());
  EXPECT_FALSE(prof.Enfant(u"Titre").EstNul());
  EXPECT_FALSE(DisciplineDe(prof, francais).EstNul());
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 0u) << "the teacher is cleared";

  ModifierClasse(false, D(2027, 1, 1));
  const TNoeudXml nonPublie = Fiche(TypeGenreEspace::Espace_Eleve);
  EXPECT_EQ(Valeur(nonPublie, u"Message"), u"Le brevet l'\u00E9l\u00E8ve n'est pas publi\u00E9");
  EXPECT_TRUE(nonPublie.Enfant(u"ListeDisciplines").EstNul());
  ModifierClasse(true, D(2027, 3, 10));
  EXPECT_TRUE(Fiche(kParent).Enfant(u"Message").EstNul()) << "from the date on";
}

TEST_F(PagesBrevet, PointsCountTheOptionalPartAboveTheMiddleAndMarksDoNotRaiseTheBase) {
  const Cardinal francais = Discipline(u"FRANCAIS", ConstruireNote(12, 0), 512);
  const Cardinal latin = Discipline(u"LATIN", ConstruireNote(10, 0), 256, true);
  const Cardinal grec = Discipline(u"GREC", ConstruireNote(15, 0), 256, true);
  const Cardinal eps = Discipline(u"EPS", business::assessment::NoteAbsent);
  const TNoeudXml r = Fiche(kProf);
  const TNoeudXml f = DisciplineDe(r, francais), l = DisciplineDe(r, latin), g = DisciplineDe(r, grec),
                  e = DisciplineDe(r, eps);
  ASSERT_FALSE(f.EstNul() || l.EstNul() || g.EstNul() || e.EstNul());
  EXPECT_EQ(Valeur(f, u"MoyenneEleve"), TexteNote(ConstruireNote(12, 0)));
  EXPECT_EQ(Valeur(l, u"Bonus"), u"<absent>") << "exactly the middle grade";
  EXPECT_EQ(Valeur(g, u"Bonus"), TexteNote(ConstruireNote(5, 0)));
  EXPECT_EQ(Valeur(l, u"NoteGlobale"), TexteNote(ConstruireNote(10, 0)));
  EXPECT_EQ(Valeur(l, u"BaseNoteGlobale"), u"<absent>") << "coefficient 1";
  EXPECT_EQ(f.Enfant(u"NoteGlobale").AttributOu(u"T", u""), f.Enfant(u"BaseNoteGlobale").AttributOu(u"T", u""))
      << "coefficient 2: two long notes";
  EXPECT_NE(f.Enfant(u"NoteGlobale").AttributOu(u"T", u""), l.Enfant(u"NoteGlobale").AttributOu(u"T", u""));
  EXPECT_EQ(Valeur(e, u"NoteGlobale"), TexteNote(business::assessment::NoteAbsent));
  // 12 x 2 + (15 - 10); the base: 20 x 2 for French alone.
  platform::DocumentXml doc;
  EXPECT_EQ(Valeur(r, u"TotalPoints"), TXmlDonneesVelmare::CreerDoubleNote(doc.CreerRacine(u"R"), u"N", 29).Texte());
  EXPECT_EQ(Valeur(r, u"BaseTotalPoints"),
            TXmlDonneesVelmare::CreerDoubleNote(doc.CreerRacine(u"S"), u"N", 40).Texte());
  EXPECT_EQ(Valeur(f, u"Facultatif"), Valeur(e, u"Facultatif"));
  EXPECT_NE(Valeur(f, u"Facultatif"), Valeur(g, u"Facultatif"));
}

TEST_F(PagesBrevet, TheArtsHistoryGradeWaitsForItsDateInFamiliesSpacesOnly) {
  const Cardinal hda = Discipline(u"HISTOIRE DES ARTS", ConstruireNote(14, 0), 512, false,
                                  s::TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts);
  ReglagesFiche(u"15/06/2027", true);
  const TNoeudXml parent = DisciplineDe(Fiche(kParent), hda);
  ASSERT_FALSE(parent.EstNul());
  EXPECT_EQ(Valeur(parent, u"Message"), u"La note d'Histoire des Arts sera communiqu\u00E9e \u00E0 partir du 15 juin");
  EXPECT_EQ(Valeur(parent, u"MoyenneEleve"), u"<absent>");
  EXPECT_EQ(Valeur(parent, u"NoteGlobale"), u"<absent>") << "no grade while withheld";
  EXPECT_FALSE(parent.Enfant(u"BaseNoteGlobale").EstNul());
  const TNoeudXml prof = DisciplineDe(Fiche(kProf), hda);
  EXPECT_EQ(Valeur(prof, u"Message"), u"<absent>");
  EXPECT_EQ(Valeur(prof, u"MoyenneEleve"), TexteNote(ConstruireNote(14, 0)));
}

TEST_F(PagesBrevet, FamiliesGetThePillarsOfTheLowerSecondaryStage) {
  Discipline(u"FRANCAIS", ConstruireNote(12, 0));
  ReglagesFiche(u"", true);
  const Cardinal palier = Ligne(Base->XiPalier(), [](s::TypePalier& p) { p.Code = u"P3"; });
  const TNoeudXml parent = Fiche(kParent).Enfant(u"Palier");
  ASSERT_FALSE(parent.EstNul());
  EXPECT_EQ(parent.AttributOu(u"L", u""), u"Socle commun de comp\u00E9tences - Palier 3");
  EXPECT_EQ(parent.AttributOu(u"N", u""), essai::Texte(Base->XiPalier()->NumeroEnIdent(palier)));
  EXPECT_TRUE(Fiche(kProf).Enfant(u"Palier").EstNul()) << "not in the teacher space";
}

TEST_F(PagesBrevet, TheRegionalLanguageEvaluationShowsOnlyForAStudentWhoTakesTheOption) {
  Discipline(u"FRANCAIS", ConstruireNote(12, 0));
  Ligne(Base->XiInfosBrevetEleve(), [&](a::TypeInfosBrevetEleve& i) {
    i.NumeroEleve = Paul;
    i.EvaluationA2LangueRegionale = 1;
  });
  EXPECT_EQ(Valeur(Fiche(kProf).Enfant(u"Infos"), u"EvaluationA2Regionale"), u"");
  Base->XiEleve()->ModifierArticle(Paul, [&] {
    auto e = Base->XiEleve()->Get(Paul);
    e.OptionLangueRegionaleA2 = true;
    return e;
  }());
  EXPECT_EQ(Valeur(Fiche(kProf).Enfant(u"Infos"), u"EvaluationA2Regionale"), u"Valid\u00E9");
}

TEST_F(PagesBrevet, AStudentBelowTheThirdYearOrWithoutExamGetsOnlyAMessage) {
  Base->XiEleve()->ModifierArticle(Paul, [&] {
    auto e = Base->XiEleve()->Get(Paul);
    e.NumeroExamenScolaire = 0;
    return e;
  }());
  const TNoeudXml r = Fiche(kProf);
  EXPECT_FALSE(r.Enfant(u"Message").EstNul());
  EXPECT_TRUE(r.Enfant(u"Titre").EstNul());
}

TEST_F(PagesBrevet, ADisciplineNoStudentTakesGivesAnEmptyListAndTheMessage) {
  const Cardinal francais = Discipline(u"FRANCAIS", ConstruireNote(12, 0));
  const Cardinal vide = Ligne(Base->XiMetaMatiere(), [](s::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(u"GREC"); });
  const auto page = [&](Cardinal AMeta) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageAppreciationsBrevetParDiscipline");
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", Martin, -1, u"");
    TXmlDonneesClasse::CreerNoeud(requete, u"Classe", Classe_, -1, u"");
    TXmlDonneesMetaMatiere::CreerNoeud(requete, u"MetaMatiere", AMeta, -1, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"Reponse");
    PageAppreciationsBrevetParDiscipline(racine, requete, essai::ContexteEssai(*Base, kProf, Martin));
    return racine;
  };
  const TNoeudXml r = page(vide);
  EXPECT_TRUE(r.Enfant(u"ListeEleves").Enfants(u"Eleve").empty());
  EXPECT_EQ(Valeur(r, u"Message"), u"Aucun service n'est affect\u00E9 \u00E0 cette discipline brevet.");
  EXPECT_FALSE(r.Enfant(u"MoyenneClasse").EstNul());
  EXPECT_EQ(r.Enfant(u"IntituleAppreciation").AttributOu(u"L", u""), u"Appr\u00E9ciation");

  const TNoeudXml f = page(francais);
  const auto eleves = f.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 1u);
  EXPECT_EQ(Valeur(eleves[0].Enfant(u"ExamenScolaire"), u"Abreviation"), u"DNB");
  EXPECT_EQ(Valeur(eleves[0], u"MoyenneEleve"), TexteNote(ConstruireNote(12, 0)));
  platform::DocumentXml doc;
  EXPECT_EQ(Valeur(eleves[0], u"Editable"),
            web::protocol::TXmlDonneesProduit::CreerBoolean(doc.CreerRacine(u"R"), u"B", true).Texte())
      << "Martin teaches it";
  EXPECT_FALSE(eleves[0].Enfant(u"Appreciation").EstNul()) << "editable: an empty category";
  EXPECT_TRUE(f.Enfant(u"Message").EstNul());
  EXPECT_EQ(Valeur(f, u"MoyenneClasse"), TexteNote(ConstruireNote(12, 0)));
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 0u);

  // A teacher who neither teaches it nor is a principal teacher: read only, no appraisal.
  const Cardinal autre = Ligne(Base->XiProfesseur(), [](s::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"AUTRE"); });
  const TNoeudXml requete = DocRequete.CreerRacine(u"PageAppreciationsBrevetParDiscipline");
  TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", autre, -1, u"");
  TXmlDonneesClasse::CreerNoeud(requete, u"Classe", Classe_, -1, u"");
  TXmlDonneesMetaMatiere::CreerNoeud(requete, u"MetaMatiere", francais, -1, u"");
  const TNoeudXml lecture = DocReponse.CreerRacine(u"Reponse");
  PageAppreciationsBrevetParDiscipline(lecture, requete, essai::ContexteEssai(*Base, kProf, autre));
  const auto lus = lecture.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(Valeur(lus[0], u"Editable"),
            web::protocol::TXmlDonneesProduit::CreerBoolean(doc.CreerRacine(u"F"), u"B", false).Texte());
  EXPECT_TRUE(lus[0].Enfant(u"Appreciation").EstNul());
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_brevet_test
