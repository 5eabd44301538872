#include "business/people/VlqClasse.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqGroupe.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/contracts/Contrats.h"
#include "core/ObjetInterfacable.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "objectdb/ObjetsReseau.h"

namespace business::people::vlq_classe_test {
namespace {

using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;
using model::assessment::TypeGroupe;
using GN = TypeGenreNotation;
using L = TypeEnumereLibelleNiveauParDefaut;

class Classes : public essai::TFixtureBase {
 protected:
  Cardinal Classe(const String& ANom, Cardinal ANiveau = 0, bool AVisible = true, bool AExtrait = false) {
    return Ligne(Base->XiClasse(), [&](TypeClasse& c) {
      c.Nom = decltype(c.Nom)(ANom);
      c.NumeroNiveau = ANiveau;
      c.Visible = AVisible;
      c.EstExtrait = AExtrait;
    });
  }
  Cardinal Niveau(const String& ALibelle) {
    return Ligne(Base->XiNiveau(), [&](model::shared::TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal Professeur(const String& ANom, Cardinal ACivilite) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.Prenom = decltype(p.Prenom)(u"Jean");
      p.NumeroCivilite = ACivilite;
    });
  }
  Cardinal Eleve(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
    const Cardinal e = Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& r) {
      r.Nom = u"Eleve" + String(1, char16_t(u'A' + eleves++));
    });
    if (AClasse)
      Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
        r.NumeroClasse = AClasse;
        r.NumeroEleve = e;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
      });
    return e;
  }
  int eleves = 0;
};

TEST_F(Classes, AClassWithoutANameIsListedButInNoLevelOrVisibilityList) {
  const Cardinal troisieme = Niveau(u"3EME");
  const Cardinal sansNom = Classe(u"", troisieme, true, true);
  const Cardinal a = Classe(u"3B", troisieme, true, true);
  const Cardinal b = Classe(u"3A", troisieme, true, false);
  const Cardinal cachee = Classe(u"3C", troisieme, false, true);
  EXPECT_EQ(TClasse::GetListeClasses(), (TListeCardinal{sansNom, a, b, cachee}));
  EXPECT_EQ(TClasse::GetListeArticlesNonHistoriques(), (TListeCardinal{sansNom, a, b, cachee}));
  EXPECT_EQ(TClasse::GetListeArticleDeNiveauTroisieme(), (TListeCardinal{a, b, cachee}));
  EXPECT_EQ(TClasse::GetListeArticleDeNiveauCollege(), (TListeCardinal{a, b, cachee}));
  EXPECT_TRUE(TClasse::GetListeArticleDeNiveauSeconde().empty());
  EXPECT_EQ(TClasse::GetListeArticleVisibleDeLAnneeScolaireSelonNomASC(), (TListeCardinal{b, a}));
  EXPECT_EQ(TClasse::GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC(), (TListeCardinal{a}));
  EXPECT_EQ(TClasse::GetNbrClasses(), 4u);
  Base->XiClasse()->SetNumeroArticleVide(sansNom);
  EXPECT_EQ(TClasse::GetListeClasses(), (TListeCardinal{a, b, cachee}));
  EXPECT_EQ(TClasse::GetListeArticlesNonHistoriques().size(), 4u) << "the placeholder too";
  EXPECT_EQ(TClasse::GetNbrClasses(), 3u);
  EXPECT_TRUE(TClasse::EstDeNiveau(a, L::NiveauTroisieme));
  EXPECT_TRUE(ClasseNumeroEstDeNiveauTroisieme(a));
  EXPECT_EQ(TClasse::StrNiveau(a, true), u"3EME(4)");
  EXPECT_THROW(TClasse::EstDeNiveau(77, L::NiveauTroisieme), objectdb::EExceptionArticleInexistant);
}

TEST_F(Classes, ATableHoldingOnlyItsPlaceholderCountsNoClass) {
  Base->XiClasse()->SetNumeroArticleVide(Classe(u""));
  EXPECT_EQ(TClasse::GetNbrClasses(), 0u);
  EXPECT_TRUE(TClasse::GetListeClasses().empty());
}

TEST_F(Classes, NamesAreTrimmedAndComparedIgnoringCaseAndAccents) {
  const Cardinal quatreA = Classe(u"4a");
  const Cardinal premiere = Classe(u"1\u00E8re S");
  EXPECT_EQ(TClasse::GetArticleNumero(u" 4A "), quatreA);
  EXPECT_EQ(TClasse::GetArticleNumero(u"1ERE s"), premiere);
  EXPECT_EQ(TClasse::GetArticleNumero(0, u"4A"), quatreA);
  EXPECT_FALSE(TClasse::Existe(u"4"));
  EXPECT_EQ(TClasse::StrNom(quatreA), u"4a");
  EXPECT_EQ(TClasse::StrNom(99), u"");
  EXPECT_EQ(TClasse::NumeroClasseDIdent(Base->XiClasse()->Lire(premiere)->Ident), premiere);
  EXPECT_EQ(TClasse::GetPremierCaractereDuNom(*Base->XiClasse()->Lire(premiere)), u"1");
  EXPECT_EQ(TClasse::GetPremierCaractereDuNom(TypeClasse{}), u"");
  const Cardinal groupe = Ligne(Base->XiGroupe(), [](TypeGroupe& g) { g.Nom = decltype(g.Nom)(u"Latin"); });
  EXPECT_EQ(TGroupe::GetArticleNumero(u"LATIN"), groupe);
  EXPECT_EQ(TGroupe::StrNom(groupe), u"Latin");
}

TEST_F(Classes, MainTeachersOfAClassAndOfAStudentAtADate) {
  const Cardinal monsieur = Ligne(Base->XiCivilite(), [](model::shared::TypeCivilite& c) { c.Nom = u"M."; });
  const Cardinal premier = Professeur(u"DURAND", monsieur);
  const Cardinal second = Professeur(u"MARTIN", 0);
  const Cardinal seulSecond = Ligne(Base->XiClasse(), [&](TypeClasse& c) {
    c.Nom = decltype(c.Nom)(u"5A");
    c.NumeroProfPrincipal2 = second;
  });
  const Cardinal deux = Ligne(Base->XiClasse(), [&](TypeClasse& c) {
    c.Nom = decltype(c.Nom)(u"5B");
    c.NumeroProfPrincipal = premier;
    c.NumeroProfPrincipal2 = second;
  });
  auto* visu = Base->RequetesVisuProfesseur();
  const auto mode = model::queries::TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom;
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(seulSecond), visu->StrNomEtPrenom(second, mode));
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(deux),
            visu->StrNomEtPrenom(premier, mode) + u", " + visu->StrNomEtPrenom(second, mode));
  EXPECT_EQ(TClasse::StrProfesseursPrincipal(99), u"");

  const TDateTime jour = kPremiere + 20;
  const String sans = core::Traduire(u"VlqClasseSans");
  const Cardinal eleveSeulSecond = Eleve(seulSecond, kPremiere, kDerniere);
  const Cardinal eleveDeux = Eleve(deux, kPremiere, kDerniere);
  const Cardinal parti = Eleve(deux, kPremiere, kPremiere + 10);
  EXPECT_EQ(StrProfesseursPrincipauxDeLEleveALaDate(eleveSeulSecond, jour), sans + u", MARTIN");
  EXPECT_EQ(StrProfesseursPrincipauxDeLEleveALaDate(eleveDeux, jour), u"M. DURAND, MARTIN");
  EXPECT_EQ(StrProfesseursPrincipauxDeLEleveALaDate(parti, jour), sans);
  EXPECT_EQ(StrProfesseursPrincipauxDeLEleveALaDate(999, jour), u"");
}

TEST_F(Classes, DefaultGuidanceDatesAndTheNextWorkingDay) {
  const auto& annee = *Base->ParametresAnnee();
  using PO = model::params::TypePeriodeNotationOfficielle;
  const TDateTime finT1 = annee.GetDateFinPeriodeNotationOfficielle(PO::PremierTrimestre);
  const TDateTime finT3 = annee.GetDateFinPeriodeNotationOfficielle(PO::TroisiemeTrimestre);
  const TDateTime finS1 = annee.GetDateFinPeriodeNotationOfficielle(PO::PremierSemestre);
  const auto classe = [&](GN AGenre, TDateTime AConseilT2) {
    return Ligne(Base->XiClasse(), [&](TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"C" + String(1, char16_t(u'A' + static_cast<int>(AGenre) * 2 + (AConseilT2 ? 1 : 0))));
      c.GenreNotation = AGenre;
      c.DatesConseil[3] = AConseilT2;
    });
  };
  const Cardinal annuelle = classe(GN::Annuelle, 0);
  const Cardinal trimestre = classe(GN::Trimestrielle, 0);
  const Cardinal semestre = classe(GN::Semestrielle, 0);
  const TDateTime conseil = finT1 + 30;
  const Cardinal avecConseil = classe(GN::Trimestrielle, conseil);
  struct Cas {
    Cardinal Classe, Position;
    TDateTime Attendu;
  } cas[] = {
      {annuelle, 1, 0},         {annuelle, 3, kPremiere},   {annuelle, 4, kDerniere},  {annuelle, 6, kDerniere},
      {trimestre, 1, finT1},    {trimestre, 4, finT3},      {trimestre, 6, finT3},     {semestre, 1, kPremiere},
      {semestre, 5, finS1 - 1}, {trimestre, 7, kPremiere},  {999, 1, kPremiere},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DateSaisieOrientationParDefaut(c.Classe, c.Position), c.Attendu) << c.Classe << " " << c.Position;
  const TDateTime apresConseil = DateSaisieOrientationParDefaut(avecConseil, 5);
  EXPECT_EQ(apresConseil, JourOuvreSuivant(conseil + 1));

  EXPECT_EQ(JourOuvreSuivant(kDerniere + 3), kDerniere + 1);
  EXPECT_EQ(JourOuvreSuivant(kPremiere - 3), kDerniere + 1);
  for (TDateTime d = kPremiere; d < kPremiere + 14; d += 1) {
    const TDateTime suivant = JourOuvreSuivant(d);
    EXPECT_GE(suivant, d);
    EXPECT_TRUE(business::assessment::EstJourOuvre(true, suivant)) << d - kPremiere;
    for (TDateTime entre = d; entre < suivant; entre += 1) EXPECT_FALSE(business::assessment::EstJourOuvre(true, entre));
  }
}

TEST_F(Classes, CouncilDatesAndKindsOfClasses) {
  const Cardinal c = Ligne(Base->XiClasse(), [](TypeClasse& r) {
    r.Nom = decltype(r.Nom)(u"2A");
    r.GenreNotation = GN::Semestrielle;
    r.DatesConseil[2] = kPremiere + 100;
    r.DatesConseil[3] = -5;
  });
  const Cardinal utilisateur = Periode(u"Bac blanc");
  EXPECT_EQ(TClasse::GetDateConseilDeClasse(c, 4), kPremiere + 100) << "first semester: rank 2";
  EXPECT_EQ(TClasse::GetDateConseilDeClasse(c, 5), 0) << "not positive";
  EXPECT_EQ(TClasse::GetDateConseilDeClasse(c, utilisateur), 0);
  EXPECT_THROW(TClasse::GetDateConseilDeClasse(99, 4), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(TClasse::LaClasseEstDeGenreNotationSemestrielle(c));
  EXPECT_TRUE(TClasse::LaClasseEstDeGenreNotationTrimestrielleOuSemestrielle(c));
  EXPECT_FALSE(TClasse::LaClasseEstDeGenreNotationTrimestrielle(c));
  EXPECT_EQ(TClasse::StrGenreNotation(c), core::Traduire(u"VlqPeriodeSemestrielle"));
  EXPECT_EQ(GenreNotationClasseNumero(99), GN::Aucun);
  EXPECT_THROW(TClasse::LaClasseEstDeGenreNotation(99), objectdb::EExceptionArticleInexistant);
}

// Counts what would go to the database server.
class TPersistanceEspion : public objectdb::IPersistanceXi {
 public:
  Cardinal CreerArticle(void*) override { return ++Appels, 0; }
  void ModifierArticle(Cardinal, void*) override { ++Appels; }
  void DetruireArticle(Cardinal) override { ++Appels; }
  int Appels = 0;
};

TEST_F(Classes, ListMarksChangeTheRowInMemoryAndSendNothing) {
  auto* classes = Base->XiClasse();
  TPersistanceEspion espion;
  const Cardinal a = Classe(u"6A", 0, true, false);
  const Cardinal b = Classe(u"6B", 0, true, false);
  const Cardinal sansNom = Classe(u"", 0, true, false);
  classes->SetPersistance(&espion);
  EXPECT_FALSE(MarquerClasseCouranteExtraite(true)) << "no current class";
  classes->AccederParNumero(a);
  EXPECT_TRUE(MarquerClasseCouranteExtraite(true));
  EXPECT_TRUE(classes->Lire(a)->EstExtrait);
  MasquerClassesNommees();
  EXPECT_FALSE(classes->Lire(a)->Visible);
  EXPECT_FALSE(classes->Lire(b)->Visible);
  EXPECT_TRUE(classes->Lire(sansNom)->Visible);
  EXPECT_EQ(classes->NumArticleCourant, a) << "the walk kept the cursor";
  classes->AccederParNumero(b);
  PreparerListesClasseCourante();
  EXPECT_TRUE(classes->Lire(b)->Visible);
  EXPECT_TRUE(classes->Lire(b)->EstExtrait);
  EXPECT_EQ(TClasse::GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC(), TListeCardinal{b});
  EXPECT_EQ(espion.Appels, 0);
  classes->SetPersistance(nullptr);

  auto* groupes = Base->XiGroupe();
  const Cardinal g = Ligne(groupes, [](TypeGroupe& r) { r.Nom = decltype(r.Nom)(u"G1"); });
  groupes->AccederParNumero(g);
  PreparerListesGroupeCourant();
  EXPECT_EQ(TGroupe::GetTableauArticleExtrait(), TCardinalDynArray{g});
  MasquerGroupesNommes();
  EXPECT_TRUE(TGroupe::GetTableauArticleExtrait().empty());
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
using business::assessment::essai::TypeReponse;

class TServiceGroupeEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceGroupe {
 public:
  TServiceGroupeEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<Cardinal> Appels;
  core::TRef<core::IResultat> Repondre(Cardinal AGroupe) {
    Appels.push_back(AGroupe);
    return business::assessment::essai::Repondre(Reponse);
  }
  core::TRef<core::IResultat> ModifierGenreNotation(Cardinal AGroupe, model::contracts::TypeGenreNotation) override {
    return Repondre(AGroupe);
  }
  core::TRef<core::IResultat> ActualiserGenreNotation(Cardinal AGroupe) override { return Repondre(AGroupe); }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeGroupe&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(const String&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> ModifierNom(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ModifierNomSCONET(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ReinitialiserNomsSCONET(objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                               objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceGroupe>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

TEST_F(Classes, GroupServiceWrappersAnswerFalseOnAnErrorOrAnExceptionAndNeverRaise) {
  using model::contracts::IServiceGroupe;
  EXPECT_FALSE(ModifierGenreNotationGroupe(3, GN::Annuelle)) << "no proxy list";
  auto service = core::CreerRef<TServiceGroupeEssai>();
  business::assessment::essai::TListeUnService<IServiceGroupe> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);
  const Cardinal g = Ligne(Base->XiGroupe(), [](TypeGroupe& r) { r.Nom = decltype(r.Nom)(u"G"); });
  Base->XiGroupe()->AccederParNumero(g);
  for (const auto& c : business::assessment::essai::kReponses) {
    service->Reponse = c.Reponse;
    EXPECT_EQ(ModifierGenreNotationGroupe(3, GN::Annuelle), c.Attendu) << static_cast<int>(c.Reponse);
    EXPECT_EQ(ActualiserGenreNotationGroupe(4), c.Attendu);
    EXPECT_EQ(ModifierGenreNotationGroupeCourant(GN::Trimestrielle), c.Attendu);
  }
  EXPECT_EQ(service->Appels.size(), 12u);
  EXPECT_EQ(service->Appels[2], g);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
}

TEST_F(Classes, TeachingTeamsAndCommonLevelsOfGroups) {
  const Cardinal n6 = Niveau(u"6EME");
  const Cardinal a = Classe(u"6A", n6), b = Classe(u"6B", n6), c = Classe(u"5C", Niveau(u"5EME"));
  const Cardinal g = Ligne(Base->XiGroupe(), [](TypeGroupe& r) { r.Nom = decltype(r.Nom)(u"Latin"); });
  const Cardinal p1 = Professeur(u"P1", 0), p2 = Professeur(u"P2", 0), p3 = Professeur(u"P3", 0);
  const auto service = [&](Cardinal AClasse, Cardinal AGroupe, Cardinal AProf) {
    Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProf;
    });
  };
  service(a, 0, p1);
  service(a, g, p2);
  service(0, g, p2);
  const Cardinal cours = Ligne(Base->XiCours(), [&](model::assessment::TypeCours& r) { r.NumeroClasse = a; });
  Ligne(Base->XiRelationCoursRessource(), [&](model::assessment::TypeRelationCoursRessource& r) {
    r.NumeroCours = cours;
    r.NumeroProfesseur = p3;
  });
  EXPECT_EQ(TClasse::GetTableauEquipePedagogiqueDeClasse(a, false), (TCardinalDynArray{p1, p3}));
  EXPECT_EQ(TClasse::GetTableauEquipePedagogiqueDeClasse(a, true), (TCardinalDynArray{p1, p2, p3}));
  EXPECT_EQ(TGroupe::GetTableauEquipePedagogiqueDeGroupe(g), (TCardinalDynArray{p2}));
  EXPECT_TRUE(TGroupe::GetTableauEquipePedagogiqueDeGroupe(0).empty());

  const auto membre = [&](Cardinal AEleve) {
    Ligne(Base->XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& r) {
      r.NumeroGroupe = g;
      r.NumeroEleve = AEleve;
      r.DateDebut = kPremiere;
      r.DateFin = kDerniere;
    });
  };
  membre(Eleve(a, kPremiere, kDerniere));
  membre(Eleve(b, kPremiere, kDerniere));
  Base->XiGroupe()->AccederParNumero(g);
  EXPECT_EQ(NiveauCommunDesClassesDuGroupeCourant(kPremiere, kDerniere), n6);
  membre(Eleve(c, kPremiere, kDerniere));
  EXPECT_EQ(NiveauCommunDesClassesDuGroupeCourant(kPremiere, kDerniere), 0u);
  Base->XiClasse()->AccederParNumero(a);
  std::vector<Cardinal> groupes;
  EXPECT_FALSE(ParcourirGroupesDesElevesDeLaClasseEntreLesDates(
      [&] {
        groupes.push_back(Base->XiGroupe()->NumArticleCourant);
        return false;
      },
      kPremiere, kDerniere));
  EXPECT_EQ(groupes, std::vector<Cardinal>{g});
}

TEST_F(Classes, ClassWalksFollowTheirOrderSkipTheFirstRowAndKeepTheCursor) {
  const Cardinal troisieme = Niveau(u"3EME"), quatrieme = Niveau(u"4EME");
  const Cardinal vide = Classe(u"", 0, false);
  const Cardinal c3B = Classe(u"3B", troisieme, true);
  const Cardinal c3A = Classe(u"3A", troisieme, true);
  const Cardinal c4A = Classe(u"4A", quatrieme, false);
  const Cardinal c3C = Classe(u"3C", troisieme, true, true);
  auto* classes = Base->XiClasse();
  const auto collecter = [&](bool (*AParcours)(const TRappelParcours&)) {
    std::vector<Cardinal> vues;
    classes->AccederParNumero(c4A);
    AParcours([&] {
      vues.push_back(classes->NumArticleCourant);
      return false;
    });
    EXPECT_EQ(classes->NumArticleCourant, c4A);
    return vues;
  };
  EXPECT_EQ(collecter(&ParcourirClasses), (std::vector<Cardinal>{vide, c3B, c3A, c4A, c3C}));
  EXPECT_EQ(collecter(&ParcourirClassesVisiblesParNom), (std::vector<Cardinal>{c3A, c3B, c3C}))
      << "the empty name is the first row";
  EXPECT_EQ(collecter(&ParcourirClassesVisibles), (std::vector<Cardinal>{c3A, c3B})) << "3C first, 4A ends it";

  const Cardinal prof = Professeur(u"PP", 0);
  for (Cardinal c : {c3A, c4A}) {
    TypeClasse r = classes->Get(c);
    r.NumeroProfPrincipal = prof;
    ASSERT_TRUE(classes->ModifierArticle(c, r));
  }
  TypeClasse r = classes->Get(c3B);
  r.NumeroProfPrincipal2 = prof;
  ASSERT_TRUE(classes->ModifierArticle(c3B, r));
  Base->XiProfesseur()->AccederParNumero(prof);
  EXPECT_EQ(collecter(&ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant), (std::vector<Cardinal>{c3A, c3B}));

  const Cardinal g = Ligne(Base->XiGroupe(), [](TypeGroupe& x) { x.Nom = decltype(x.Nom)(u"G"); });
  std::vector<Cardinal> services;
  const auto service = [&](Cardinal AClasse, Cardinal AGroupe) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& x) {
      x.NumeroClasse = AClasse;
      x.NumeroGroupe = AGroupe;
    });
  };
  service(c3A, 0);
  const Cardinal partie3A = service(c3A, g);
  const Cardinal partie4A = service(c4A, g);
  service(c3C, g);
  business::assessment::ChangerProfesseurCourant(prof);
  EXPECT_FALSE(ParcourirServicesDeGroupeDesClassesDuProfesseurPrincipal([&] {
    services.push_back(Base->XiService()->NumArticleCourant);
    return false;
  }));
  EXPECT_EQ(services, (std::vector<Cardinal>{partie3A, partie4A}));
}

TEST_F(Classes, TheAssignmentsPeriodsCountWhenALinkIsInTheCalculationPeriodAndItsClassHasStudents) {
  const Cardinal a = Classe(u"6A"), b = Classe(u"6B");
  Eleve(a, kPremiere, kDerniere);
  const auto service = [&](Cardinal AClasse) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& x) { x.NumeroClasse = AClasse; });
  };
  const Cardinal sA = service(a), sB = service(b);
  const TDateTime date = kPremiere + 5;
  const Cardinal devoir = Ligne(Base->XiDevoir(), [&](model::assessment::TypeDevoir& d) {
    d.NumeroService = sA;
    d.DateDevoir = date;
  });
  const auto lien = [&](Cardinal AService, Cardinal APeriode) {
    Ligne(Base->XiRelationDevoirService(), [&](model::assessment::TypeRelationDevoirService& l) {
      l.NumeroDevoir = devoir;
      l.NumeroService = AService;
      l.NumeroPeriodeNotationPrincipale = APeriode;
    });
  };
  lien(sA, 2);
  lien(sB, 1);
  auto& e = business::assessment::TContextePeriodeNotation::Courant();
  Base->XiDevoir()->AccederParNumero(devoir);
  Base->XiService()->AccederParNumero(sB);
  // Period 1 is only on the link of 6B, which has no student; 0 stands for
  // the service's own class.
  const Cardinal tous = 0;
  struct Cas {
    Cardinal Periode;
    const Cardinal* Classe;
    bool Attendu;
  } cas[] = {{1, nullptr, true}, {1, &a, false},    {1, &b, false},      {1, &tous, false},
             {2, &a, true},      {2, &tous, true},  {3, nullptr, false}};
  for (const Cas& c : cas) {
    e.PeriodeNotationCalculCourante = PeriodeCalculDePeriodeNotation(c.Periode);
    EXPECT_EQ(ParcourirPeriodesDuDevoirCourant(c.Classe), c.Attendu)
        << c.Periode << " " << (c.Classe ? static_cast<int>(*c.Classe) : -1);
  }
  EXPECT_EQ(Base->XiService()->NumArticleCourant, sB);
}

}  // namespace
}  // namespace business::people::vlq_classe_test
