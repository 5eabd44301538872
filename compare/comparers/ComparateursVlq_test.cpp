#include "compare/comparers/ComparateursVlq.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>

#include "business/assessment/VlqCalcul.h"
#include "compare/comparers/DescriptionsVlq.h"
#include "compare/comparers/RegistreVlqEssai_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Texte.h"

namespace compare::comparateursvlq_test {

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
using essai::Arbre;
using essai::Partenaire;
using essai::TComparateursVlqEssai;
using essai::TFabrique;

String Nombre(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

class ComparateursVlq : public essai::TEssaiBasesVlq {};

// ---------------------------------------------------------------------------
// Descriptions

TEST_F(ComparateursVlq, EveryDescriptionResolvesAgainstItsRowType) {
  std::set<String> noms;
  for (const TDescriptionComparateurVlq* d : DescriptionsComparateursVlq()) {
    objectdb::TXiClientServeur_* table = Src->GetTable(*d->FClasse);
    ASSERT_NE(table, nullptr) << platform::U8(d->FNom);
    EXPECT_NO_THROW(ResoudreDescription(*d, *table)) << platform::U8(d->FNom);
    EXPECT_TRUE(noms.insert(d->FNom).second) << platform::U8(d->FNom);
    EXPECT_EQ(C(*d->FClasse).NomComparateur(), d->FNom);
  }
  EXPECT_EQ(noms.size(), 67u);
}

TEST_F(ComparateursVlq, AMisspeltPathOrAWrongKindFailsTheResolution) {
  const TDescriptionComparateurVlq& eleve = C(typeid(as::TXiEleve)).Description();
  objectdb::TXiClientServeur_& table = *Src->GetTable<as::TXiEleve>();
  struct TCas {
    const char* FQuoi;
    TChampCompare FChamp;
  };
  const TCas cas[] = {
      {"unknown path", descriptions::Chaine(u"Prenon")},
      {"string read as a number", descriptions::Entier(u"Nom")},
      {"number read as a Boolean", descriptions::Booleen(u"IdentSconet")},
      {"enumeration without its message", descriptions::Enumeration(u"PSC1", nullptr)},
      {"reference the row declares no table for", descriptions::Reference(u"IdentSconet")},
      {"login read as a password", descriptions::MotDePasse(u"Login")},
  };
  for (const TCas& c : cas) {
    TDescriptionComparateurVlq d = eleve;
    d.FChamps.push_back(c.FChamp);
    EXPECT_THROW(ResoudreDescription(d, table), std::logic_error) << c.FQuoi;
  }
  TDescriptionComparateurVlq d = eleve;
  d.FTraductions.push_back(descriptions::ParGenre(u"NumeroPays", nullptr, false));
  EXPECT_THROW(ResoudreDescription(d, table), std::logic_error) << "a translation names its table";
}

TEST_F(ComparateursVlq, MembersWithoutAComparisonKeepTheDefaultAnswers) {
  const TRef<IComparateurTable> c = I(typeid(as::TXiGroupe));
  TRef<IErreur> e;
  c->Comparer(1, 1, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Pas de fonction de comparaison pour la table TComparateurGroupe");
  EXPECT_FALSE(c->ComparerCleUnique(1, 1, e));
  c->CreerErreurArticleNonTrouve(1, e);
  EXPECT_EQ(e->GetMessage(), u"Un article de la base 1 n'a pas été trouvé dans la base 2 (Ident introuvable)");
  Cardinal d = 9;
  EXPECT_FALSE(I(typeid(as::TXiEleve))->RechercheDepuisArticle(&d, d)) << "only the services search by content";
}

// ---------------------------------------------------------------------------
// Searches

TEST_F(ComparateursVlq, AStudentIsFoundByNameFirstNameAndBirthDateOnly) {
  const auto eleves = Eleves();
  const Cardinal src = eleves.first, dest = eleves.second;
  as::TypeEleve e = Src->XiEleve()->Get(src);
  e.Adresse1 = u"ailleurs";
  e.SMSAutorise = true;
  e.IdentSconet = 77;
  ASSERT_TRUE(Src->XiEleve()->ModifierArticle(src, e));
  EXPECT_EQ(Partenaire(I(typeid(as::TXiEleve)), src), dest);
  e.InfoNaissance.Date += 1;
  ASSERT_TRUE(Src->XiEleve()->ModifierArticle(src, e));
  EXPECT_EQ(Partenaire(I(typeid(as::TXiEleve)), src), 0u);
}

TEST_F(ComparateursVlq, AZeroReferenceFollowsTheNullRule) {
  const TRef<IComparateurTable> c = I(typeid(as::TXiEleve));
  Cardinal d = 5;
  EXPECT_FALSE(c->RechercheDepuisNumero(0, d, false));
  EXPECT_TRUE(c->RechercheDepuisNumero(0, d, true));
  EXPECT_FALSE(c->RechercheDepuisNumero(999, d, true)) << "only 0 is a null reference";
  // A history row whose subject is 0 (null accepted) finds the row whose subject is 0.
  const auto [niveau, niveauDest, meta, metaDest] = NiveauxEtMetaMatieres();
  const auto eleves = Eleves();
  const Cardinal eleve = eleves.first, eleveDest = eleves.second;
  auto historique = [](TFabrique& F, Cardinal n, Cardinal m, Cardinal e, Cardinal matiere) {
    return F.Ligne<as::TXiHistorique>([&](as::TypeHistorique& h) {
      h.Annee = 2020;
      h.NumeroNiveau = n;
      h.NumeroMetaMatiere = m;
      h.NumeroEleve = e;
      h.NumeroMatiere = matiere;
    });
  };
  const Cardinal matiereDest = D.Matiere(u"Algèbre");
  D.Ligne<as::TXiHistorique>([&](as::TypeHistorique& h) { h.Annee = 2020; });
  const Cardinal avecMatiere = historique(D, niveauDest, metaDest, eleveDest, matiereDest);
  const Cardinal sansMatiere = historique(D, niveauDest, metaDest, eleveDest, 0);
  const Cardinal src = historique(S, niveau, meta, eleve, 0);
  ASSERT_NE(avecMatiere, sansMatiere);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiHistorique)), src), sansMatiere);
}

TEST_F(ComparateursVlq, AnAbsenceOfAStudentWithoutCounterpartIsNotFound) {
  const Cardinal seul = S.Eleve(u"Seul", u"Jean", 38000);
  const Cardinal autre = D.Eleve(u"Autre", u"Paul", 38000);
  ASSERT_EQ(seul, autre) << "the same student number on both sides";
  auto absence = [](TFabrique& F, Cardinal e) {
    return F.Ligne<sl::TXiAbsenceEleve>([&](sl::TypeAbsenceEleve& a) {
      a.NumeroEleve = e;
      a.PlaceDebut = 12;
      a.PlaceFin = 14;
    });
  };
  const Cardinal src = absence(S, seul);
  absence(D, autre);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiAbsenceEleve)), src), 0u);
  // With a counterpart it is found.
  const Cardinal jumeau = D.Eleve(u"Seul", u"Jean", 38000);
  const Cardinal dest = absence(D, jumeau);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiAbsenceEleve)), src), dest);
}

TEST_F(ComparateursVlq, ASubSubjectServiceIsSearchedThroughTheSubSubjects) {
  D.Professeur(u"Autre", u"X");
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  D.Matiere(u"Latin");
  const Cardinal maths = S.Matiere(u"Maths"), mathsDest = D.Matiere(u"Maths");
  auto sousMatiere = [](TFabrique& F, Cardinal mere, const char16_t* l) {
    return F.Ligne<as::TXiSousMatiere>([&](as::TypeSousMatiere& s) {
      s.NumeroMatiereMere = mere;
      s.Libelle = l;
    });
  };
  sousMatiere(D, mathsDest, u"Calcul");
  const Cardinal geo = sousMatiere(S, maths, u"Géométrie"), geoDest = sousMatiere(D, mathsDest, u"geometrie");
  EXPECT_EQ(Partenaire(I(typeid(as::TXiSousMatiere)), geo), geoDest) << "case and accents ignored";
  D.Groupe(u"G0");
  const Cardinal groupe = S.Groupe(u"G1"), groupeDest = D.Groupe(u"G1");
  // A subject's service on the same numbers does not stand for the sub-subject's.
  D.Service(profDest, mathsDest, true, 0, groupeDest);
  const Cardinal src = S.Service(prof, geo, false, 0, groupe);
  const Cardinal dest = D.Service(profDest, geoDest, false, 0, groupeDest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiService)), src), dest) << "class 0 kept with the group";
  Cardinal d = 0;
  const as::TypeService article = Src->XiService()->Get(src);
  EXPECT_TRUE(I(typeid(as::TXiService))->RechercheDepuisArticle(&article, d));
  EXPECT_EQ(d, dest);
  // Compared by the sub-subjects' Ident; the teacher and the group, numbered
  // apart by the destination's fillers, differ by theirs.
  as::TypeService autre = Dest->XiService()->Get(dest);
  autre.NumeroMatiere = sousMatiere(D, mathsDest, u"Trigonométrie");
  ASSERT_TRUE(Dest->XiService()->ModifierArticle(dest, autre));
  const TRef<IErreur> e = Comparer(typeid(as::TXiService), src, dest);
  ASSERT_TRUE(e);
  EXPECT_EQ(Arbre(e), u"Différence repérée sur l'article d'Ident = " + Nombre(S.Ident<as::TXiService>(src)) +
                          u"\n  Article1.NumeroMatiere(Ident) = " + Nombre(S.Ident<as::TXiSousMatiere>(geo)) +
                          u" et Article2.NumeroMatiere(Ident) = " +
                          Nombre(D.Ident<as::TXiSousMatiere>(autre.NumeroMatiere)) +
                          u"\n  Article1.NumeroProfesseur(Ident) = 1 et Article2.NumeroProfesseur(Ident) = 2"
                          u"\n  Article1.NumeroGroupe(Ident) = 1 et Article2.NumeroGroupe(Ident) = 2\n");
}

TEST_F(ComparateursVlq, AHistoryRowOfAnotherClassGenreIsNeverFound) {
  const auto lignes = NiveauxEtMetaMatieres();
  const Cardinal niveau = lignes[0], meta = lignes[2];
  const auto eleves = Eleves();
  const Cardinal eleve = eleves.first, eleveDest = eleves.second;
  (void)eleveDest;
  for (const auto genre :
       {static_cast<as::TypeGenreClasseHistorique>(2), static_cast<as::TypeGenreClasseHistorique>(9)}) {
    const Cardinal src = S.Ligne<as::TXiHistorique>([&](as::TypeHistorique& h) {
      h.NumeroNiveau = niveau;
      h.NumeroMetaMatiere = meta;
      h.NumeroEleve = eleve;
      h.GenreClasseHistorique = genre;
    });
    Cardinal d = 0;
    EXPECT_FALSE(I(typeid(as::TXiHistorique))->RechercheDepuisNumero(src, d, true));
    // Its not-found message and description are still written.
    EXPECT_EQ(NonTrouve(typeid(as::TXiHistorique), src).rfind(u"Un article de la base 1", 0), 0u);
  }
}

TEST_F(ComparateursVlq, AssignmentsCorrespondByTheirCreationDateTimeAlone) {
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  const Cardinal maths = S.Matiere(u"Maths"), latin = D.Matiere(u"Latin");
  const Cardinal classe = S.Classe(u"6A"), classeDest = D.Classe(u"6B");
  const Cardinal service = S.Service(prof, maths, true, classe, 0);
  const Cardinal autreService = D.Service(profDest, latin, true, classeDest, 0);
  D.Devoir(autreService, 45000.25);
  const Cardinal src = S.Devoir(service, 45000.5), dest = D.Devoir(autreService, 45000.5);
  const Cardinal seul = S.Devoir(service, 45001.5);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiDevoir)), src), dest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiDevoir)), seul), 0u);
}

TEST_F(ComparateursVlq, ACourseIsSearchedByItsClassElseByItsGroup) {
  const Cardinal maths = S.Matiere(u"Maths"), mathsDest = D.Matiere(u"Maths");
  D.Groupe(u"G0");
  const Cardinal groupe = S.Groupe(u"G1"), groupeDest = D.Groupe(u"G1");
  const Cardinal seul = S.Groupe(u"Seul");
  auto cours = [](TFabrique& F, Cardinal m, Cardinal c, Cardinal g) {
    return F.Ligne<as::TXiCours>([&](as::TypeCours& x) {
      x.NumeroMatiere = m;
      x.NumeroClasse = c;
      x.NumeroGroupe = g;
      x.Place = 7;
    });
  };
  const Cardinal src = cours(S, maths, 0, groupe);
  const Cardinal dest = cours(D, mathsDest, 0, groupeDest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiCours)), src), dest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiCours)), cours(S, maths, 0, seul)), 0u) << "neither class nor group translates";
  // A class's course; its group of the class is translated as well.
  const Cardinal classe = S.Classe(u"6A"), classeDest = D.Classe(u"6A");
  const Cardinal partie = cours(S, maths, classe, groupe);
  const Cardinal partieDest = cours(D, mathsDest, classeDest, groupeDest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiCours)), partie), partieDest);
}

TEST_F(ComparateursVlq, AnAnnualAppraisalOfAStudentWithoutCounterpartIsNotFound) {
  const auto [niveau, niveauDest, meta, metaDest] = NiveauxEtMetaMatieres();
  const auto eleves = Eleves();
  const Cardinal eleve = eleves.first, eleveDest = eleves.second;
  const Cardinal seul = S.Eleve(u"Seul", u"Jean", 38000);
  auto appreciation = [](TFabrique& F, Cardinal e, Cardinal n, Cardinal m) {
    return F.Ligne<as::TXiAppreciationAnnuelle>([&](as::TypeAppreciationAnnuelle& a) {
      a.NumeroEleve = e;
      a.NumeroNiveau = n;
      a.NumeroMetaMatiere = m;
    });
  };
  const Cardinal dest = appreciation(D, eleveDest, niveauDest, metaDest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiAppreciationAnnuelle)), appreciation(S, eleve, niveau, meta)), dest)
      << "service 0 kept";
  EXPECT_EQ(Partenaire(I(typeid(as::TXiAppreciationAnnuelle)), appreciation(S, seul, niveau, meta)), 0u);
}

TEST_F(ComparateursVlq, CoefficientSetsPairInBasesNumberedApart) {
  D.Classe(u"5B");
  const Cardinal classe = S.Classe(u"6A"), classeDest = D.Classe(u"6A");
  auto periode = [](TFabrique& F, const char16_t* l) {
    return F.Ligne<as::TXiPeriodeNotation>([&](as::TypePeriodeNotation& p) { p.Libelle = l; });
  };
  periode(D, u"Semestre 1");
  const Cardinal trimestre = periode(S, u"Trimestre 1"), trimestreDest = periode(D, u"Trimestre 1");
  auto jeu = [](TFabrique& F, Cardinal c, Cardinal p) {
    return F.Ligne<as::TXiJeuCoefficient>([&](as::TypeJeuCoefficient& j) {
      j.NumeroClasse = c;
      j.NumeroPeriodeNotation = p;
      j.Libelle = u"Brevet";
    });
  };
  const Cardinal src = jeu(S, classe, trimestre);
  jeu(D, classe, trimestre);  // the source's numbers, another class and period in the destination
  const Cardinal dest = jeu(D, classeDest, trimestreDest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiJeuCoefficient)), src), dest);
  const Cardinal sansClasse = jeu(S, 0, 0);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiJeuCoefficient)), sansClasse), 0u);
  const Cardinal commun = jeu(D, 0, 0);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiJeuCoefficient)), sansClasse), commun) << "0 kept";
}

// ---------------------------------------------------------------------------
// Comparisons

TEST_F(ComparateursVlq, StudentsDifferingInFirstNameAndSmsPermission) {
  const auto eleves = Eleves();
  const Cardinal src = eleves.first, dest = eleves.second;
  EXPECT_FALSE(Comparer(typeid(as::TXiEleve), src, dest));
  as::TypeEleve e = Dest->XiEleve()->Get(dest);
  e.Prenom = u"Anna";
  e.SMSAutorise = true;
  ASSERT_TRUE(Dest->XiEleve()->ModifierArticle(dest, e));
  const TRef<IErreur> err = Comparer(typeid(as::TXiEleve), src, dest);
  ASSERT_TRUE(err);
  EXPECT_EQ(Arbre(err), u"Différence repérée sur l'article d'Ident = " + Nombre(S.Ident<as::TXiEleve>(src)) +
                            u" avec l'article d'ident = " + Nombre(D.Ident<as::TXiEleve>(dest)) +
                            u"(Anne Martin)\n"
                            u"  Article1.Prenom = Anne et Article2.Prenom = Anna\n"
                            u"  Article1.SMSAutorise = 0 et Article2.SMSAutorise = -1\n");
}

TEST_F(ComparateursVlq, FieldKindsWriteTheirValues) {
  const auto eleves = Eleves();
  const Cardinal src = eleves.first, dest = eleves.second;
  as::TypeEleve e = Dest->XiEleve()->Get(dest);
  e.RegimeHebdomadaire[3].Inclure(model::params::TypeGenreRepasEleve::RepasSoir);
  e.InfoNaissance.Date = 38100.5;
  e.PSC1 = as::TypeEtatAttestation::ATT_Delivree;
  e.Login = core::ChaineVersLoginCrypte(u"anne.m");
  e.MotDePasse = core::ChaineVersMotDePasseCrypte(u"secret");
  e.NumEleveGEP = 12;
  ASSERT_TRUE(Dest->XiEleve()->ModifierArticle(dest, e));
  const TRef<IErreur> err = Comparer(typeid(as::TXiEleve), src, dest);
  ASSERT_TRUE(err);
  std::vector<String> m;
  for (const auto& f : err->Fils()) m.push_back(core::Interroger<IErreur>(f)->GetMessage());
  const std::vector<String> attendus = {
      u"Article1.InfoNaissance.Date = 23/04/2004 et Article2.InfoNaissance.Date = 23/04/2004 12:00:00",
      u"Article1.NumEleveGEP = 0 et Article2.NumEleveGEP = 12",
      u"Article1.Login =  et Article2.Login = ANNE.M",
      u"Article1.MotDePasse = **** et Article2.MotDePasse = ****",
      u"Article1.RegimeHebdomadaire[3](RepasSoir) = 0 et Article2.RegimeHebdomadaire[3](RepasSoir) = -1",
      u"Article1.PSC1 <> LArticle2.PSC1",
  };
  EXPECT_EQ(m, attendus);
  EXPECT_EQ(Arbre(err).find(u"secret"), String::npos);
}

TEST_F(ComparateursVlq, AGradeIsWrittenAsItsRawValue) {
  const auto eleves = Eleves();
  const Cardinal eleve = eleves.first, eleveDest = eleves.second;
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  const Cardinal maths = S.Matiere(u"Maths"), mathsDest = D.Matiere(u"Maths");
  const Cardinal service = S.Service(prof, maths, true, 0, 0), serviceDest = D.Service(profDest, mathsDest, true, 0, 0);
  const Cardinal devoir = S.Devoir(service, 45000.5), devoirDest = D.Devoir(serviceDest, 45000.5);
  auto note = [](TFabrique& F, Cardinal e, Cardinal d, double v) {
    return F.Ligne<as::TXiNoteDEleve>([&](as::TypeNoteDEleve& n) {
      n.NumeroEleve = e;
      n.NumeroDevoir = d;
      n.Note = business::assessment::ReelEnNote(v);
    });
  };
  const Cardinal src = note(S, eleve, devoir, 15.10), dest = note(D, eleveDest, devoirDest, 12);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiNoteDEleve)), src), dest);
  const TRef<IErreur> e = Comparer(typeid(as::TXiNoteDEleve), src, dest);
  ASSERT_TRUE(e);
  ASSERT_FALSE(e->Fils().empty());
  EXPECT_EQ(core::Interroger<IErreur>(e->Fils()[0])->GetMessage(),
            u"Article1.Note = 3850 et Article2.Note = " + Nombre(business::assessment::ReelEnNote(12)));
}

TEST_F(ComparateursVlq, AnAppraisalOfRank8ComparesOnlyItsEvolution) {
  const auto eleves = Eleves();
  const Cardinal eleve = eleves.first, eleveDest = eleves.second;
  const Cardinal classe = S.Classe(u"6A"), classeDest = D.Classe(u"6A");
  auto appreciation = [](TFabrique& F, Cardinal e, Cardinal c, Cardinal rang, const char16_t* texte,
                         as::TypeEvolution evolution) {
    return F.Ligne<as::TXiAppreciation>([&](as::TypeAppreciation& a) {
      a.NumeroEleve = e;
      a.NumeroClasse = c;
      a.Rang = rang;
      a.Intitule = texte;
      a.Evolution = evolution;
    });
  };
  struct TCas {
    Cardinal FRang;
    const char16_t* FMessage;
  };
  const auto v = as::TypeEvolution::Vide;
  const auto autre = static_cast<as::TypeEvolution>(static_cast<int>(v) + 1);
  for (const TCas c : {TCas{8, u"Article1.Evolution <> Article2.Evolution"},
                       TCas{3, u"Article1.Intitule = Bien et Article2.Intitule = Très bien"}}) {
    const Cardinal src = appreciation(S, eleve, classe, c.FRang, u"Bien", v);
    const Cardinal dest = appreciation(D, eleveDest, classeDest, c.FRang, u"Très bien", autre);
    const TRef<IErreur> e = Comparer(typeid(as::TXiAppreciation), src, dest);
    ASSERT_TRUE(e);
    // The student differs by his Ident too (numbered apart); the text or the evolution comes last, alone.
    const String arbre = Arbre(e);
    EXPECT_EQ(arbre.substr(arbre.size() - String(c.FMessage).size() - 1), String(c.FMessage) + u"\n") << c.FRang;
    EXPECT_EQ(arbre.find(c.FRang == 8 ? u"Intitule" : u"Evolution"), String::npos) << platform::U8(arbre);
  }
}

TEST_F(ComparateursVlq, TeachersKeysCompareWithCase) {
  const Cardinal src = S.Professeur(u"Durand", u"Luc"), casse = D.Professeur(u"Durand", u"luc");
  const Cardinal anne = S.Professeur(u"Martin", u"Anne"), meme = D.Professeur(u"Martin", u"Anne");
  TRef<IErreur> e;
  EXPECT_TRUE(I(typeid(sh::TXiProfesseur))->ComparerCleUnique(anne, meme, e));
  EXPECT_FALSE(e);
  EXPECT_FALSE(I(typeid(sh::TXiProfesseur))->ComparerCleUnique(src, casse, e));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Les Professeurs sont différents");
  EXPECT_EQ(Partenaire(I(typeid(sh::TXiProfesseur)), src), casse) << "the search ignores case";
  EXPECT_EQ(Partenaire(I(typeid(sh::TXiProfesseur)), anne), meme);
  EXPECT_EQ(C(typeid(sh::TXiProfesseur)).InfosErreurSource(src), u"(Luc Durand)");
}

TEST_F(ComparateursVlq, ArrayEntriesAndRenamedLabels) {
  auto mef = [](TFabrique& F, const char16_t* code2) {
    return F.Ligne<sh::TXiMEF>([&](sh::TypeMEF& m) {
      m.Code = u"100";
      m.Code2 = code2;
      m.Libelle = u"6E";
    });
  };
  const Cardinal m1 = mef(S, u"A"), m2 = mef(D, u"B");
  TRef<IErreur> e = Comparer(typeid(sh::TXiMEF), m1, m2);
  ASSERT_TRUE(e);
  EXPECT_EQ(Arbre(e), u"Différence repérée sur l'article d'Ident = " + Nombre(S.Ident<sh::TXiMEF>(m1)) +
                          u" avec l'article d'ident = " + Nombre(D.Ident<sh::TXiMEF>(m2)) +
                          u" (100)\n  Article1.Ident2 = A et Article2.Ident2 = B\n");
  const Cardinal c1 = S.Classe(u"6A"), c2 = D.Classe(u"6A");
  as::TypeClasse c = Dest->XiClasse()->Get(c2);
  c.DatesConseil[2] = 45000;
  c.PublierSaisieOrientations[3] = true;
  ASSERT_TRUE(Dest->XiClasse()->ModifierArticle(c2, c));
  e = Comparer(typeid(as::TXiClasse), c1, c2);
  ASSERT_TRUE(e);
  EXPECT_EQ(Arbre(e),
            u"Différence repérée sur l'article d'Ident = " + Nombre(S.Ident<as::TXiClasse>(c1)) +
                u"\n  Article1.DatesConseil[2] = 30/12/1899 et Article2.DatesConseil[2] = 15/03/2023\n"
                u"  Article1.PublierSaisieOrientations[3] = 0 et Article2.PublierSaisieOrientations[3] = -1\n");
}

// ---------------------------------------------------------------------------
// Not-found messages and descriptions

TEST_F(ComparateursVlq, TheCommonNotFoundFormEndsWithTheIdentAndOneBlank) {
  // A member with the common form and no description.
  TDescriptionComparateurVlq d = descriptions::Membre(u"TComparateurEssai", typeid(as::TXiGroupe));
  d.FRecherche = [](TBaseXiVlq&, const void*) -> Cardinal { return 0; };
  d.FNonTrouve = TGenreNonTrouve::Commun;
  const auto c = core::Creer<TComparateurVlq>(d, Comparateurs.get(), *Src, *Dest);
  const Cardinal g = S.Groupe(u"G1");
  TRef<IErreur> e;
  c->CreerErreurArticleNonTrouve(g, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Un article de la base 1 n'a pas été trouvé dans la base 2 : Ident =  " +
                                 Nombre(S.Ident<as::TXiGroupe>(g)) + u" ");
  // With a description, it follows in parentheses.
  const auto eleves = Eleves();
  const Cardinal eleve = eleves.first;
  EXPECT_EQ(NonTrouve(typeid(as::TXiEleve), eleve),
            u"Un article de la base 1 n'a pas été trouvé dans la base 2 : Ident =  " +
                Nombre(S.Ident<as::TXiEleve>(eleve)) + u" (Anne Martin)");
  EXPECT_THROW(c->CreerErreurArticleNonTrouve(999, e), objectdb::EExceptionArticleInexistant);
}

TEST_F(ComparateursVlq, MultiLineNotFoundMessages) {
  const Cardinal prof = S.Professeur(u"Durand", u"Luc");
  const Cardinal maths = S.Ligne<sh::TXiMatiere>([](sh::TypeMatiere& m) {
    m.Libelle = u"Maths";
    m.LibelleLong = u"Mathématiques";
  });
  const Cardinal classe = S.Classe(u"6A"), groupe = S.Groupe(u"G1");
  const Cardinal service = S.Service(prof, maths, true, classe, 0);
  const Cardinal serviceGroupe = S.Service(prof, maths, true, 0, groupe);
  const String tete = u"Un article de la base 1 n'a pas été trouvé dans la base 2 :\r\n   Article.Ident = ";
  EXPECT_EQ(NonTrouve(typeid(as::TXiService), service),
            tete + Nombre(S.Ident<as::TXiService>(service)) +
                u"\r\n   Article.Professeur = Durand Luc\r\n   Article.Matiere = Mathématiques\r\n    Article.Classe = "
                u"6A\r\n");
  EXPECT_EQ(NonTrouve(typeid(as::TXiService), serviceGroupe),
            tete + Nombre(S.Ident<as::TXiService>(serviceGroupe)) +
                u"\r\n   Article.Professeur = Durand Luc\r\n   Article.Matiere = Mathématiques\r\n    Article.Groupe = "
                u"G1\r\n");
  auto simulation = [&](Cardinal p) {
    return S.Ligne<as::TXiSimulation>([&](as::TypeSimulation& s) {
      s.NumeroProfesseur = p;
      s.Libelle = u"Sim";
    });
  };
  const Cardinal avec = simulation(prof), sans = simulation(0);
  EXPECT_EQ(NonTrouve(typeid(as::TXiSimulation), avec),
            tete + Nombre(S.Ident<as::TXiSimulation>(avec)) +
                u"\r\n   Article.Professeur = Durand Luc\r\n   Article.Libelle = Sim\r\n");
  EXPECT_EQ(NonTrouve(typeid(as::TXiSimulation), sans),
            tete + Nombre(S.Ident<as::TXiSimulation>(sans)) +
                u"\r\n   Article.Professeur = \r\n   Article.Libelle = Sim\r\n");
}

TEST_F(ComparateursVlq, DescriptionsReadTheNamedBaseOnly) {
  const auto eleves = Eleves();
  const Cardinal src = eleves.first, dest = eleves.second;
  String infos = u"x";
  C(typeid(as::TXiEleve)).InfosErreur(dest, kBaseDest, infos);
  EXPECT_EQ(infos, u"Anne Martin");
  for (const auto& [numero, base] : {std::pair<Cardinal, String>{src, u"Autre"}, {999, kBaseSource}, {0, kBaseDest}}) {
    C(typeid(as::TXiEleve)).InfosErreur(numero, base, infos);
    EXPECT_TRUE(infos.empty()) << numero;
  }
  // A history row names its student through the student's comparer.
  const Cardinal h = S.Ligne<as::TXiHistorique>([&](as::TypeHistorique& x) {
    x.Annee = 2021;
    x.NumeroEleve = src;
  });
  C(typeid(as::TXiHistorique)).InfosErreur(h, kBaseSource, infos);
  EXPECT_EQ(infos, u"Annee : 2021, Eleve : Anne Martin");
}

}  // namespace compare::comparateursvlq_test
