#pragma once
// The walks' school with a week grid and teachers' names, for the service
// and course reads: Monday to Friday open, 10 places a day (afternoon from
// place 5), Wednesday afternoon free; the year runs from Tuesday 1
// September 2026 (kDebut), its first week from Monday 31 August. Three more
// teachers (T1, T2, T3), a co-taught physics service of 6B (T1) with
// sub-services taught by T1 and T2, and a co-taught chemistry service of 6B
// (T1) with sub-services taught by T2 and by nobody.
#include <set>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/RequetesVisu_Professeur.h"

namespace business::assessment::essai {

class TJoursFeriesEssai : public model::queries::TJoursFeries {
 public:
  bool CEstUnFerie(TDateTime ADate) const override { return Jours.count(std::floor(ADate)) > 0; }
  std::set<TDateTime> Jours;
};

class FixtureServicesCours : public FixtureParcours {
 protected:
  static constexpr TDateTime kLundiSemaine1 = kDebut - 1;
  static constexpr Cardinal kPlacesParJour = 10;
  static constexpr Cardinal kPlacesParSemaine = 7 * kPlacesParJour;

  void SetUp() override {
    FixtureParcours::SetUp();
    constexpr bool O = true, F = false;
    base.Grille.Initialiser();
    base.Grille.InitialiserJoursOuvres({O, O, O, O, O, F, F});
    base.Grille.InitialiserSequencesParJour(5);
    base.Grille.SetDemiPensionDebutFin(3, 5);
    base.Grille.SetJoursLibres(model::params::TypeDemiJournee::ApresMidi, 2, true);
    base.Annee.SetPremiereEtDerniereDate(kDebut, kFin, true);
    ASSERT_EQ(base.Grille.PlacesParJour(), kPlacesParJour);
    ASSERT_EQ(base.Grille.PlaceDemiJournee(), 5u);
    ASSERT_EQ(base.Annee.DateDebutPremiereSemaine(), kLundiSemaine1);

    t1 = Professeur(u"Martin");
    t2 = Professeur(u"Durand");
    t3 = Professeur(u"Petit");
    using model::assessment::essai::CreerService;
    const auto M = TypeGenreService::GS_Matiere;
    const auto S = TypeGenreService::GS_SousMatiere;
    physique = Matiere(u"Physique", 0);
    chimie = Matiere(u"Chimie", 0);
    const Cardinal meca = SousMatiere(physique, u"Mécanique"), optique = SousMatiere(physique, u"Optique");
    const Cardinal mineral = SousMatiere(chimie, u"Minérale"), organique = SousMatiere(chimie, u"Organique");
    sPhysB = CreerService(*base.Services, M, physique, classeB, 0, t1, 0, true);
    sPhys1 = CreerService(*base.Services, S, meca, classeB, 0, t1, sPhysB);
    sPhys2 = CreerService(*base.Services, S, optique, classeB, 0, t2, sPhysB);
    sChimB = CreerService(*base.Services, M, chimie, classeB, 0, t1, 0, true);
    sChim1 = CreerService(*base.Services, S, mineral, classeB, 0, t2, sChimB);
    // The table holds a service without teacher only while it accepts every
    // empty reference, as a base being converted does.
    base.Services->SetAutoriserTousReferencementsNuls(true);
    sChim2 = CreerService(*base.Services, S, organique, classeB, 0, 0, sChimB);
    for (Cardinal n : {sPhysB, sPhys1, sPhys2, sChimB, sChim1, sChim2}) ASSERT_NE(n, 0u);
    Installer();
  }

  void Installer() {
    TBaseVlq vue = base.Vue();
    vue.Places = &places;
    vue.VisuProfesseurs = &visu;
    InstallerBaseVlq(vue);
  }
  Cardinal Professeur(const char16_t* ANom) {
    model::shared::TypeProfesseur p;
    p.Nom = ANom;
    return Creer(*base.Professeurs, p);
  }
  Cardinal SousMatiere(Cardinal AMere, const char16_t* ALibelle) {
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = AMere;
    sm.Libelle = ALibelle;
    return Creer(*base.SousMatieres, sm);
  }
  // A course on the grid place (open day x 10 + place of the day).
  Cardinal Cours(Cardinal AClasse, Cardinal AGroupe, Cardinal APlace, Cardinal ADuree,
                 std::initializer_list<Cardinal> AProfesseurs, Cardinal AMatiere = 0,
                 TypeStatutCours AStatut = TypeStatutCours::CoursNormal, TypePeriodeCours APeriode = TypePeriodeCours::SemaineAB,
                 const TypeDomaine& ASemaines = TypeDomaine::Plein()) {
    TypeCours c;
    c.Ident = base.Cours->GetIdentValide();
    c.NumeroMatiere = AMatiere ? AMatiere : maths;
    c.NumeroClasse = AClasse;
    c.NumeroGroupe = AGroupe;
    c.Place = APlace;
    c.Duree = ADuree;
    c.StatutCours = AStatut;
    c.PeriodeNotation = APeriode;
    c.DomaineCours = ASemaines;
    const Cardinal n = base.Cours->CreerCS(c);
    EXPECT_NE(n, 0u);
    for (Cardinal p : AProfesseurs) {
      TypeRelationCoursRessource r;
      r.Ident = base.CoursProfesseurs->GetIdentValide();
      r.NumeroCours = n;
      r.NumeroProfesseur = p;
      EXPECT_NE(base.CoursProfesseurs->CreerCS(r), 0u);
    }
    return n;
  }
  // The annual places of a day of the year (0 the Monday of week 1).
  static Cardinal PremierePlaceDuJour(int AJour) { return static_cast<Cardinal>(AJour) * kPlacesParJour; }
  static Cardinal DernierePlaceDuJour(int AJour) { return PremierePlaceDuJour(AJour) + kPlacesParJour - 1; }

  TJoursFeriesEssai feries;
  model::queries::TRequetesPlaces places{&base.Annee, &base.Grille, &feries};
  model::queries::TRequetesVisuProfesseur visu{base.Professeurs, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr};
  Cardinal t1 = 0, t2 = 0, t3 = 0, physique = 0, chimie = 0;
  Cardinal sPhysB = 0, sPhys1 = 0, sPhys2 = 0, sChimB = 0, sChim1 = 0, sChim2 = 0;
};

}  // namespace business::assessment::essai
