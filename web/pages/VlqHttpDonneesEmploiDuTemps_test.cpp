#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiAbsencesEleve_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiSessionBase_test.h"
#include "web/pages/HttpDivers.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/THttpDonneesAbsence.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "webserver/HttpChaine.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/Objet_AnalyseRequeteXML.h"

namespace web::pages::vlq_http_donnees_emploi_du_temps_test {
namespace {

namespace as = model::assessment;
namespace sl = model::schoollife;
using business::people::essai::AppartenanceGroupe;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Integer;
using core::String;
using X = web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;
using V = webserver::TypeHttpVariable;
using T = THttpDonneesEmploiDuTemps;

String Texte(uint64_t A) { return platform::U16(std::to_string(A)); }

class TFichiersEssai final : public IGestionnaireFichiersPublies {
 public:
  String GetUrlFichierExterne(Cardinal ANumero) override { return u"fichiers/" + Texte(ANumero) + u"/lecon.pdf"; }
};

// The absence fixture's grid (Monday to Friday, 8 places of 30 minutes from
// 08h00; week 1 starts on Monday 31 August 2026, the year on 1 September);
// now is Tuesday 20 October 2026 (week 8) at noon. DURAND is in 6A and
// MARTIN in 6B all year, both in the group LATIN. Maths of 6A on Mondays at
// places 0-1 is shared by BERNARD and DUPONT; Latin of the group on Mondays
// at 4-5 is DUPONT's; Physics of 6B on Tuesdays at 8-9 is BERNARD's. In
// week 3 BERNARD is absent on Monday morning: Maths is cancelled and a
// replacement course of 6A by LEGRAND takes its places.
class PagesEmploiDuTemps : public business::people::essai::AbsencesDEleves {
 protected:
  static constexpr Integer kSemaine = 2, kSemaineRemplacee = 3;
  void SetUp() override {
    AbsencesDEleves::SetUp();
    Servie.emplace(*Base);
    Maintenant(D(2026, 10, 20) + 0.5);
    C6A = Classe(u"6A");
    C6B = Classe(u"6B");
    Appartenance(C6A, Eleve1, kPremiere, kDerniere);
    Appartenance(C6B, Eleve2, kPremiere, kDerniere);
    Latin = business::people::essai::Groupe(*Base, u"LATIN");
    AppartenanceGroupe(*Base, Latin, Eleve1, kPremiere, kDerniere);
    AppartenanceGroupe(*Base, Latin, Eleve2, kPremiere, kDerniere);
    Bernard = Professeur(u"BERNARD");
    Dupont = Professeur(u"DUPONT");
    Legrand = Professeur(u"LEGRAND");
    Maths = Cours(Matiere(u"Maths"), C6A, 0, 0, 2, {Bernard, Dupont});
    LatinCours = Cours(Matiere(u"Latin"), 0, Latin, 4, 2, {Dupont});
    Physique = Cours(Matiere(u"Physique"), C6B, 0, 8, 2, {Bernard});
    // Week 3: BERNARD absent Monday morning, Maths cancelled and replaced.
    const Cardinal debut = Place(kLundi + 7, 0);
    Absence = Ligne(Base->XiAbsenceRessource(), [&](sl::TypeAbsenceRessource& a) {
      a.PlaceDebut = debut;
      a.PlaceFin = debut + 3;
      a.NumeroProfesseur = Bernard;
    });
    Remplacement = Cours(Base->XiCours()->Get(Maths).NumeroMatiere, C6A, 0, 0, 2, {Legrand},
                         as::TypeStatutCours::CoursRemplacement, Semaine(kSemaineRemplacee));
    Ligne(Base->XiAnnulationCours(), [&](as::TypeAnnulationCours& a) {
      a.NumeroCours = Maths;
      a.CauseAnnulation = static_cast<Integer>(Absence);
      a.Domaine = Semaine(kSemaineRemplacee);
    });
    Ligne(Base->XiRelationCoursSubstitut(), [&](as::TypeRelationCoursSubstitut& r) {
      r.NumeroCoursNormal = Maths;
      r.NumeroCoursSubstitut = Remplacement;
      r.Domaine = Semaine(kSemaineRemplacee);
    });
    Racine = Reponse.CreerRacine(u"Reponse");
    RacineRequete = Requete.CreerRacine(u"Requete");
  }
  void TearDown() override {
    InstallerPageEmploiDuTemps({});
    InstallerCheminsSecurises({});
    InstallerGestionnaireFichiersPublies(nullptr);
    AbsencesDEleves::TearDown();
  }

  static core::TypeDomaine Semaine(Integer ASemaine) {
    core::TypeDomaine d;
    d.Inclure(ASemaine);
    return d;
  }
  void Maintenant(TDateTime AInstant) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AInstant));
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Professeur(const String& ANom, Cardinal AProfil = 0) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.NumeroAutorisation = AProfil;
    });
  }
  Cardinal Cours(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APlace, Cardinal ADuree,
                 std::initializer_list<Cardinal> AProfesseurs,
                 as::TypeStatutCours AStatut = as::TypeStatutCours::CoursNormal,
                 core::TypeDomaine ADomaine = core::TypeDomaine::Plein()) {
    const Cardinal n = Ligne(Base->XiCours(), [&](as::TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.NumeroClasse = AClasse;
      c.NumeroGroupe = AGroupe;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = ADomaine;
      c.StatutCours = AStatut;
      c.LibelleSalle = decltype(c.LibelleSalle)(u"S12");
    });
    for (const Cardinal p : AProfesseurs)
      Ligne(Base->XiRelationCoursRessource(), [&](as::TypeRelationCoursRessource& r) {
        r.NumeroCours = n;
        r.NumeroProfesseur = p;
      });
    return n;
  }
  // The course's diary entry of the week.
  Cardinal Entree(Cardinal ACours, Integer ASemaine, bool APublie, const String& ATitre = u"Fractions",
                  const String& AContenu = u"", Cardinal ACategorie = 0) {
    return Ligne(Base->XiCahierDeTexte(), [&](sl::TypeCahierDeTexte& e) {
      e.NumeroCours = ACours;
      e.Domaine = Semaine(ASemaine);
      e.Publie = APublie;
      e.Titre = ATitre;
      e.Contenu = AContenu;
      e.NumeroCategorie = ACategorie;
    });
  }
  Cardinal Taf(Cardinal AEntree, TDateTime ADate, sl::TypeGenreTravailAFaire AGenre, const String& ALibelle,
               std::initializer_list<Cardinal> AEleves = {}) {
    const Cardinal n = Ligne(Base->XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) {
      t.NumeroCahierDeTexte = AEntree;
      t.Date = ADate;
      t.GenreTAF = AGenre;
      t.Libelle = ALibelle;
    });
    for (const Cardinal e : AEleves)
      Ligne(Base->XiRelationTravailAFaireEleve(), [&](sl::TypeRelationTravailAFaireEleve& r) {
        r.NumeroEleve = e;
        r.NumeroTravailAFaire = n;
      });
    return n;
  }
  Cardinal Document(Cardinal AProfesseur, model::shared::TypeNatureLienExterne ANature, Cardinal AFichier) {
    return Ligne(Base->XiDocumentJoint(), [&](sl::TypeDocumentJoint& d) {
      d.NumeroProfesseur = AProfesseur;
      d.LienExterne.NatureDocument = ANature;
      d.LienExterne.LibellePublie = u"Lecon " + Texte(AFichier);
      d.LienExterne.NumeroFichierExterne = AFichier;
      d.LienExterne.AdressePhysique = u"http://exemple.org/lecon";
    });
  }
  void Joindre(Cardinal ADocument, Cardinal AEntree, Cardinal ATaf = 0) {
    Ligne(Base->XiRelationDocumentJointTAF(), [&](sl::TypeRelationDocumentJointTAF& r) {
      r.NumeroDocumentJoint = ADocument;
      r.NumeroCahierDeTexte = AEntree;
      r.NumeroTravailAFaire = ATaf;
    });
  }
  // A setting of a tab.
  void Reglage(model::shared::TypeGenreOngletInternet AOnglet, const String& ANom, Cardinal AIndice, bool AValeur) {
    auto& t = TVlqHttpDivers::Table(*Base);
    using model::schoollife::essai::NoeudPublication;
    Cardinal onglets = TVlqHttpDivers::GetCategoriePublication(*Base, 0, u"Onglets", 0);
    if (!onglets) onglets = NoeudPublication(t, 0, u"Onglets", 0, V::TypeHttpCategorie, {}, 0, true);
    Cardinal onglet = TVlqHttpDivers::GetOngletPublication(*Base, static_cast<Cardinal>(AOnglet));
    if (!onglet)
      onglet = NoeudPublication(t, onglets, u"Onglet", static_cast<Cardinal>(AOnglet), V::TypeHttpCategorie, {}, 0, true);
    if (const Cardinal n = t.GetNumero(onglet, sl::TypeChaineCourte30(ANom), AIndice)) {
      auto r = t.Get(n);
      r.Valeur = AValeur ? u"true" : u"false";
      t.ModifierArticle(n, r);
      return;
    }
    NoeudPublication(t, onglet, ANom, AIndice, V::TypeHttpBoolean, AValeur ? u"true" : u"false", 0, true);
  }

  // A call on the fixture's base from that space, user and session.
  TContexteAppel Contexte(E AEspace, Cardinal AUtilisateur = 0, Cardinal ASession = 0) const {
    TContexteAppel c = essai::ContexteEssai(*Base, AEspace, AUtilisateur);
    c.NumeroSession = ASession;
    return c;
  }
  TNoeudXml Demande(const std::function<void(TNoeudXml)>& AEcrire) {
    RacineRequete.SupprimerEnfants();
    AEcrire(RacineRequete);
    return RacineRequete;
  }
  template <class F>
  TNoeudXml Appeler(F&& APage, const std::function<void(TNoeudXml)>& AEcrire) {
    Racine.SupprimerEnfants();
    APage(Racine, Demande(AEcrire));
    return Racine;
  }
  // The timetable of the week for that space.
  TNoeudXml Semainier(E AEspace, Integer ASemaine, const std::function<void(TNoeudXml)>& AEcrire,
                      Cardinal AUtilisateur = 0) {
    return Appeler([&](TNoeudXml r, TNoeudXml q) { T::Page(r, q, Contexte(AEspace, AUtilisateur)); },
                   [&](TNoeudXml r) {
                     X::CreerCardinal(r, u"NumeroSemaine", static_cast<Cardinal>(ASemaine));
                     AEcrire(r);
                   });
  }
  static void Onglet(TNoeudXml r, model::shared::TypeGenreOngletInternet AOnglet) {
    X::CreerCategorie(r, u"Onglet", static_cast<Integer>(AOnglet), -1);
  }
  static void Ressource(TNoeudXml r, Integer AGenre, const web::protocol::TLiaisonXml& ALiaison, Cardinal ANumero) {
    X::CreerNoeud(ALiaison, r, u"Ressource", ANumero, AGenre);
  }
  static void CoursDemande(TNoeudXml r, Cardinal ACours, Integer ASemaine) {
    TXmlDonneesProduitTemp::CreerCours(r, u"Cours", -1, static_cast<Integer>(ACours), u"", -1);
    X::CreerCardinal(r, u"NumeroSemaine", static_cast<Cardinal>(ASemaine));
  }
  String IdentCours(Cardinal ACours) const { return Texte(Base->XiCours()->Get(ACours).Ident); }
  // The "Cours" children: Ident to status.
  static std::map<String, String> Cellules(TNoeudXml APere) {
    std::map<String, String> r;
    for (const auto& c : APere.Enfants(u"Cours")) r[c.AttributOu(u"N", u"")] = c.AttributOu(u"G", u"");
    return r;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  // The "Contenu" lines of a cell: (kind, label or "-" without one).
  static std::vector<std::pair<String, String>> Contenus(TNoeudXml ACellule) {
    std::vector<std::pair<String, String>> r;
    for (const auto& c : ACellule.Enfants(u"Contenu"))
      r.emplace_back(c.AttributOu(u"G", u""), c.AttributOu(u"L", u"-"));
    return r;
  }
  static std::optional<bool> Booleen(TNoeudXml ANoeud, core::StringView ANom) {
    bool v = false;
    if (X::GetBoolean(v, ANoeud, ANom)) return std::nullopt;
    return v;
  }
  static String Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const EDonneesEmploiDuTemps& e) {
      return platform::U16(e.what());
    }
    return u"(none)";
  }

  Cardinal C6A = 0, C6B = 0, Latin = 0, Bernard = 0, Dupont = 0, Legrand = 0;
  Cardinal Maths = 0, LatinCours = 0, Physique = 0, Remplacement = 0, Absence = 0;
  // The bindings and the dispatch read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml Reponse, Requete;
  TNoeudXml Racine, RacineRequete;
};

// ---- cells

TEST_F(PagesEmploiDuTemps, ACourseOnAHolidayOrOutsideTheYearHasNoCellEvenInItsWeeks) {
  Ligne(Base->XiJourFerie(), [&](as::TypeJourFerie& f) {
    f.DateDebut = kLundi + 14;  // Monday of week 4
    f.DateFin = kLundi + 14 + 0.99;
  });
  struct Cas {
    Integer Semaine;
    bool AvecMaths;
  };
  // Week 1's Monday is 31 August, before the year's first date.
  for (const Cas& c : {Cas{1, false}, Cas{2, true}, Cas{4, false}, Cas{5, true}}) {
    const auto cellules = Cellules(Semainier(E::Espace_Eleve, c.Semaine, [&](TNoeudXml r) {
      TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1);
    }));
    EXPECT_EQ(cellules.contains(IdentCours(Maths)), c.AvecMaths) << c.Semaine;
    EXPECT_EQ(cellules.contains(IdentCours(LatinCours)), c.AvecMaths) << c.Semaine << ": Latin is on Mondays too";
    EXPECT_FALSE(cellules.contains(IdentCours(Physique))) << "not DURAND's";
  }
  // The year ending on a Monday: that week's Tuesday course is past it.
  const TDateTime lundiFinal = D(2027, 6, 28);
  Base->ParametresAnnee()->SetPremiereEtDerniereDate(kPremiere, lundiFinal, true);
  const auto derniere = Cellules(Semainier(E::Espace_Eleve, NumeroSemaineDeDate(*Base, lundiFinal),
                                           [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1); }));
  EXPECT_TRUE(derniere.contains(IdentCours(Maths)));
  const auto martin = Cellules(Semainier(E::Espace_Eleve, NumeroSemaineDeDate(*Base, lundiFinal),
                                         [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve2); }));
  EXPECT_FALSE(martin.contains(IdentCours(Physique)));
  EXPECT_TRUE(martin.contains(IdentCours(LatinCours)));
}

TEST_F(PagesEmploiDuTemps, ACancelledCourseCoveredForTheStudentHasNoCellWhileTheClassSeesItCancelled) {
  const auto eleve = Cellules(Semainier(E::Espace_Eleve, kSemaineRemplacee,
                                        [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1); }));
  EXPECT_FALSE(eleve.contains(IdentCours(Maths)));
  EXPECT_EQ(eleve.at(IdentCours(Remplacement)), u"2");
  const TNoeudXml classe = Semainier(E::Espace_Professeur, kSemaineRemplacee, [&](TNoeudXml r) {
    Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse);
    Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6A);
  });
  ASSERT_EQ(Cellules(classe).at(IdentCours(Maths)), u"1");
  const auto cellule = X::GetCategorieParNumero(classe, u"Cours", Base->XiCours()->Get(Maths).Ident);
  String statut;
  EXPECT_FALSE(X::GetString(statut, cellule, u"Statut")) << "a cell of status 1 says its state";
  EXPECT_EQ(statut, business::assessment::StrEtatCoursSurSemaine(Maths, kSemaineRemplacee,
                                                                 model::shared::TypeGenreRessource::Classe));
  // A normal week's cell has none.
  const TNoeudXml normale = Semainier(E::Espace_Professeur, kSemaine, [&](TNoeudXml r) {
    Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse);
    Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6A);
  });
  EXPECT_TRUE(X::GetCategorieParNumero(normale, u"Cours", Base->XiCours()->Get(Maths).Ident).Enfant(u"Statut").EstNul());
  // The teacher whose course it is sees it cancelled too: no replacement of his covers it.
  EXPECT_EQ(Cellules(Semainier(E::Espace_Professeur, kSemaineRemplacee,
                               [&](TNoeudXml r) { TXmlDonneesProfesseur::CreerNoeud(r, u"Membre", Bernard); }))
                .at(IdentCours(Maths)),
            u"1");
}

TEST_F(PagesEmploiDuTemps, PlaceCouranteOnlyWhenTodayIsInTheRangeAndAlwaysForASingleDay) {
  const TDateTime aujourdhui = D(2026, 10, 20);
  struct Cas {
    TDateTime Debut;
    std::optional<TDateTime> Fin;
    bool AvecPlace;
  };
  for (const Cas& c : {Cas{aujourdhui - 1, aujourdhui + 1, true}, Cas{aujourdhui + 1, aujourdhui + 3, false},
                       Cas{aujourdhui - 5, aujourdhui - 1, false}, Cas{aujourdhui + 7, std::nullopt, true},
                       Cas{aujourdhui, std::nullopt, true}}) {
    const TNoeudXml page = Appeler([&](TNoeudXml r, TNoeudXml q) { T::Page(r, q, Contexte(E::Espace_Eleve)); },
                                   [&](TNoeudXml r) {
                                     X::CreerDateTime(r, u"DateDebut", c.Debut, true);
                                     if (c.Fin) X::CreerDateTime(r, u"DateFin", *c.Fin, true);
                                     TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1);
                                   });
    EXPECT_EQ(!page.Enfant(u"PlaceCourante").EstNul(), c.AvecPlace) << c.Debut;
  }
  // 10h15 on Tuesday: the fifth place of the day in the grid of 30-minute places from 08h00.
  Maintenant(aujourdhui + 10.25 / 24);
  const TNoeudXml jour = Appeler([&](TNoeudXml r, TNoeudXml q) { T::Page(r, q, Contexte(E::Espace_Eleve)); },
                                 [&](TNoeudXml r) { X::CreerDateTime(r, u"DateDebut", aujourdhui, true); });
  Cardinal place = 0;
  EXPECT_FALSE(X::GetCardinal(place, jour, u"PlaceCourante"));
  EXPECT_EQ(place, PlaceZktDeDate(*Base, aujourdhui));
  EXPECT_EQ(place, kPpj + 4);
}

TEST_F(PagesEmploiDuTemps, TheMobileTeachersCourseListEndsInTheDaysTimetable) {
  InscrireProducteursEmploiDuTemps();
  Maintenant(kLundi + 1 + 0.5);  // Tuesday of week 2: the list's day
  Racine.SupprimerEnfants();
  THttpDonneesAbsence::PageMobileListeCours(Racine, Demande([&](TNoeudXml r) {
                                              TXmlDonneesProfesseur::CreerNoeud(r, u"Ressource", Bernard);
                                              TXmlDonneesProfesseur::CreerNoeud(r, u"Membre", Bernard);
                                            }),
                                            Contexte(E::Mobile_Professeur));
  const auto noms = Noms(Racine);
  ASSERT_GE(noms.size(), 3u);
  EXPECT_EQ(noms[0], u"ListeDatesSaisieAbsences");
  // BERNARD's lessons over the list's dates: Maths on Mondays, Physics on Tuesdays.
  const auto dates = Racine.Enfant(u"ListeDatesSaisieAbsences").Enfants(u"Date");
  ASSERT_FALSE(dates.empty());
  TDateTime recente = 0, ancienne = 0;
  X::GetDateTime(recente, dates.front(), u"", false);
  X::GetDateTime(ancienne, dates.back(), u"", false);
  std::set<String> attendus, vus;
  for (TDateTime d = std::floor(ancienne); d <= std::floor(recente); d += 1) {
    if (platform::JourDeLaSemaine(d) == 2) attendus.insert(IdentCours(Maths));
    if (platform::JourDeLaSemaine(d) == 3) attendus.insert(IdentCours(Physique));
  }
  for (const auto& [n, g] : Cellules(Racine)) vus.insert(n);
  EXPECT_FALSE(attendus.empty());
  EXPECT_EQ(vus, attendus);
  const auto cellule = Racine.Enfant(u"Cours");
  EXPECT_TRUE(Booleen(cellule, u"AppelFait").has_value()) << "the mobile teacher's cells say whether roll call is done";
}

TEST_F(PagesEmploiDuTemps, CellsListTheOtherTeachersAndTheClassOnlyWhereItIsNotTheTimetablesOwn) {
  const auto contenus = [&](E AEspace, const std::function<void(TNoeudXml)>& AEcrire, Cardinal ACours) {
    const TNoeudXml page = Semainier(AEspace, kSemaine, AEcrire);
    return Contenus(X::GetCategorieParNumero(page, u"Cours", Base->XiCours()->Get(ACours).Ident));
  };
  using L = std::vector<std::pair<String, String>>;
  // DUPONT's Maths: BERNARD alone, the class, no group, the room.
  EXPECT_EQ(contenus(E::Espace_Professeur, [&](TNoeudXml r) { TXmlDonneesProfesseur::CreerNoeud(r, u"Membre", Dupont); },
                     Maths),
            (L{{u"16", u"Maths"}, {u"3", StrNomProfesseur(Bernard)}, {u"1", u"6A"}, {u"2", u"-"}, {u"17", u"S12"}}));
  const auto classe = [&](TNoeudXml r) {
    Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse);
    Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6A);
  };
  EXPECT_EQ(contenus(E::Espace_Professeur, classe, Maths),
            (L{{u"16", u"Maths"}, {u"3", StrNomProfesseur(Bernard)}, {u"3", StrNomProfesseur(Dupont)}, {u"2", u"-"},
               {u"17", u"S12"}}));
  // The group's course in the class's week keeps its class line (none: no class) and its group.
  EXPECT_EQ(contenus(E::Espace_Professeur, classe, LatinCours),
            (L{{u"16", u"Latin"}, {u"3", StrNomProfesseur(Dupont)}, {u"1", u"-"}, {u"2", u"LATIN"}, {u"17", u"S12"}}));
}

TEST_F(PagesEmploiDuTemps, ReplacementsOffListOnlyThoseWithAReplacementAndOnAddTheNotAssuredTotals) {
  // A second cancelled course of DURAND with BERNARD absent and no replacement: Latin has no BERNARD; Maths of week 4.
  const Cardinal debut = Place(kLundi + 14, 0);
  const Cardinal absence2 = Ligne(Base->XiAbsenceRessource(), [&](sl::TypeAbsenceRessource& a) {
    a.PlaceDebut = debut;
    a.PlaceFin = debut + 1;
    a.NumeroProfesseur = Bernard;
  });
  Ligne(Base->XiAnnulationCours(), [&](as::TypeAnnulationCours& a) {
    a.NumeroCours = Maths;
    a.CauseAnnulation = static_cast<Integer>(absence2);
    a.Domaine = Semaine(4);
  });
  const auto page = [&](bool AAfficherNonRemplace) {
    Reglage(model::shared::TypeGenreOngletInternet::Onglet_Remplacements, u"AfficherNonRemplace", 1, AAfficherNonRemplace);
    return Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageRemplacements(r, q, Contexte(E::Espace_Parent)); },
                   [&](TNoeudXml r) {
                     TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve1);
                     X::CreerCategorie(r, u"Affichage", 1, -1);
                     core::TypeDomaine d;
                     d.InclurePlage(2, 6);
                     X::CreerDomaine(r, u"Domaine", d);
                   });
  };
  TNoeudXml sans = page(false);
  ASSERT_EQ(sans.Enfants(u"Cours").size(), 1u);
  const auto annule = sans.Enfant(u"Cours");
  EXPECT_EQ(annule.AttributOu(u"N", u""), IdentCours(Maths));
  EXPECT_EQ(annule.AttributOu(u"G", u""), u"0") << "the stored status";
  EXPECT_EQ(Cellules(annule), (std::map<String, String>{{IdentCours(Remplacement), u"2"}}));
  EXPECT_TRUE(sans.Enfant(u"DureeNonAssuree").EstNul());
  String remplacee;
  EXPECT_FALSE(X::GetString(remplacee, sans, u"DureeRemplacee"));
  EXPECT_EQ(remplacee, StrDureePlaces(2));

  TNoeudXml avec = page(true);
  ASSERT_EQ(avec.Enfants(u"Cours").size(), 2u);
  String total, premier, second;
  EXPECT_FALSE(X::GetString(total, avec, u"DureeNonAssuree"));
  EXPECT_EQ(total, StrDureePlaces(2));
  EXPECT_FALSE(X::GetString(premier, avec.Enfants(u"Cours")[0], u"DureeNonAssuree"));
  EXPECT_EQ(premier, u"") << "the replaced course is assured";
  EXPECT_FALSE(X::GetString(second, avec.Enfants(u"Cours")[1], u"DureeNonAssuree"));
  EXPECT_EQ(second, StrDureePlaces(2));
}

TEST_F(PagesEmploiDuTemps, TheCourseSheetIsEmptyForAnotherStudentsCourseAndPutsTheReplacedCourseFirst) {
  const auto fiche = [&](E AEspace, Cardinal ACours, Integer ASemaine, const std::function<void(TNoeudXml)>& AEcrire) {
    return Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(AEspace, 0, 7)); },
                   [&](TNoeudXml r) {
                     AEcrire(r);
                     CoursDemande(r, ACours, ASemaine);
                     Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps);
                   });
  };
  const auto durand = [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1); };
  EXPECT_TRUE(Noms(fiche(E::Espace_Parent, Physique, kSemaine, durand)).empty());
  EXPECT_EQ(Noms(fiche(E::Espace_Parent, Maths, kSemaine, durand)), std::vector<String>{u"Cours"});
  const TNoeudXml remplacee = fiche(E::Espace_Professeur, Remplacement, kSemaineRemplacee, [&](TNoeudXml r) {
    Ressource(r, 3, LiaisonXml(TypeLiaisonXml::Professeur), Legrand);
  });
  const auto cours = remplacee.Enfants(u"Cours");
  ASSERT_EQ(cours.size(), 2u);
  EXPECT_EQ(cours[0].AttributOu(u"N", u""), IdentCours(Maths));
  EXPECT_EQ(cours[0].AttributOu(u"G", u""), u"1");
  std::map<String, String> absents;
  for (const auto& p : cours[0].Enfants(u"Professeur")) absents[p.AttributOu(u"N", u"")] = p.AttributOu(u"G", u"");
  EXPECT_EQ(absents, (std::map<String, String>{{Texte(Base->XiProfesseur()->Get(Bernard).Ident), u"1"},
                                               {Texte(Base->XiProfesseur()->Get(Dupont).Ident), u"0"}}));
  EXPECT_EQ(cours[1].AttributOu(u"N", u""), IdentCours(Remplacement));
  String debut, fin;
  X::GetString(debut, cours[1], u"HeureDebut");
  X::GetString(fin, cours[1], u"HeureFin");
  EXPECT_EQ(debut, StrHeurePlace(0, false));
  EXPECT_EQ(fin, StrHeurePlace(2, true));
}

TEST_F(PagesEmploiDuTemps, BadParametersRaiseTheirExactMessagesAndKeepWhatWasWritten) {
  struct Cas {
    std::function<void(TNoeudXml)> Ecrire;
    const char16_t* Attendu;
  };
  const auto ressource = [](Integer AGenre) {
    return [AGenre](TNoeudXml r) { X::CreerCategorie(r, u"Ressource", AGenre, 999); };
  };
  const Cas cas[] = {
      {[](TNoeudXml) {}, u"Erreur deserialisation Ressource"},
      {ressource(5), u"Erreur deserialisation genre Ressource"},
      {ressource(1), u"Erreur deserialisation Classe"},
      {ressource(3), u"Erreur deserialisation Ressource"},
      {[&](TNoeudXml r) { Ressource(r, 3, LiaisonXml(TypeLiaisonXml::Professeur), Bernard); },
       u"Erreur deserialisation NumeroCours"},
      {[&](TNoeudXml r) {
         Ressource(r, 3, LiaisonXml(TypeLiaisonXml::Professeur), Bernard);
         TXmlDonneesProduitTemp::CreerCours(r, u"Cours", -1, static_cast<Integer>(Maths), u"", -1);
       },
       u"Erreur deserialisation NumeroSemaine"},
      {[&](TNoeudXml r) {
         Ressource(r, 3, LiaisonXml(TypeLiaisonXml::Professeur), Bernard);
         CoursDemande(r, Maths, kSemaine);
       },
       u"Erreur deserialisation Onglet"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Message([&] {
                Appeler(
                    [&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(E::Espace_Professeur, 0, 1)); },
                    c.Ecrire);
              }),
              c.Attendu);
  EXPECT_EQ(Message([&] { T::ConstruireDomainePresence(Racine, Contexte(E::Espace_Commun), C6A, 2); }),
            u"Mauvais genre ressource");
  const Cas remplacements[] = {
      {[](TNoeudXml) {}, u"Erreur deserialisation eleve"},
      {[&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve1); }, u"Erreur deserialisation genre affichage"},
      {[&](TNoeudXml r) {
         TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve1);
         X::CreerCategorie(r, u"Affichage", 1, -1);
       },
       u"Erreur deserialisation domaine"},
      {[&](TNoeudXml r) {
         TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve1);
         X::CreerCategorie(r, u"Affichage", 0, -1);
       },
       u"Erreur deserialisation numero semaine"},
  };
  for (const Cas& c : remplacements)
    EXPECT_EQ(Message([&] {
                Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageRemplacements(r, q, Contexte(E::Espace_Eleve)); },
                        c.Ecrire);
              }),
              c.Attendu);
  // Written before the failure: the presence domain's node stays.
  Racine.SupprimerEnfants();
  X::CreerString(Racine, u"Avant", u"x");
  EXPECT_EQ(Message([&] { T::ConstruireDomainePresence(Racine, Contexte(E::Espace_Commun), C6A, 7); }),
            u"Mauvais genre ressource");
  EXPECT_EQ(Noms(Racine), std::vector<String>{u"Avant"});
}

TEST_F(PagesEmploiDuTemps, MobileSpacesReadTheirTimetablesByTheTableOfSpaceKinds) {
  struct Cas {
    E Espace;
    std::function<void(TNoeudXml)> Ecrire;
    std::set<String> Cours;
  };
  const auto membreEleve = [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve2); };
  const Cas cas[] = {
      {E::Mobile_Professeur, [&](TNoeudXml r) { TXmlDonneesProfesseur::CreerNoeud(r, u"Membre", Dupont); },
       {IdentCours(Maths), IdentCours(LatinCours)}},
      {E::Mobile_Professeur,
       [&](TNoeudXml r) {
         Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse);
         Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6B);
       },
       {IdentCours(Physique), IdentCours(LatinCours)}},
      {E::Mobile_Eleve, membreEleve, {IdentCours(Physique), IdentCours(LatinCours)}},
      {E::Mobile_Parent, membreEleve, {IdentCours(Physique), IdentCours(LatinCours)}},
      {E::Mobile_Commun, membreEleve, {}},
  };
  for (const Cas& c : cas) {
    std::set<String> vus;
    for (const auto& [n, g] : Cellules(Semainier(c.Espace, kSemaine, c.Ecrire))) vus.insert(n);
    EXPECT_EQ(vus, c.Cours) << static_cast<int>(c.Espace);
  }
}

// ---- diary

TEST_F(PagesEmploiDuTemps, AnUnpublishedEntryReachesFamiliesOnlyOnceItsCourseEndedAndTheTeacherAtOnce) {
  Reglage(model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps, u"PublierCahierDeTextes", 0, true);
  const Integer semaine = 9;  // Monday 26 October
  Entree(Maths, semaine, false);
  const auto fiche = [&](E AEspace, const std::function<void(TNoeudXml)>& AEcrire) {
    return Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(AEspace, 0, 1)); },
                   [&](TNoeudXml r) {
                     AEcrire(r);
                     CoursDemande(r, Maths, semaine);
                     Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps);
                   });
  };
  const auto durand = [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1); };
  const auto bernard = [&](TNoeudXml r) { Ressource(r, 3, LiaisonXml(TypeLiaisonXml::Professeur), Bernard); };
  const TDateTime lundi = kLundi + 7 * (semaine - 2);
  // The course ends at 09h00.
  Maintenant(lundi + 8.9 / 24);
  EXPECT_TRUE(fiche(E::Espace_Parent, durand).Enfant(u"CahierDeTextes").EstNul());
  EXPECT_TRUE(fiche(E::Espace_Eleve, durand).Enfant(u"CahierDeTextes").EstNul());
  const TNoeudXml prof = fiche(E::Espace_Professeur, bernard).Enfant(u"CahierDeTextes");
  ASSERT_FALSE(prof.EstNul());
  EXPECT_EQ(Booleen(prof, u"Publie"), false);
  Maintenant(lundi + 9.0 / 24);
  const TNoeudXml famille = fiche(E::Espace_Parent, durand).Enfant(u"CahierDeTextes");
  ASSERT_FALSE(famille.EstNul());
  EXPECT_TRUE(famille.Enfant(u"Publie").EstNul()) << "only the teacher's space says it";
  // An entry without category: N 0 and no label.
  EXPECT_EQ(famille.Enfant(u"Categorie").AttributOu(u"N", u"?"), u"0");
  EXPECT_EQ(famille.Enfant(u"Categorie").AttributOu(u"L", u"-"), u"-");
}

TEST_F(PagesEmploiDuTemps, AnEmptyEntryCountsAsContentOnlyForATeacherAndOnlyWithHomeworkToLearnOrDo) {
  const auto semaines = [&](E AEspace) {
    const TNoeudXml page =
        Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexte(r, q, Contexte(AEspace, 0, 1)); },
                [&](TNoeudXml r) {
                  TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Bernard);
                  Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6A);
                  TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve1);
                });
    core::TypeDomaine d;
    EXPECT_FALSE(X::GetDomaine(d, page, u"Semaine"));
    return d;
  };
  const Cardinal vide = Entree(Maths, 4, true, u"");
  Entree(Maths, 5, true, u"Vecteurs");
  EXPECT_EQ(semaines(E::Espace_Professeur), Semaine(5));
  EXPECT_EQ(semaines(E::Espace_Eleve), Semaine(5));
  Taf(vide, kLundi + 16, sl::TypeGenreTravailAFaire::G0_Tous, u"Rien");
  EXPECT_EQ(semaines(E::Espace_Professeur), Semaine(5)) << "homework of kind 0 does not count";
  Taf(vide, kLundi + 16, sl::TypeGenreTravailAFaire::G2_AFaire, u"Exercice 3");
  core::TypeDomaine deux = Semaine(4);
  deux.Inclure(5);
  EXPECT_EQ(semaines(E::Espace_Professeur), deux);
  EXPECT_EQ(semaines(E::Espace_Eleve), Semaine(5));
}

TEST_F(PagesEmploiDuTemps, AnInspectorReadsTheDiaryAsTheRequestedTeacherWhateverTheCallersTeacher) {
  Entree(Maths, kSemaine, true);
  const auto consultation = [&](Cardinal AProfesseur, bool AAutorise) {
    auto p = Base->XiProfesseur()->Get(AProfesseur);
    p.ConsultationCDTAutorisee = AAutorise;
    Base->XiProfesseur()->ModifierArticle(AProfesseur, p);
  };
  consultation(Legrand, false);
  business::assessment::SetNumeroProfesseurCourant(Legrand);
  const auto entrees = [&] {
    const TNoeudXml page =
        Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexte(r, q, Contexte(E::Espace_Academie)); },
                [&](TNoeudXml r) {
                  TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Bernard);
                  Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6A);
                  X::CreerDomaine(r, u"Domaine", Semaine(kSemaine));
                });
    EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), Legrand) << "the caller's teacher is back";
    return page.Enfant(u"ListeCahierDeTextes").Enfants(u"CahierDeTextes").size();
  };
  consultation(Bernard, true);
  EXPECT_EQ(entrees(), 1u);
  consultation(Bernard, false);
  EXPECT_EQ(entrees(), 0u);
}

TEST_F(PagesEmploiDuTemps, HomeworkReservedToStudentsAndTheClassesOfAGroupCourse) {
  const Integer semaine = 2;
  const Cardinal entree = Entree(LatinCours, semaine, true);
  const TDateTime pourLe = kLundi + 7;
  Taf(entree, pourLe, sl::TypeGenreTravailAFaire::G2_AFaire, u"Pour tous");
  Taf(entree, pourLe, sl::TypeGenreTravailAFaire::G2_AFaire, u"Pour DURAND", {Eleve1});
  Reglage(model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps, u"PublierCahierDeTextes", 0, true);
  const auto libelles = [](TNoeudXml APere) {
    std::vector<String> r;
    for (const auto& t : APere.Enfants(u"TravailAFaire")) r.push_back(t.AttributOu(u"L", u""));
    return r;
  };
  // The course sheet for MARTIN: the reserved item is not his.
  const TNoeudXml martin =
      Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(E::Espace_Eleve, 0, 1)); },
              [&](TNoeudXml r) {
                TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve2);
                CoursDemande(r, LatinCours, semaine);
                Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps);
              });
  EXPECT_EQ(libelles(martin.Enfant(u"CahierDeTextes")), std::vector<String>{u"Pour tous"});
  const TNoeudXml durand =
      Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(E::Espace_Eleve, 0, 1)); },
              [&](TNoeudXml r) {
                TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1);
                CoursDemande(r, LatinCours, semaine);
                Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps);
              });
  EXPECT_EQ(libelles(durand.Enfant(u"CahierDeTextes")), (std::vector<String>{u"Pour DURAND", u"Pour tous"}));
  // The student's homework list: MARTIN's has no reserved item.
  const TNoeudXml liste =
      Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexte(r, q, Contexte(E::Espace_Eleve, 0, 1)); },
              [&](TNoeudXml r) {
                TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve2);
                X::CreerDomaine(r, u"Domaine", Semaine(3));
              });
  EXPECT_EQ(libelles(liste.Enfant(u"ListeTravauxAFaire")), std::vector<String>{u"Pour tous"});
  // The group course's classes: 6A with both items, 6B with the common one.
  const TNoeudXml classes =
      Appeler([&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexteCours(r, q, Contexte(E::Espace_Professeur)); },
              [&](TNoeudXml r) {
                TXmlDonneesProduitTemp::CreerCours(r, u"Cours", -1, static_cast<Integer>(LatinCours), u"", -1);
                X::CreerDateTime(r, u"Date", pourLe, true);
                X::CreerCardinal(r, u"NumeroSemaine", 3);
              });
  std::map<String, std::vector<String>> parClasse;
  for (const auto& c : classes.Enfant(u"ListeClasse").Enfants(u"Classe"))
    parClasse[c.AttributOu(u"L", u"")] = libelles(c.Enfant(u"ListeTravauxAFaire"));
  EXPECT_EQ(parClasse, (std::map<String, std::vector<String>>{{u"6A", {u"Pour DURAND", u"Pour tous"}},
                                                              {u"6B", {u"Pour tous"}}}));
}

TEST_F(PagesEmploiDuTemps, TheEntryPagesDefaultsForATeacherWithoutProfileAndUnusedDocuments) {
  const TNoeudXml general = Appeler(
      [&](TNoeudXml r, TNoeudXml q) { T::PageSaisieCahierDeTextes_General(r, q, Contexte(E::Espace_Professeur)); },
      [&](TNoeudXml r) {
        TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Bernard);
        X::CreerBoolean(r, u"DemandeDomainePresence", true);
      });
  EXPECT_EQ(Booleen(general, u"PublierDocuments"), false);
  EXPECT_EQ(Booleen(general, u"PublierUrl"), true);
  Cardinal taille = 0;
  EXPECT_FALSE(X::GetCardinal(taille, general, u"TailleDocuments"));
  EXPECT_EQ(taille, 5000u);
  core::TypeDomaine presence;
  EXPECT_FALSE(X::GetDomaine(presence, general, u"Domaine"));
  EXPECT_TRUE(presence.Contient(2) && presence.Contient(40));

  const Cardinal jamais = Document(Bernard, model::shared::TypeNatureLienExterne::DJ_URL, 0);
  const Cardinal utilise = Document(Bernard, model::shared::TypeNatureLienExterne::DJ_Fichier, 41);
  Joindre(utilise, Entree(Maths, 2, true));
  const TNoeudXml saisie = Appeler(
      [&](TNoeudXml r, TNoeudXml q) { T::PageSaisieCahierDeTextes(r, q, Contexte(E::Espace_Professeur, 0, 1)); },
      [&](TNoeudXml r) {
        TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Bernard);
        CoursDemande(r, Maths, 5);
      });
  const auto docs = saisie.Enfant(u"ListeDocumentsJoints");
  const auto nj = X::GetNoeudParNumero(LiaisonXml(TypeLiaisonXml::DocumentJoint), docs, u"PieceJointe", jamais);
  ASSERT_FALSE(nj.EstNul());
  EXPECT_EQ(Booleen(nj, u"PourMatiere"), false);
  EXPECT_EQ(Booleen(nj, u"PourClasse"), false);
  TDateTime date = 0;
  X::GetDateTime(date, nj, u"Date", false);
  EXPECT_EQ(date, kPremiere);
  const auto nu = X::GetNoeudParNumero(LiaisonXml(TypeLiaisonXml::DocumentJoint), docs, u"PieceJointe", utilise);
  EXPECT_EQ(Booleen(nu, u"PourMatiere"), true);
  EXPECT_EQ(Booleen(nu, u"PourClasse"), true);
  X::GetDateTime(date, nu, u"Date", false);
  EXPECT_EQ(date, kLundi);
  // The days of the course: every Monday from week 5, 364 bits.
  std::vector<bool> jours(364, false);
  for (Integer w = 5; w <= NumeroSemaineDeDate(*Base, kDerniere); ++w) jours[static_cast<size_t>(7 * (w - 1))] = true;
  String valeur;
  EXPECT_FALSE(X::GetValeur(valeur, V::TypeHttpChampsDeBits, saisie, u"JoursCours"));
  EXPECT_EQ(valeur, webserver::_THttpChaine::TypeChampsDeBitsToString(jours));
  const auto suivant = saisie.Enfant(u"CoursSuivant");
  ASSERT_FALSE(suivant.EstNul());
  Cardinal semaineSuivante = 0;
  X::GetCardinal(semaineSuivante, suivant, u"NumeroSemaine");
  EXPECT_EQ(semaineSuivante, 6u);
  TDateTime travail = 0;
  X::GetDateTime(travail, saisie, u"DateTravailAFaire", false);
  EXPECT_EQ(travail, kLundi + 7 * 4);
}

TEST_F(PagesEmploiDuTemps, EveryUrlDecodesThroughTheSessionTableAndExpiresWithTheSession) {
  essai::TSessionBase sessions;
  web::protocol::Objet_AnalyseRequeteXML table(web::protocol::FabriqueSessionUtilisateur(sessions.Contexte));
  constexpr Cardinal kSlot = 321;
  table.Session(kSlot).PrendreLaSession(kSlot + 10000);
  TFichiersEssai fichiers;
  InstallerGestionnaireFichiersPublies(&fichiers);
  InstallerCheminsSecurises(
      [&](core::StringView AChemin, Cardinal ASession) { return table.ComposerCheminSecurise(AChemin, ASession); });
  const Cardinal entree = Entree(Maths, 2, true);
  const Cardinal fichier = Document(Bernard, model::shared::TypeNatureLienExterne::DJ_Fichier, 41);
  const Cardinal lien = Document(Bernard, model::shared::TypeNatureLienExterne::DJ_URL, 0);
  Joindre(fichier, entree);
  Joindre(lien, entree);
  const Cardinal taf = Taf(entree, kLundi + 7, sl::TypeGenreTravailAFaire::G2_AFaire, u"Lire");
  Joindre(Document(Bernard, model::shared::TypeNatureLienExterne::DJ_Fichier, 42), entree, taf);
  Racine.SupprimerEnfants();
  T::AjouterCahierDeTextes(Racine, Contexte(E::Espace_Professeur, 0, kSlot), TEtatDonneesEmploiDuTemps{}, Maths, 2,
                           true, true, E::Espace_Professeur, 0);
  const auto cahier = Racine.Enfant(u"CahierDeTextes");
  std::vector<String> urls;
  for (const auto& p : cahier.Enfants(u"PieceJointe")) {
    String url;
    if (!X::GetString(url, p, u"Url")) urls.push_back(url);
    else EXPECT_EQ(p.AttributOu(u"G", u""), u"0") << "a web address has no secured path";
  }
  for (const auto& p : cahier.Enfant(u"TravailAFaire").Enfants(u"PieceJointe")) {
    String url;
    EXPECT_FALSE(X::GetString(url, p, u"Url"));
    urls.push_back(url);
  }
  ASSERT_EQ(urls.size(), 2u);
  // As the server gets it: the path, the session in the query.
  const auto chemin = [](const String& AUrl) { return u"/" + AUrl.substr(0, AUrl.find(u'?')); };
  for (const String& u : urls) EXPECT_EQ(u.substr(u.find(u'?')), u"?Session=" + Texte(kSlot));
  const String cle = table.ClePourCheminsSessionDeNumero(kSlot);
  ASSERT_FALSE(cle.empty());
  EXPECT_EQ(web::protocol::DecoderCheminSecurise(chemin(urls[0]), 1, cle), u"/fichiers/41/lecon.pdf");
  EXPECT_EQ(web::protocol::DecoderCheminSecurise(chemin(urls[1]), 1, cle), u"/fichiers/42/lecon.pdf");
  EXPECT_EQ(urls[0].find(u"fichiers/"), String::npos) << "the folder travels enciphered";
  table.Session(kSlot).ProvoquerExpirationSessionUtilisateur();
  table.DetruireLesSessionsUtilisateurs();
  EXPECT_EQ(web::protocol::DecoderCheminSecurise(chemin(urls[0]), 1, table.ClePourCheminsSessionDeNumero(kSlot)),
            web::protocol::kCheminExpire);
  // Without the session's composer no file address is written at all.
  InstallerCheminsSecurises({});
  Racine.SupprimerEnfants();
  T::AjouterCahierDeTextes(Racine, Contexte(E::Espace_Professeur, 0, kSlot), TEtatDonneesEmploiDuTemps{}, Maths, 2,
                           true, true, E::Espace_Professeur, 0);
  for (const auto& p : Racine.Enfant(u"CahierDeTextes").Enfants(u"PieceJointe")) EXPECT_TRUE(p.Enfant(u"Url").EstNul());
}

TEST_F(PagesEmploiDuTemps, NoPageLeavesACursorOrTheCalculationPeriodChangedOnAnyPath) {
  const Cardinal entree = Entree(Maths, 2, true);
  Taf(entree, kLundi + 7, sl::TypeGenreTravailAFaire::G2_AFaire, u"Lire");
  Reglage(model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps, u"PublierCahierDeTextes", 0, true);
  essai::PlacerCurseurs(*Base);
  auto& periode = business::assessment::TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  periode.DateDebutNotation = D(2027, 1, 4);
  periode.DateFinNotation = D(2027, 3, 31);
  business::assessment::SetNumeroProfesseurCourant(Legrand);
  const auto avant = essai::ReleverCurseurs(*Base);
  using P = std::function<void(TNoeudXml, TNoeudXml)>;
  const auto eleve = [&](TNoeudXml r) {
    TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1);
    TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleve1);
    X::CreerCardinal(r, u"NumeroSemaine", kSemaineRemplacee);
    X::CreerDomaine(r, u"Domaine", core::TypeDomaine::Plein());
    X::CreerCategorie(r, u"Affichage", 1, -1);
  };
  const auto classe = [&](TNoeudXml r) {
    TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Bernard);
    TXmlDonneesProfesseur::CreerNoeud(r, u"Membre", Bernard);
    Ressource(r, 1, LiaisonXml(TypeLiaisonXml::Classe), C6A);
    Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_CahierDeTextesClasse);
    CoursDemande(r, Maths, 2);
    X::CreerDomaine(r, u"Domaine", core::TypeDomaine::Plein());
    X::CreerDateTime(r, u"Date", kLundi + 7, true);
  };
  struct Cas {
    P Page;
    std::function<void(TNoeudXml)> Ecrire;
  };
  const Cas cas[] = {
      {[&](TNoeudXml r, TNoeudXml q) { T::Page(r, q, Contexte(E::Espace_Eleve)); }, eleve},
      {[&](TNoeudXml r, TNoeudXml q) { T::Page(r, q, Contexte(E::Espace_Professeur)); }, classe},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(E::Espace_Parent, 0, 1)); },
       [&](TNoeudXml r) {
         eleve(r);
         CoursDemande(r, Maths, 2);
         Onglet(r, model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTemps);
       }},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageFicheCours(r, q, Contexte(E::Espace_Professeur, 0, 1)); },
       [](TNoeudXml r) { X::CreerCategorie(r, u"Ressource", 5, 1); }},  // raises
      {[&](TNoeudXml r, TNoeudXml q) { T::PageDomainePresence(r, q, Contexte(E::Espace_Eleve)); }, eleve},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageRemplacements(r, q, Contexte(E::Espace_Eleve)); }, eleve},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexte(r, q, Contexte(E::Espace_Professeur, 0, 1)); }, classe},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexte(r, q, Contexte(E::Espace_Eleve, 0, 1)); }, eleve},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexteDateCours(r, q, Contexte(E::Espace_Professeur)); }, classe},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageCahierDeTexteCours(r, q, Contexte(E::Espace_Professeur)); }, classe},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageSaisieCahierDeTextes_General(r, q, Contexte(E::Espace_Professeur)); },
       classe},
      {[&](TNoeudXml r, TNoeudXml q) { T::PageSaisieCahierDeTextes(r, q, Contexte(E::Espace_Professeur, 0, 1)); },
       classe},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    try {
      Appeler(cas[i].Page, cas[i].Ecrire);
    } catch (const EDonneesEmploiDuTemps&) {
    }
    EXPECT_TRUE(essai::ReleverCurseurs(*Base) == avant) << "page " << i;
    EXPECT_EQ(periode.DateDebutNotation, D(2027, 1, 4)) << "page " << i;
    EXPECT_EQ(periode.DateFinNotation, D(2027, 3, 31)) << "page " << i;
    EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), Legrand) << "page " << i;
  }
}

TEST_F(PagesEmploiDuTemps, TheNineFunctionsAnswerThroughTheDispatch) {
  web::protocol::ReinitialiserProducteursSession();
  InscrireProducteursEmploiDuTemps();
  essai::TSessionBase sessions;
  auto session = sessions.Ouvrir(E::Espace_Eleve, Eleve1);
  const String ident = Texte(Base->XiEleve()->Get(Eleve1).Ident);
  const auto requete = [&](const String& AFonction, const std::function<void(TNoeudXml)>& AEcrire) {
    platform::DocumentXml d;
    AEcrire(d.CreerRacine(AFonction));
    return platform::U16(d.Racine().EnTexteUtf8());
  };
  const auto semaine = requete(u"PageEmploiDuTemps", [&](TNoeudXml r) {
    TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1);
    X::CreerCardinal(r, u"NumeroSemaine", kSemaine);
  });
  const auto noms = essai::TSessionBase::Appeler(*session, u"PageEmploiDuTemps", semaine);
  EXPECT_EQ(std::count(noms.begin(), noms.end(), u"Cours"), 2) << "Maths and Latin";
  const auto presence = requete(u"PageEmploiDuTemps_DomainePresence",
                                [&](TNoeudXml r) { TXmlDonneesEleve::CreerNoeud(r, u"Membre", Eleve1); });
  EXPECT_EQ(essai::TSessionBase::Appeler(*session, u"PageEmploiDuTemps_DomainePresence", presence),
            (std::vector<String>{u"Domaine", u"Chrono"}));
  web::protocol::ReinitialiserProducteursSession();
}

TEST(CouleurTexte, WhiteOnDarkBackgroundsAndBlackOnLightOnes) {
  struct Cas {
    webserver::TColor Fond, Texte;
  };
  for (const Cas& c : {Cas{15658734, 0}, Cas{0, 0xFFFFFF}, Cas{0xFFFFFF, 0}, Cas{0x0000FF, 0xFFFFFF},
                       Cas{0x00FFFF, 0}, Cas{0x800000, 0xFFFFFF}})
    EXPECT_EQ(CouleurTexteContrastee(c.Fond), c.Texte) << c.Fond;
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_emploi_du_temps_test
