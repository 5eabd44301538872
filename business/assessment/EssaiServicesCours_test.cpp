// The bodies of the lessons' walks fixture, compiled once per test binary.
#include "business/assessment/EssaiServicesCours_test.h"

namespace business::assessment::essai {

void FixtureServicesCours::SetUp() {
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

void FixtureServicesCours::Installer() {
  TBaseVlq vue = base.Vue();
  vue.Places = &places;
  vue.VisuProfesseurs = &visu;
  InstallerBaseVlq(vue);
}

Cardinal FixtureServicesCours::Professeur(const char16_t* ANom) {
  model::shared::TypeProfesseur p;
  p.Nom = ANom;
  return Creer(*base.Professeurs, p);
}

Cardinal FixtureServicesCours::SousMatiere(Cardinal AMere, const char16_t* ALibelle) {
  TypeSousMatiere sm;
  sm.NumeroMatiereMere = AMere;
  sm.Libelle = ALibelle;
  return Creer(*base.SousMatieres, sm);
}

Cardinal FixtureServicesCours::Cours(Cardinal AClasse, Cardinal AGroupe, Cardinal APlace, Cardinal ADuree,
                 std::initializer_list<Cardinal> AProfesseurs, Cardinal AMatiere,
                 TypeStatutCours AStatut, TypePeriodeCours APeriode,
                 const TypeDomaine& ASemaines) {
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

Cardinal FixtureServicesCours::PremierePlaceDuJour(int AJour) { return static_cast<Cardinal>(AJour) * kPlacesParJour; }

Cardinal FixtureServicesCours::DernierePlaceDuJour(int AJour) {
  return PremierePlaceDuJour(AJour) + kPlacesParJour - 1;
}

}  // namespace business::assessment::essai
