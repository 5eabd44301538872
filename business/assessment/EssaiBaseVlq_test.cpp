// The bodies of the walks' base and fixture, compiled once per test binary.
#include "business/assessment/EssaiBaseVlq_test.h"

namespace business::assessment::essai {

TBaseParcours::TBaseParcours() : TBaseServices(TSansConstruire{}) { Construire(); }

void TBaseParcours::InstancierTables() {
  TBaseServices::InstancierTables();
  MetaMatieres = Ajouter(std::make_unique<model::shared::TXiMetaMatiere>(nullptr));
  Bulletins = Ajouter(std::make_unique<TXiBulletin>());
  RelationsClasseEleve = Ajouter(std::make_unique<TXiRelationClasseEleve>(Classes, Eleves));
  RelationsGroupeEleve = Ajouter(std::make_unique<TXiRelationGroupeEleve>(Eleves, Groupes));
  PeriodesServices = Ajouter(std::make_unique<TXiRelationPeriodeNotationService>(Periodes, Services));
  PeriodesClasses = Ajouter(std::make_unique<TXiRelationPeriodeNotationClasse>(Bulletins, Classes, Periodes));
  NiveauxPeriodes = Ajouter(std::make_unique<TXiRelationNiveauPeriodeNotation>(Niveaux, Periodes));
  Cours = Ajouter(std::make_unique<TXiCours>(Classes, Groupes, Matieres));
  CoursProfesseurs = Ajouter(std::make_unique<TXiRelationCoursRessource>(Cours, Professeurs));
  MotifsAbsence = Ajouter(std::make_unique<model::schoollife::TXiMotifAbsenceRessource>());
  AbsencesRessource = Ajouter(std::make_unique<model::schoollife::TXiAbsenceRessource>(MotifsAbsence, Professeurs));
  Annulations = Ajouter(std::make_unique<TXiAnnulationCours>(AbsencesRessource, Cours));
  EtiquettesCours = Ajouter(std::make_unique<model::shared::TXiEtiquetteCours>());
  CoursEtiquettes = Ajouter(std::make_unique<TXiRelationCoursEtiquette>(Cours, EtiquettesCours));
  Substituts = Ajouter(std::make_unique<TXiRelationCoursSubstitut>(Cours));
  MetaMatieresEleves = Ajouter(std::make_unique<TXiRelationMetaMatiereEleve>(Eleves, Matieres, MetaMatieres));
}

TBaseVlq TBaseParcours::Vue() {
  TBaseVlq b;
  b.Eleves = Eleves;
  b.Classes = Classes;
  b.Groupes = Groupes;
  b.RelationsClasseEleve = RelationsClasseEleve;
  b.RelationsGroupeEleve = RelationsGroupeEleve;
  b.Services = Services;
  b.Devoirs = Devoirs;
  b.RelationsDevoirService = RelationsDevoirService;
  b.PeriodesNotation = Periodes;
  b.RelationsPeriodeNotationClasse = PeriodesClasses;
  b.RelationsPeriodeNotationService = PeriodesServices;
  b.RelationsNiveauPeriodeNotation = NiveauxPeriodes;
  b.Bulletins = Bulletins;
  b.Matieres = Matieres;
  b.MetaMatieres = MetaMatieres;
  b.Niveaux = Niveaux;
  b.Professeurs = Professeurs;
  b.Cours = Cours;
  b.RelationsCoursProfesseur = CoursProfesseurs;
  b.Annee = &Annee;
  b.SousMatieres = SousMatieres;
  b.AnnulationsCours = Annulations;
  b.RelationsCoursSubstitut = Substituts;
  b.RelationsMetaMatiereEleve = MetaMatieresEleves;
  b.Grille = &Grille;
  b.RelationsCoursEtiquette = CoursEtiquettes;
  b.EtiquettesCours = EtiquettesCours;
  b.AbsencesRessource = AbsencesRessource;
  b.MotifsAbsenceRessource = MotifsAbsence;
  return b;
}

void FixtureParcours::SetUp() {
  platform::ReinitialiserContexteProcessus();
  TypeMaquetteReleve maquette;
  maquette.Libelle = u"Standard";
  base.Maquettes->SetNumeroStandard(Creer(*base.Maquettes, maquette));
  for (int i = 0; i < 2; ++i) niveau[i] = Creer(*base.Niveaux, model::shared::TypeNiveau{});
  classeA = CreerAvecDefauts(*base.Classes, [&](TypeClasse& c) {
    c.Nom = u"6A";
    c.NumeroNiveau = niveau[0];
    c.GenreNotation = model::params::TypeGenreNotation::Trimestrielle;
  });
  classeB = CreerAvecDefauts(*base.Classes, [&](TypeClasse& c) {
    c.Nom = u"6B";
    c.NumeroNiveau = niveau[1];
    c.GenreNotation = model::params::TypeGenreNotation::Semestrielle;
  });
  for (int i = 0; i < 3; ++i) {
    const String nom = u"G" + String(1, char16_t(u'1' + i));
    groupe[i] = CreerAvecDefauts(*base.Groupes, [&](TypeGroupe& g) { g.Nom = nom; });
  }
  for (int i = 0; i < 12; ++i) {
    const String nom = u"Eleve" + String(1, char16_t(u'A' + i));
    eleve[i] = CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) { e.Nom = nom; });
  }
  // Classes: 0 to 5 in 6A, 6 to 11 in 6B; 5 moves to 6B on day 121.
  for (int i = 0; i < 12; ++i) {
    if (i == 5) continue;
    Classe(i < 6 ? classeA : classeB, i, 0, 300);
  }
  Classe(classeA, 5, 0, 120);
  Classe(classeB, 5, 121, 300);
  // G1: 0 and 6 all year, 1 leaves on day 50 and is back on day 100.
  Groupe(0, 0, 0, 300);
  Groupe(0, 6, 0, 300);
  Groupe(0, 1, 0, 50);
  Groupe(0, 1, 100, 300);
  // G2: 2 and 3 all year, 7 until day 60. G3: 5, who changes class.
  Groupe(1, 2, 0, 300);
  Groupe(1, 3, 0, 300);
  Groupe(1, 7, 0, 60);
  Groupe(2, 5, 0, 300);

  model::shared::TypeMetaMatiere hda;
  hda.OrigineCreation = model::shared::TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts;
  metaHDA = Creer(*base.MetaMatieres, hda);
  maths = Matiere(u"Maths", 0);
  histoireDesArts = Matiere(u"HDA", metaHDA);
  TypeSousMatiere sm;
  sm.NumeroMatiereMere = maths;
  sm.Libelle = u"Calcul";
  sousMatiere = Creer(*base.SousMatieres, sm);
  model::shared::TypeProfesseur p;
  p.Nom = u"Prof";
  prof = Creer(*base.Professeurs, p);

  using model::assessment::essai::CreerService;
  const auto M = TypeGenreService::GS_Matiere;
  const auto S = TypeGenreService::GS_SousMatiere;
  sMathsA = CreerService(*base.Services, M, maths, classeA, 0, prof);
  sHdaA = CreerService(*base.Services, M, histoireDesArts, classeA, 0, prof);
  sCalculA = CreerService(*base.Services, S, sousMatiere, classeA, 0, prof, sMathsA);
  sMathsB = CreerService(*base.Services, M, maths, classeB, 0, prof);
  sMathsG1 = CreerService(*base.Services, M, maths, 0, groupe[0], prof);
  sMathsG1A = CreerService(*base.Services, M, maths, classeA, groupe[0], prof, sMathsG1);
  sMathsG1B = CreerService(*base.Services, M, maths, classeB, groupe[0], prof, sMathsG1);
  sCalculG1 = CreerService(*base.Services, S, sousMatiere, 0, groupe[0], prof, sMathsG1);
  sCalculG1A = CreerService(*base.Services, S, sousMatiere, classeA, groupe[0], prof, sCalculG1);
  sCalculG1B = CreerService(*base.Services, S, sousMatiere, classeB, groupe[0], prof, sCalculG1);
  for (Cardinal n : {sMathsA, sHdaA, sCalculA, sMathsB, sMathsG1, sMathsG1A, sMathsG1B, sCalculG1, sCalculG1A,
                     sCalculG1B})
    ASSERT_NE(n, 0u);
  InstallerBaseVlq(base.Vue());
}

void FixtureParcours::TearDown() { platform::ReinitialiserContexteProcessus(); }

void FixtureParcours::Classe(Cardinal AClasse, int AEleve, int ADe, int AA) {
  ASSERT_NE(CreerAvecDefauts(*base.RelationsClasseEleve,
                             [&](TypeRelationClasseEleve& r) {
                               r.NumeroClasse = AClasse;
                               r.NumeroEleve = eleve[AEleve];
                               r.DateDebut = Jour(ADe);
                               r.DateFin = Jour(AA);
                             }),
            0u);
}

void FixtureParcours::Groupe(int AGroupe, int AEleve, int ADe, int AA) {
  ASSERT_NE(CreerAvecDefauts(*base.RelationsGroupeEleve,
                             [&](TypeRelationGroupeEleve& r) {
                               r.NumeroGroupe = groupe[AGroupe];
                               r.NumeroEleve = eleve[AEleve];
                               r.DateDebut = Jour(ADe);
                               r.DateFin = Jour(AA);
                             }),
            0u);
}

Cardinal FixtureParcours::Matiere(const char16_t* ANom, Cardinal AMeta) {
  model::shared::TypeMatiere m;
  m.Libelle = ANom;
  m.Code = String(ANom).substr(0, 3);
  m.NumeroMetaMatiere = AMeta;
  return Creer(*base.Matieres, m);
}

}  // namespace business::assessment::essai
