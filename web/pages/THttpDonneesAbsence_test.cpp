#include "web/pages/THttpDonneesAbsence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "business/assessment/VlqHeures.h"
#include "business/people/EssaiAbsencesEleve_test.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::pages::t_http_donnees_absence_test {
namespace {

namespace sl = model::schoollife;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Integer;
using core::String;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeEtatAbsenceRepas;
using web::protocol::TXmlDonneesProduit;
using X = web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;
using V = webserver::TypeHttpVariable;

String Texte(uint64_t A) { return platform::U16(std::to_string(A)); }

// The absence fixture's grid (Monday to Friday, 8 places of 30 minutes from
// 08h00, sequences of 2 places, afternoon from place 4) and students; now is
// Tuesday 20 October 2026 at noon. Both students are in 6A all year, which
// has maths on Mondays at places 0-1 and history at places 4-6; the
// absences tab has its five settings, all on.
class PagesAbsences : public business::people::essai::AbsencesDEleves {
 protected:
  void SetUp() override {
    AbsencesDEleves::SetUp();
    Servie.emplace(*Base);
    const Cardinal onglets = Noeud(0, u"Onglets", 0);
    Onglet = Noeud(onglets, u"Onglet", static_cast<Cardinal>(model::shared::TypeGenreOngletInternet::Onglet_Absences));
    for (const char16_t* n : {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
                              u"PublierHeuresManquees"})
      Reglage(n, true);
    Classe6A = Classe(u"6A");
    Appartenance(Classe6A, Eleve1, kPremiere, kDerniere);
    Appartenance(Classe6A, Eleve2, kPremiere, kDerniere);
    Maths = Matiere(u"Maths");
    Histoire = Matiere(u"Histoire");
    CoursMaths = Cours(Maths, 0, 2);
    CoursHistoire = Cours(Histoire, 4, 3);
    Racine = Reponse.CreerRacine(u"Reponse");
    RacineRequete = Requete.CreerRacine(u"Requete");
  }
  void TearDown() override {
    InstallerPageEmploiDuTemps({});
    AbsencesDEleves::TearDown();
  }

  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, V AType = V::TypeHttpCategorie,
                 const String& AValeur = {}) {
    return model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), APere, ANom, AIndice, AType,
                                                      AValeur, 0, true);
  }
  void Reglage(const String& ANom, bool AValeur) {
    auto& t = TVlqHttpDivers::Table(*Base);
    if (const Cardinal n = t.GetNumero(Onglet, sl::TypeChaineCourte30(ANom), 0)) {
      auto r = t.Get(n);
      r.Valeur = AValeur ? u"true" : u"false";
      t.ModifierArticle(n, r);
      return;
    }
    Noeud(Onglet, ANom, 0, V::TypeHttpBoolean, AValeur ? u"true" : u"false");
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  // A weekly course of 6A: its first grid place and its length.
  Cardinal Cours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree) {
    return Ligne(Base->XiCours(), [&](model::assessment::TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.NumeroClasse = Classe6A;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = core::TypeDomaine::Plein();
    });
  }
  Cardinal NbProfils = 0, NbProfesseurs = 0;
  Cardinal Professeur(bool AAvecProfil, Cardinal AJoursAvant = 0, bool APunitions = false) {
    Cardinal profil = 0;
    if (AAvecProfil)
      profil = Ligne(Base->XiAutorisationProfesseur(), [&](model::shared::TypeAutorisationProfesseur& a) {
        // Profiles are told apart by their label.
        a.Libelle = String(u"Profil ") + char16_t(u'A' + NbProfils++);
        a.AutInternet.AutAbsence.SaisieNbJoursAvant = AJoursAvant;
        a.AutInternet.AutAbsence.SaisieAutrePunition = APunitions;
      });
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      // Teachers are told apart by their name.
      p.Nom = decltype(p.Nom)(String(u"Bernard") + char16_t(u'A' + NbProfesseurs++));
      p.NumeroAutorisation = profil;
    });
  }
  Cardinal Retard(Cardinal AEleve, Cardinal APlace, Cardinal ADuree) {
    return Ligne(Base->XiRetard(), [&](sl::TypeRetard& r) {
      r.NumeroEleve = AEleve;
      r.Place = APlace;
      r.Duree = ADuree;
    });
  }
  Cardinal Nature(const String& ALibelle, sl::TypeGenrePunition AGenre) {
    return Ligne(Base->XiNaturePunition(), [&](sl::TypeNaturePunition& n) {
      n.Libelle = decltype(n.Libelle)(ALibelle);
      n.GenrePunition = AGenre;
    });
  }
  Cardinal ObjetDossier(const String& ALibelle, model::shared::TypeGenreCategorieDossier ACategorie) {
    return Ligne(Base->XiObjetDossier(), [&](model::shared::TypeObjetDossier& o) {
      o.Libelle = ALibelle;
      o.GenreCategorieDossier = ACategorie;
    });
  }
  Cardinal Punition(Cardinal AEleve, Cardinal ANature, TDateTime ADate, Cardinal AProfesseur, Cardinal APlace = 0,
                    Cardinal ADuree = 0) {
    return Ligne(Base->XiPunition(), [&](sl::TypePunition& p) {
      p.NumeroEleve = AEleve;
      p.NumeroNaturePunition = ANature;
      p.DateDemande = ADate;
      p.NumeroProfesseurDemandeur = AProfesseur;
      p.PlaceExclusion = APlace;
      p.DureePunition = ADuree;
    });
  }
  Cardinal Repas(Cardinal AEleve, TDateTime ADate, bool AMidi, bool ASoir) {
    return Ligne(Base->XiAbsenceRepas(), [&](sl::TypeAbsenceRepas& r) {
      r.NumeroEleve = AEleve;
      r.DateRepas = ADate;
      for (const auto& [g, manque] : {std::pair{TypeGenreRepasEleve::RepasMidi, AMidi}, {TypeGenreRepasEleve::RepasSoir, ASoir}}) {
        r.GenreAbsenceRepas[g].Inclure(TypeEtatAbsenceRepas::EAR_Prevue);
        if (manque) r.GenreAbsenceRepas[g].Inclure(TypeEtatAbsenceRepas::EAR_Validee);
      }
    });
  }
  template <class T>
  static String IdentDe(T* ATable, Cardinal ANumero) {
    return Texte(ATable->Get(ANumero).Ident);
  }

  // The request: each element written by AEcrire.
  TNoeudXml Demande(const std::function<void(TNoeudXml)>& AEcrire) {
    RacineRequete.SupprimerEnfants();
    AEcrire(RacineRequete);
    return RacineRequete;
  }
  TNoeudXml Presence(TDateTime ADebut, TDateTime AFin, Cardinal AEleve) {
    Racine.SupprimerEnfants();
    THttpDonneesAbsence::PagePresence(Racine, Demande([&](TNoeudXml r) {
                                        X::CreerDateTime(r, u"DateDebut", ADebut, false);
                                        X::CreerDateTime(r, u"DateFin", AFin, false);
                                        TXmlDonneesEleve::CreerNoeud(r, u"Eleve", AEleve);
                                      }),
                                      Contexte(E::Espace_Parent));
    return Racine;
  }
  // A call on the fixture's base from that space.
  TContexteAppel Contexte(E AEspace) const { return essai::ContexteEssai(*Base, AEspace); }
  using TPage = void (*)(TNoeudXml, TNoeudXml, const TContexteAppel&);
  TNoeudXml Appeler(TPage APage, E AEspace, const std::function<void(TNoeudXml)>& AEcrire) {
    Racine.SupprimerEnfants();
    APage(Racine, Demande(AEcrire), Contexte(AEspace));
    return Racine;
  }
  // The roll-call sheet of 6A (or of the course) on ADate in that space.
  TNoeudXml Feuille(E AEspace, TDateTime ADate, Cardinal ACours = 0, Cardinal AProfesseur = 0) {
    return Appeler(&THttpDonneesAbsence::PageSaisie, AEspace, [&](TNoeudXml r) {
      if (ACours) TXmlDonneesProduitTemp::CreerCours(r, u"Cours", -1, static_cast<Integer>(ACours), u"", -1);
      else TXmlDonneesClasse::CreerNoeud(r, u"Classe", Classe6A);
      X::CreerDateTime(r, u"Date", ADate, false);
      if (AProfesseur) TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", AProfesseur);
    });
  }
  static Cardinal Cardinal_(TNoeudXml ANoeud, core::StringView ANom) {
    Cardinal v = 0;
    EXPECT_FALSE(X::GetCardinal(v, ANoeud, ANom)) << platform::U8(String(ANom));
    return v;
  }
  static std::optional<bool> Booleen(TNoeudXml ANoeud, core::StringView ANom) {
    bool v = false;
    if (X::GetBoolean(v, ANoeud, ANom)) return std::nullopt;
    return v;
  }
  static std::vector<TDateTime> Dates(TNoeudXml AListe) {
    std::vector<TDateTime> r;
    for (const auto& d : AListe.Enfants(u"Date")) {
      TDateTime v = 0;
      X::GetDateTime(v, d, u"", false);
      r.push_back(v);
    }
    return r;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  void Maintenant(TDateTime AInstant) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AInstant));
  }

  Cardinal Onglet = 0, Classe6A = 0, Maths = 0, Histoire = 0, CoursMaths = 0, CoursHistoire = 0;
  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml Reponse, Requete;
  TNoeudXml Racine, RacineRequete;
};

// ---- the presence page

TEST_F(PagesAbsences, PresenceWithNoneOfTheFourSettingsAnswersTheMessageAloneEvenWithMissedHours) {
  for (const char16_t* n : {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions"})
    Reglage(n, false);
  Absence(Eleve1, Place(kLundi, 1), Place(kLundi, 5), Maladie, 100);
  const TNoeudXml page = Presence(kPremiere, kDerniere, Eleve1);
  ASSERT_EQ(Noms(page), std::vector<String>{u"Message"});
  String message;
  X::GetString(message, page, u"Message");
  EXPECT_EQ(message, core::Traduire(u"VlqHttpComposeRetardAucunePublication"));
  // One setting is enough to answer the events.
  Reglage(u"PublierRetards", true);
  EXPECT_TRUE(Presence(kPremiere, kDerniere, Eleve1).Enfant(u"Message").EstNul());
}

TEST_F(PagesAbsences, PresenceListsTheYearsEventsInOrderWithTheirNodesAndTotals) {
  const Cardinal fermee = Absence(Eleve1, Place(kLundi, 1), Place(kLundi, 5), Maladie, 150);
  const Cardinal ouverte = Absence(Eleve1, Place(D(2026, 10, 19), 0), sl::kPlaceFinAbsenceOuverte, Famille, 100);
  Absence(Eleve2, Place(kLundi, 0), Place(kLundi, 7), Maladie, 200);  // another student's
  const Cardinal retard = Retard(Eleve1, Place(kLundi + 7, 2), 10);
  const Cardinal exclusionCours = Nature(core::Traduire(u"VlqPunitionExclusionCours"), sl::TypeGenrePunition::GP_ExclusionCours);
  const Cardinal comportement = ObjetDossier(u"Bavardage", model::shared::TypeGenreCategorieDossier::CD_Comportement);
  const Cardinal exclusion = Punition(Eleve1, exclusionCours, kLundi + 8, 0, Place(kLundi + 8, 4), 2);
  Base->XiPunition()->ModifierArticle(exclusion, [&] {
    auto p = Base->XiPunition()->Get(exclusion);
    p.NumeroObjetDossier = comportement;
    return p;
  }());
  const Cardinal deuxRepas = Repas(Eleve1, kLundi + 9, true, true);
  Repas(Eleve1, kLundi + 10, false, false);  // planned only: not missed
  const Cardinal soir = Repas(Eleve1, kLundi + 11, false, true);

  const TNoeudXml page = Presence(kPremiere, kDerniere, Eleve1);
  const auto evenements = page.Enfants(u"Absence");
  ASSERT_EQ(evenements.size(), 7u) << page.EnTexteUtf8();
  const std::pair<String, const char16_t*> attendus[] = {
      {IdentDe(Base->XiAbsenceEleve(), fermee), u"13"},  {IdentDe(Base->XiAbsenceEleve(), ouverte), u"13"},
      {IdentDe(Base->XiRetard(), retard), u"14"},       {IdentDe(Base->XiPunition(), exclusion), u"15"},
      {IdentDe(Base->XiAbsenceRepas(), deuxRepas), u"22"}, {IdentDe(Base->XiAbsenceRepas(), deuxRepas), u"22"},
      {IdentDe(Base->XiAbsenceRepas(), soir), u"22"}};
  for (size_t i = 0; i < evenements.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(evenements[i].AttributOu(u"N", u""), attendus[i].first);
    EXPECT_EQ(evenements[i].AttributOu(u"G", u""), attendus[i].second);
    EXPECT_FALSE(evenements[i].Attribut(u"L").has_value());
  }
  // The closed absence and the open one.
  EXPECT_EQ(evenements[0].Enfant(u"NbrJours").Texte(), webserver::_THttpChaine::DoubleToString(1.5));
  EXPECT_EQ(Booleen(evenements[0], u"Ouverte"), false);
  EXPECT_EQ(Cardinal_(evenements[0], u"PlaceFin"), Place(kLundi, 5));
  EXPECT_EQ(evenements[0].Enfant(u"Motif").AttributOu(u"L", u""), u"Maladie");
  EXPECT_EQ(Booleen(evenements[1], u"Ouverte"), true);
  const Cardinal finOuverte = Cardinal_(evenements[1], u"PlaceFin");
  EXPECT_NE(finOuverte, sl::kPlaceFinAbsenceOuverte);
  EXPECT_GE(finOuverte, Place(D(2026, 10, 19), 0));
  EXPECT_LE(finOuverte, Place(D(2026, 10, 20), 7)) << "no later than today";
  // The lateness, the exclusion over its two places, the meals midday first.
  EXPECT_EQ(Cardinal_(evenements[2], u"Duree"), 10u);
  EXPECT_EQ(Cardinal_(evenements[2], u"PlaceFin"), Place(kLundi + 7, 2));
  EXPECT_EQ(Cardinal_(evenements[3], u"PlaceDebut"), Place(kLundi + 8, 4));
  EXPECT_EQ(Cardinal_(evenements[3], u"PlaceFin"), Place(kLundi + 8, 5));
  EXPECT_EQ(evenements[3].Enfant(u"Motif").AttributOu(u"L", u""), u"Bavardage");
  EXPECT_EQ(Cardinal_(evenements[4], u"DemiJournee"), 0u);
  EXPECT_EQ(Cardinal_(evenements[5], u"DemiJournee"), 1u);
  EXPECT_EQ(Cardinal_(evenements[6], u"DemiJournee"), 1u);

  // Totals, each only when not 0.
  std::map<String, Cardinal> nombres;
  for (const auto& r : page.Enfant(u"Recapitulatifs").Enfants(u"Recapitulatif"))
    nombres[r.AttributOu(u"G", u"")] = Cardinal_(r, u"Nombre");
  EXPECT_EQ(nombres[u"13"], 2u) << "2.5 half-days, truncated";
  EXPECT_EQ(nombres[u"14"], 1u);
  EXPECT_EQ(nombres[u"15"], 1u);
  EXPECT_EQ(nombres[u"22"], 3u) << "two missed meals, then an evening";
}

TEST_F(PagesAbsences, PresenceOverDatesKeepsToThemAndWritesNoTotalOfZero) {
  Absence(Eleve1, Place(kLundi, 1), Place(kLundi, 5), Maladie, 100);
  Retard(Eleve1, Place(kLundiSuivant, 2), 5);  // the next Monday: outside
  const TNoeudXml page = Presence(kLundi, kVendredi, Eleve1);
  const auto evenements = page.Enfants(u"Absence");
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].AttributOu(u"G", u""), u"13");
  const auto recapitulatifs = page.Enfant(u"Recapitulatifs").Enfants(u"Recapitulatif");
  ASSERT_EQ(recapitulatifs.size(), 1u);
  EXPECT_EQ(recapitulatifs[0].AttributOu(u"G", u""), u"13");
  // A student without events: the empty totals only.
  const TNoeudXml vide = Presence(kPremiere, kDerniere, Eleve2);
  EXPECT_TRUE(vide.Enfants(u"Absence").empty());
  EXPECT_FALSE(vide.Enfant(u"Recapitulatifs").EstNul());
  EXPECT_TRUE(vide.Enfant(u"Recapitulatifs").Enfants().empty());
  // No student: nothing, and no error.
  EXPECT_TRUE(Presence(kPremiere, kDerniere, 0).Enfants().empty());
}

TEST_F(PagesAbsences, MissedHoursPerSubjectCountTheWholeAbsenceAndFollowTheirSetting) {
  // Monday then Tuesday; the page asks only for Tuesday, the lessons are on Monday.
  Absence(Eleve1, Place(kLundi, 0), Place(kLundi + 1, 7), Maladie, 200);
  const Integer minutes = Base->ParametresGrille()->DureePlaceEnMinutes();
  ASSERT_GT(minutes, 0);
  const TNoeudXml page = Presence(kLundi + 1, kLundi + 1, Eleve1);
  const auto matieres = page.Enfant(u"Matieres").Enfants(u"Matiere");
  ASSERT_EQ(matieres.size(), 2u) << page.EnTexteUtf8();
  // Label order: history, then maths.
  const std::pair<Cardinal, Integer> attendus[] = {{Histoire, 3 * minutes}, {Maths, 2 * minutes}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(matieres[i].AttributOu(u"N", u""), IdentDe(Base->XiMatiere(), attendus[i].first));
    String duree;
    X::GetString(duree, matieres[i], u"Duree");
    EXPECT_EQ(duree, business::assessment::StrDureeEnMinutes(attendus[i].second));
  }
  Reglage(u"PublierHeuresManquees", false);
  const TNoeudXml sans = Presence(kLundi + 1, kLundi + 1, Eleve1);
  EXPECT_TRUE(sans.Enfant(u"Matieres").EstNul());
  EXPECT_EQ(sans.Enfants(u"Absence").size(), 1u);
}

TEST_F(PagesAbsences, TheWriterAddsUpOnlyIntoARecordThatAsksAndNoPageKeepsItsCountForTheNext) {
  const Cardinal a = Absence(Eleve1, Place(kLundi, 0), Place(kLundi, 7), Maladie, 200);
  const auto ecrire = [&](TEtatDonneesAbsence& AEtat) {
    Base->XiAbsenceEleve()->AccederParNumero(a);
    THttpDonneesAbsence::AjouterAbsenceEleve(Racine, Contexte(E::Espace_Parent), AEtat);
  };
  TEtatDonneesAbsence cumul{.CumulerHeuresParMatiere = true};
  ecrire(cumul);
  ASSERT_EQ(cumul.PlacesParMatiere.size(), Base->XiMatiere()->NombreArticles());
  EXPECT_EQ(cumul.PlacesParMatiere, (std::vector<Cardinal>{3, 2}));
  TEtatDonneesAbsence sans;
  ecrire(sans);
  EXPECT_TRUE(sans.PlacesParMatiere.empty());
  // Each presence page counts its own: the same hours again after a page and a sheet.
  const auto heures = [&] {
    std::vector<String> r;
    for (const auto& m : Presence(kLundi, kLundi, Eleve1).Enfant(u"Matieres").Enfants(u"Matiere"))
      r.push_back(m.Enfant(u"Duree").Texte());
    return r;
  };
  const auto premieres = heures();
  ASSERT_EQ(premieres.size(), 2u);
  Feuille(E::Espace_Etablissement, kLundi);
  Appeler(&THttpDonneesAbsence::PageMobileFeuilleAppel, E::Mobile_Professeur, [](TNoeudXml) {});
  EXPECT_EQ(heures(), premieres);
}

// ---- entry dates

TEST_F(PagesAbsences, EntryDatesOnASunday) {
  Maintenant(kDimanche + 10.0 / 24);
  // Thursday is a holiday.
  Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
    j.DateDebut = kLundi + 3;
    j.DateFin = kLundi + 3 + 0.999;
  });
  const Cardinal sansProfil = Professeur(false);
  const Cardinal troisJours = Professeur(true, 3);
  struct TCas {
    E Espace;
    Cardinal Professeur;
    std::vector<TDateTime> Dates;
    bool Active;
  };
  const TCas cas[] = {
      {E::Espace_Etablissement, 0, {kVendredi}, true},
      {E::Espace_Professeur, troisJours, {kDimanche, kVendredi, kLundi + 2, kLundi + 1}, false},
      {E::Espace_Professeur, sansProfil, {kDimanche}, false},
      {E::Mobile_Professeur, troisJours, {kDimanche, kVendredi, kLundi + 2, kLundi + 1}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Espace));
    const TNoeudXml page = Appeler(&THttpDonneesAbsence::PageSaisie_General, c.Espace, [&](TNoeudXml r) {
      if (c.Professeur) TXmlDonneesProfesseur::CreerNoeud(r, u"Ressource", c.Professeur);
    });
    EXPECT_EQ(Dates(page.Enfant(u"ListeDatesSaisieAbsences")), c.Dates);
    EXPECT_EQ(Booleen(page, u"DateCouranteActive"), c.Active);
  }
  // On an open day, the list starts with it and it is active.
  Maintenant(kLundiSuivant + 0.5);
  const TNoeudXml lundi = Appeler(&THttpDonneesAbsence::PageSaisie_General, E::Espace_Professeur, [&](TNoeudXml r) {
    TXmlDonneesProfesseur::CreerNoeud(r, u"Ressource", troisJours);
  });
  EXPECT_EQ(Dates(lundi.Enfant(u"ListeDatesSaisieAbsences")),
            (std::vector<TDateTime>{kLundiSuivant, kVendredi, kLundi + 2, kLundi + 1}));
  EXPECT_EQ(Booleen(lundi, u"DateCouranteActive"), true);
}

TEST_F(PagesAbsences, GeneralDataListTheReasonsAndThePunishmentKindsWithoutTheCourseExclusion) {
  using C = model::shared::TypeGenreCategorieDossier;
  const Cardinal bavardage = ObjetDossier(u"Bavardage", C::CD_Comportement);
  ObjetDossier(u"Fievre", C::CD_Sante);
  const Cardinal exclusion = Nature(core::Traduire(u"VlqPunitionExclusionCours"), sl::TypeGenrePunition::GP_ExclusionCours);
  const Cardinal retenue = Nature(u"Retenue", sl::TypeGenrePunition::GP_Retenues);
  const Cardinal devoir = Nature(u"Devoir", sl::TypeGenrePunition::GP_Devoir);
  const Cardinal autorise = Professeur(true, 0, true), refuse = Professeur(true, 0, false);
  const auto general = [&](E AEspace, Cardinal AProfesseur) {
    return Appeler(&THttpDonneesAbsence::PageSaisie_General, AEspace,
                   [&](TNoeudXml r) { TXmlDonneesProfesseur::CreerNoeud(r, u"Ressource", AProfesseur); });
  };
  const TNoeudXml page = general(E::Espace_Professeur, autorise);
  EXPECT_EQ(Cardinal_(page, u"DureeRetard"), Base->ParametresAbsence()->DureeRetardDefaut());
  const auto motifs = page.Enfant(u"ListeMotifsExclusion").Enfants(u"MotifExclusion");
  ASSERT_EQ(motifs.size(), 2u);
  EXPECT_EQ(motifs[0].AttributOu(u"N", u""), u"0");
  EXPECT_EQ(motifs[0].AttributOu(u"L", u""), core::Traduire(u"EcnAffSaisieAbsRetParProfMotifNonPrecise"));
  EXPECT_EQ(motifs[1].AttributOu(u"N", u""), IdentDe(Base->XiObjetDossier(), bavardage));
  const auto natures = page.Enfant(u"ListeNaturePunition").Enfants(u"NaturePunition");
  ASSERT_EQ(natures.size(), 2u);
  // By label: "Devoir", "Retenue"; never the course exclusion.
  EXPECT_EQ(natures[0].AttributOu(u"N", u""), IdentDe(Base->XiNaturePunition(), devoir));
  EXPECT_EQ(natures[0].AttributOu(u"G", u""), u"3");
  EXPECT_EQ(natures[1].AttributOu(u"N", u""), IdentDe(Base->XiNaturePunition(), retenue));
  for (const auto& n : natures) EXPECT_NE(n.AttributOu(u"N", u""), IdentDe(Base->XiNaturePunition(), exclusion));
  // No right, or another space: no list of kinds.
  EXPECT_TRUE(general(E::Espace_Professeur, refuse).Enfant(u"ListeNaturePunition").EstNul());
  EXPECT_TRUE(general(E::Espace_Etablissement, autorise).Enfant(u"ListeNaturePunition").EstNul());
}

// ---- the roll-call sheet

TEST_F(PagesAbsences, ASheetWithoutACourseStartsAtTheFirstOpenPlaceBeforeTheDayAndSpansASequence) {
  const Cardinal p = Place(kLundi);
  struct TCas {
    double Heure;
    Cardinal Debut;
  };
  // 06h00: before the first place; 09h10: place 2; 18h00: after the day, the
  // sequence held within it.
  for (const TCas& c : {TCas{6, p}, TCas{9 + 10.0 / 60, p + 2}, TCas{18, p + 6}}) {
    SCOPED_TRACE(c.Heure);
    Maintenant(kVendredi + c.Heure / 24);
    const TNoeudXml page = Feuille(E::Espace_Etablissement, kLundi);
    EXPECT_EQ(Cardinal_(page, u"PlaceGrilleDebut"), p);
    EXPECT_EQ(Cardinal_(page, u"PlaceSaisieDebut"), c.Debut);
    EXPECT_EQ(Cardinal_(page, u"PlaceSaisieFin"), c.Debut + 1);
    EXPECT_EQ(Booleen(page, u"AvecSuppressionAutreAbsence"), true);
    EXPECT_EQ(page.Enfant(u"ListeEleves").Enfants(u"Eleve").size(), 2u);
  }
  // A free morning: from the afternoon's first place.
  model::params::TypeDemiJoursLibres libres{};
  libres[static_cast<size_t>(model::params::TypeDemiJournee::Matin)][0] = true;  // Monday
  Base->ParametresGrille()->InitialiserJoursLibres(libres);
  Maintenant(kVendredi + 6.0 / 24);
  EXPECT_EQ(Cardinal_(Feuille(E::Espace_Etablissement, kLundi), u"PlaceSaisieDebut"), p + 4);
  // The teachers' space follows the absence parameter.
  EXPECT_EQ(Booleen(Feuille(E::Espace_Professeur, kLundi), u"AvecSuppressionAutreAbsence"),
            Base->ParametresAbsence()->AutorisationProfASupprimerAbsenceVS());
}

TEST_F(PagesAbsences, ASheetOfACourseHasItsPlacesItsClassAndWhatIsKnownOfEachStudentThatDay) {
  const Cardinal prof = Professeur(true, 0, true);
  Absence(Eleve1, Place(kLundi, 0), Place(kLundi, 1), Maladie, 50);
  Retard(Eleve1, Place(kLundi, 4), 5);
  Absence(Eleve2, Place(kLundi - 7, 0), sl::kPlaceFinAbsenceOuverte, Famille);  // open since the week before
  const Cardinal retenue = Nature(u"Retenue", sl::TypeGenrePunition::GP_Retenues);
  const Cardinal punition = Punition(Eleve1, retenue, kLundi, prof);
  Base->XiPunition()->ModifierArticle(punition, [&] {
    auto p = Base->XiPunition()->Get(punition);
    p.Circonstance = u"En classe";
    p.DureePunition = 2;
    return p;
  }());
  // A visit to the infirmary that morning, his classmate along.
  const Cardinal passage = Ligne(Base->XiPassageInfirmerie(), [&](sl::TypePassageInfirmerie& v) {
    v.NumeroEleve = Eleve1;
    v.HeureDepart = kLundi + 10.0 / 24;
    v.HeureRetour = kLundi + 10.5 / 24;
    v.NumeroAccompagnateur = Eleve2;
    v.Commentaire = u"Mal de tete\r\nrepos";
  });
  const TNoeudXml page = Feuille(E::Espace_Professeur, kLundi, CoursHistoire, prof);
  EXPECT_EQ(Cardinal_(page, u"PlaceSaisieDebut"), Place(kLundi, 4));
  EXPECT_EQ(Cardinal_(page, u"PlaceSaisieFin"), Place(kLundi, 6));
  const auto eleves = page.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 2u);
  const TNoeudXml durand = eleves[0].AttributOu(u"N", u"") == IdentDe(Base->XiEleve(), Eleve1) ? eleves[0] : eleves[1];
  const TNoeudXml martin = durand == eleves[0] ? eleves[1] : eleves[0];
  ASSERT_EQ(martin.AttributOu(u"N", u""), IdentDe(Base->XiEleve(), Eleve2));
  EXPECT_EQ(Booleen(durand, u"ExisteAbsenceOuverte"), false);
  EXPECT_EQ(Booleen(martin, u"ExisteAbsenceOuverte"), true);
  EXPECT_TRUE(Booleen(durand, u"AbsentAuDernierCours").has_value()) << "a course and a teacher are given";
  EXPECT_EQ(Cardinal_(durand, u"DernierePlace"), Place(kLundi, 1));
  const auto evenements = durand.Enfants(u"Absence");
  ASSERT_EQ(evenements.size(), 3u);
  EXPECT_EQ(evenements[0].AttributOu(u"G", u""), u"13");
  EXPECT_EQ(evenements[1].AttributOu(u"G", u""), u"14");
  EXPECT_EQ(evenements[2].AttributOu(u"G", u""), u"21");
  EXPECT_EQ(evenements[2].AttributOu(u"N", u""), IdentDe(Base->XiPassageInfirmerie(), passage));
  EXPECT_EQ(evenements[2].Enfant(u"Eleve").AttributOu(u"N", u""), IdentDe(Base->XiEleve(), Eleve2));
  String commentaire;
  X::GetString(commentaire, evenements[2], u"Commentaire");
  EXPECT_EQ(commentaire, u"Mal de tete\r\nrepos");
  EXPECT_FALSE(evenements[2].Enfant(u"DateDebut").EstNul());
  EXPECT_EQ(martin.Enfants(u"Absence").size(), 1u) << "his open absence covers the day";
  // The teacher's punishment of that day, and none for the other student.
  const auto punitions = durand.Enfant(u"ListePunitions").Enfants(u"Punition");
  ASSERT_EQ(punitions.size(), 1u);
  EXPECT_EQ(punitions[0].AttributOu(u"N", u""), IdentDe(Base->XiPunition(), punition));
  EXPECT_EQ(punitions[0].Enfant(u"NaturePunition").AttributOu(u"G", u""), u"1");
  EXPECT_FALSE(punitions[0].Enfant(u"NaturePunition").Attribut(u"L").has_value());
  String circonstance;
  X::GetString(circonstance, punitions[0], u"Circonstance");
  EXPECT_EQ(circonstance, u"En classe");
  EXPECT_TRUE(punitions[0].Enfant(u"Commentaire").EstNul());
  EXPECT_EQ(Cardinal_(punitions[0], u"Duree"), 2u);
  EXPECT_TRUE(martin.Enfant(u"ListePunitions").EstNul());
  // Without the right, no list at all.
  const Cardinal sansDroit = Professeur(true, 0, false);
  Base->XiPunition()->ModifierArticle(punition, [&] {
    auto p = Base->XiPunition()->Get(punition);
    p.NumeroProfesseurDemandeur = sansDroit;
    return p;
  }());
  const TNoeudXml refuse = Feuille(E::Espace_Professeur, kLundi, CoursHistoire, sansDroit);
  for (const auto& e : refuse.Enfant(u"ListeEleves").Enfants(u"Eleve")) EXPECT_TRUE(e.Enfant(u"ListePunitions").EstNul());
}

TEST_F(PagesAbsences, ASheetOfACourseThatIsNotThereHasAZeroWindowAndNoStudent) {
  const TNoeudXml page = Feuille(E::Espace_Professeur, kLundi, CoursHistoire + 100);
  EXPECT_EQ(Cardinal_(page, u"PlaceSaisieDebut"), 0u);
  EXPECT_EQ(Cardinal_(page, u"PlaceSaisieFin"), 0u);
  EXPECT_TRUE(page.Enfant(u"ListeEleves").Enfants().empty());
}

// ---- the lessons an absence misses

TEST_F(PagesAbsences, AnOpenAbsenceMissesEveryLessonOfTheSubjectFromItsStartUpToNow) {
  // Open since Monday 7 September; now is Tuesday 20 October at noon.
  Absence(Eleve1, Place(kLundi, 1), sl::kPlaceFinAbsenceOuverte, Maladie);
  const auto lecons = [&](Cardinal ACours, Cardinal AEleve) {
    const TNoeudXml page = Appeler(&THttpDonneesAbsence::PageSaisie_Cours, E::Espace_Professeur, [&](TNoeudXml r) {
      TXmlDonneesEleve::CreerNoeud(r, u"Eleve", AEleve);
      TXmlDonneesProduitTemp::CreerCours(r, u"Cours", -1, static_cast<Integer>(ACours), u"", -1);
    });
    std::vector<Cardinal> r;
    for (const auto& c : page.Enfants(u"Cours")) r.push_back(Cardinal_(c, u"Debut"));
    return r;
  };
  // Maths on the 7 September started before the absence (place 0 of 0-1):
  // its lesson counts from the following Monday; history from that day.
  std::vector<Cardinal> maths, histoire;
  for (TDateTime lundi = kLundi; lundi <= D(2026, 10, 19); lundi += 7) {
    if (lundi > kLundi) maths.push_back(Place(lundi, 0));
    histoire.push_back(Place(lundi, 4));
  }
  EXPECT_EQ(lecons(CoursMaths, Eleve1), maths);
  EXPECT_EQ(lecons(CoursHistoire, Eleve1), histoire);
  EXPECT_TRUE(lecons(CoursHistoire, Eleve2).empty());
  EXPECT_TRUE(lecons(CoursHistoire + 100, Eleve1).empty());
}

// ---- the mobile pages

TEST_F(PagesAbsences, TheMobileListOfCoursesGivesTheTimetableTheOldestAndLatestEntryDates) {
  Maintenant(kVendredi + 0.4);
  const Cardinal prof = Professeur(true, 2);
  TDateTime debut = 0, fin = 0;
  Cardinal appels = 0;
  InstallerPageEmploiDuTemps([&](TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
    ++appels;
    EXPECT_EQ(ARequete.Enfants(u"DateDebut").size(), 1u);
    X::GetDateTime(debut, ARequete, u"DateDebut", true);
    X::GetDateTime(fin, ARequete, u"DateFin", true);
    EXPECT_EQ(AContexte.NumeroUtilisateur, 0u);
    EXPECT_EQ(AContexte.Espace, E::Mobile_Professeur);
    EXPECT_EQ(&AContexte.Base, Base.get());
    X::CreerCategorie(AReponse, u"Cours", -1, -1);
  });
  const TNoeudXml page = Appeler(&THttpDonneesAbsence::PageMobileListeCours, E::Mobile_Professeur, [&](TNoeudXml r) {
    TXmlDonneesProfesseur::CreerNoeud(r, u"Ressource", prof);
    X::CreerDateTime(r, u"DateDebut", kPremiere, false);  // rewritten
  });
  ASSERT_EQ(appels, 1u);
  EXPECT_EQ(debut, kLundi + 2);
  EXPECT_EQ(fin, kVendredi);
  EXPECT_EQ(Dates(page.Enfant(u"ListeDatesSaisieAbsences")), (std::vector<TDateTime>{kVendredi, kLundi + 3, kLundi + 2}));
  EXPECT_FALSE(page.Enfant(u"Cours").EstNul());
  // Without the timetable page: the dates alone.
  InstallerPageEmploiDuTemps({});
  const TNoeudXml seule = Appeler(&THttpDonneesAbsence::PageMobileListeCours, E::Mobile_Professeur, [](TNoeudXml) {});
  EXPECT_EQ(Noms(seule), (std::vector<String>{u"ListeDatesSaisieAbsences", u"DateCouranteActive"}));
}

TEST_F(PagesAbsences, TheMobileSheetOfACourseListsItsClassWithoutPunishments) {
  const Cardinal prof = Professeur(true, 0, true);
  Punition(Eleve1, Nature(u"Retenue", sl::TypeGenrePunition::GP_Retenues), kLundi, prof);
  const TNoeudXml page = Appeler(&THttpDonneesAbsence::PageMobileFeuilleAppel, E::Mobile_Professeur, [&](TNoeudXml r) {
    TXmlDonneesProduitTemp::CreerCours(r, u"Cours", -1, static_cast<Integer>(CoursMaths), u"", -1);
    X::CreerDateTime(r, u"Date", kLundi, false);
  });
  EXPECT_EQ(Noms(page), (std::vector<String>{u"DureeRetard", u"PlaceGrilleDebut", u"AvecSuppressionAutreAbsence",
                                             u"ListeEleves"}));
  EXPECT_EQ(Cardinal_(page, u"PlaceGrilleDebut"), Place(kLundi));
  const auto eleves = page.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 2u);
  for (const auto& e : eleves) {
    EXPECT_TRUE(e.Enfant(u"ListePunitions").EstNul());
    EXPECT_TRUE(e.Enfant(u"AbsentAuDernierCours").EstNul()) << "no teacher";
  }
}

// ---- cursors

TEST_F(PagesAbsences, EveryPageLeavesTheCursorsWhereTheyWere) {
  const Cardinal prof = Professeur(true, 2, true);
  Absence(Eleve1, Place(kLundi, 0), sl::kPlaceFinAbsenceOuverte, Maladie, 100);
  Retard(Eleve1, Place(kLundi, 4), 5);
  Repas(Eleve1, kLundi, true, false);
  Punition(Eleve1, Nature(u"Retenue", sl::TypeGenrePunition::GP_Retenues), kLundi, prof);
  const std::pair<TPage, E> pages[] = {
      {&THttpDonneesAbsence::PagePresence, E::Espace_Parent},
      {&THttpDonneesAbsence::PageSaisie_General, E::Espace_Professeur},
      {&THttpDonneesAbsence::PageSaisie_Cours, E::Espace_Professeur},
      {&THttpDonneesAbsence::PageSaisie, E::Espace_Professeur},
      {&THttpDonneesAbsence::PageMobileListeCours, E::Mobile_Professeur},
      {&THttpDonneesAbsence::PageMobileFeuilleAppel, E::Mobile_Professeur},
  };
  for (const auto& [page, espace] : pages) {
    essai::PlacerCurseurs(*Base);
    const auto avant = essai::ReleverCurseurs(*Base);
    const TNoeudXml r = Appeler(page, espace, [&](TNoeudXml q) {
      X::CreerDateTime(q, u"DateDebut", kPremiere, false);
      X::CreerDateTime(q, u"DateFin", kDerniere, false);
      X::CreerDateTime(q, u"Date", kLundi, false);
      TXmlDonneesEleve::CreerNoeud(q, u"Eleve", Eleve1);
      TXmlDonneesProfesseur::CreerNoeud(q, u"Ressource", prof);
      TXmlDonneesProfesseur::CreerNoeud(q, u"Professeur", prof);
      TXmlDonneesProduitTemp::CreerCours(q, u"Cours", -1, static_cast<Integer>(CoursMaths), u"", -1);
    });
    EXPECT_FALSE(r.Enfants().empty());
    EXPECT_EQ(essai::ReleverCurseurs(*Base), avant) << r.EnTexteUtf8();
  }
}

}  // namespace
}  // namespace web::pages::t_http_donnees_absence_test
