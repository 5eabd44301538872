#include "model/assessment/TableVlq_NoteDEleve.h"

#include <gtest/gtest.h>

#include <set>

#include "model/assessment/EssaiServices_test.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"

namespace model::assessment::table_vlq_note_d_eleve_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;
using essai::Message;

// One service of a class, three students; assignments, links and marks over them.
class DevoirsEtNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeMaquetteReleve maquette;
    maquette.Libelle = u"Standard";
    base.Maquettes->SetNumeroStandard(Creer(*base.Maquettes, maquette));
    const Cardinal classe = CreerAvecDefauts(*base.Classes, [](TypeClasse& c) { c.Nom = u"6A"; });
    model::shared::TypeMatiere m;
    m.Libelle = u"Maths";
    m.Code = u"MAT";
    const Cardinal matiere = Creer(*base.Matieres, m);
    model::shared::TypeProfesseur p;
    p.Nom = u"Prof";
    const Cardinal prof = Creer(*base.Professeurs, p);
    for (const char16_t* nom : {u"Alice", u"Bob", u"Chloe"})
      eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) { e.Nom = nom; }));
    for (Cardinal k = 0; k < 2; ++k) {
      TypeService s;
      base.Services->InitialiserArticle(s);
      s.Ident = base.Services->GetIdentValide();
      s.IdentServicePere = s.Ident;
      s.NumeroMatiere = matiere;
      s.NumeroClasse = classe;
      s.NumeroProfesseur = prof;
      s.OrdreDansReleve = k;
      if (k == 1) s.NumeroGroupe = CreerAvecDefauts(*base.Groupes, [](TypeGroupe& g) { g.Nom = u"G"; });
      service.push_back(base.Services->CreerCS(s));
    }
    for (Cardinal n : {classe, matiere, prof, eleve[0], eleve[1], eleve[2], service[0], service[1]}) ASSERT_NE(n, 0u);
  }
  Cardinal Devoir(TDateTime ADate, Cardinal AService = 0) {
    return CreerAvecDefauts(*base.Devoirs, [&](TypeDevoir& d) {
      d.NumeroService = AService ? AService : service[0];
      d.DateDevoir = ADate;
    });
  }
  Cardinal Note(Cardinal ADevoir, Cardinal AEleve, TypeNote ANote = 10 * 256) {
    TypeNoteDEleve n;
    n.NumeroDevoir = ADevoir;
    n.NumeroEleve = AEleve;
    n.Note = ANote;
    return Creer(*base.Notes, n);
  }
  Cardinal Periode(const String& ALibelle) {
    TypePeriodeNotation p;
    p.Libelle = ALibelle;
    p.Modifiable = true;
    return Creer(*base.Periodes, p);
  }
  Cardinal Lien(Cardinal ADevoir, Cardinal AService, Cardinal APrincipale, Cardinal ASecondaire) {
    TypeRelationDevoirService r;
    base.RelationsDevoirService->InitialiserArticle(r);
    r.NumeroDevoir = ADevoir;
    r.NumeroService = AService;
    if (APrincipale) r.NumeroPeriodeNotationPrincipale = APrincipale;
    r.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Creer(*base.RelationsDevoirService, r);
  }

  essai::TBaseServices base;
  std::vector<Cardinal> eleve, service;
};

TEST_F(DevoirsEtNotes, NewAssignmentHasNoAverageNoSpreadsAndIsExtracted) {
  TypeDevoir d;
  d.EcartSup = 5;
  d.Moyenne = 7;
  base.Devoirs->InitialiserArticle(d);
  EXPECT_EQ(d.Moyenne, 0xFFFEu);
  EXPECT_EQ(d.EcartSup, 0u);
  EXPECT_EQ(d.EcartInf, 0u);
  EXPECT_TRUE(d.EstExtraitListe);
  EXPECT_TRUE(d.EstExtraitPeriode);
  EXPECT_FALSE(d.Verrouille);
  const Cardinal n = Devoir(45000);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(base.Devoirs->NumeroServiceDuDevoir(n), service[0]);
  EXPECT_EQ(base.Devoirs->NumeroServiceDuDevoir(999), 0u);
  EXPECT_EQ(base.Devoirs->NumeroServiceDuDevoir(0), 0u);
  // By date within the service.
  const Cardinal avant = Devoir(44000);
  EXPECT_EQ(base.Devoirs->NumerosArticlesDeServiceNumero(service[0]), (TCardinalDynArray{avant, n}));
  EXPECT_EQ(Message([&] { Devoir(1, 999); }), u"Erreur de référencement : TXiDevoir : NumeroService -> TXiService");
}

TEST_F(DevoirsEtNotes, OneMarkPerAssignmentAndStudentAndMarkedAssignmentsStay) {
  const Cardinal d = Devoir(45000);
  const Cardinal n = Note(d, eleve[1]);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Note(d, eleve[1], 12 * 256), 0u);
  EXPECT_EQ(base.Notes->NombreArticles(), 1u);
  EXPECT_EQ(base.Notes->Lire(n)->Note, 10 * 256);
  EXPECT_EQ(base.Notes->NumeroArticleDeDevoirEtEleve(d, eleve[1]), n);
  EXPECT_EQ(base.Notes->NumeroArticleDeDevoirEtEleve(d, eleve[0]), 0u);
  EXPECT_EQ(Message([&] { Note(d, 999); }), u"Erreur de référencement : TXiNoteDEleve : NumeroEleve -> TXiEleve");
  EXPECT_EQ(Message([&] { base.Devoirs->DetruireCS(d); }), u"Tentative de suppression d'un article référencé");
  EXPECT_NE(base.Devoirs->Lire(d), nullptr);
  base.Notes->DetruireCS(n);
  base.Devoirs->DetruireCS(d);
  EXPECT_EQ(base.Devoirs->NombreArticles(), 0u);
}

TEST_F(DevoirsEtNotes, PairListsGiveTheOtherSideInKeyOrder) {
  const Cardinal d2 = Devoir(45002);
  const Cardinal d1 = Devoir(45001);
  const Cardinal n1 = Note(d2, eleve[2]);
  const Cardinal n2 = Note(d2, eleve[0]);
  const Cardinal n3 = Note(d1, eleve[0]);
  EXPECT_EQ(base.Notes->NumerosArticlesDeDevoirNumero(d2), (TCardinalDynArray{n2, n1}));
  EXPECT_EQ(base.Notes->NumerosElevesDeDevoirNumero(d2), (TCardinalDynArray{eleve[0], eleve[2]}));
  EXPECT_EQ(base.Notes->NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{n2, n3}));
  EXPECT_EQ(base.Notes->NumerosDevoirsDEleveNumero(eleve[0]), (TCardinalDynArray{d2, d1}));
  EXPECT_TRUE(base.Notes->NumerosDevoirsDEleveNumero(eleve[1]).empty());
}

TEST_F(DevoirsEtNotes, MarksBetweenDatesIncludeBothBoundsAndNeedAnEnd) {
  const Cardinal avant = Devoir(99);
  const Cardinal debut = Devoir(100);
  const Cardinal milieu = Devoir(150);
  const Cardinal fin = Devoir(200);
  const Cardinal apres = Devoir(201);
  std::vector<Cardinal> note;
  for (Cardinal d : {avant, debut, milieu, fin, apres}) note.push_back(Note(d, eleve[0]));
  Note(milieu, eleve[1]);
  EXPECT_EQ(base.Notes->ListeNotesDEleveDeLeleveEntreLesDates(eleve[0], 100, 200),
            (TCardinalDynArray{note[1], note[2], note[3]}));
  EXPECT_TRUE(base.Notes->ListeNotesDEleveDeLeleveEntreLesDates(eleve[0], 0, 0).empty());
  EXPECT_TRUE(base.Notes->ListeNotesDEleveDeLeleveEntreLesDates(eleve[0], -1000, -1).empty());
  EXPECT_EQ(base.Notes->ListeNotesDEleveDeLeleveEntreLesDates(eleve[0], 0, 1e9).size(), 5u);
  EXPECT_TRUE(base.Notes->ListeNotesDEleveDeLeleveEntreLesDates(eleve[2], 0, 1e9).empty());
}

TEST_F(DevoirsEtNotes, LinksStartInTheFirstTrimesterAndAreCheckedAgainstAllThreeTables) {
  TypeRelationDevoirService vide;
  base.RelationsDevoirService->InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroPeriodeNotationPrincipale, 0u);
  EXPECT_EQ(Message([&] { Creer(*base.RelationsDevoirService, vide); }),
            u"Erreur de référencement : TXiRelationDevoirService : NumeroDevoir -> TXiDevoir, "
            u"TXiRelationDevoirService : NumeroPeriodeNotationPrincipale -> TXiPeriodeNotation, "
            u"TXiRelationDevoirService : NumeroService -> TXiService");

  const Cardinal t1 = Periode(u"T1");
  base.Periodes->DeclarerPeriodeStd(t1, TypeGenrePeriodeNotation::pnTrimestre1);
  TypeRelationDevoirService r;
  base.RelationsDevoirService->InitialiserArticle(r);
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, t1);

  const Cardinal d = Devoir(45000);
  const Cardinal lien = Lien(d, service[0], 0, 0);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(base.RelationsDevoirService->Lire(lien)->NumeroPeriodeNotationPrincipale, t1);
  EXPECT_EQ(Lien(d, service[0], 0, 0), 0u);  // once per service
  EXPECT_EQ(Message([&] { Lien(d, service[1], 0, 999); }),
            u"Erreur de référencement : TXiRelationDevoirService : (null_ok) NumeroPeriodeNotationSecondaire -> "
            u"TXiPeriodeNotation");
  EXPECT_EQ(Message([&] { base.Periodes->DetruireCS(t1); }), u"Tentative de suppression d'un article référencé");
  EXPECT_EQ(base.RelationsDevoirService->NumeroArticleDeDevoirEtService(d, service[0]), lien);
}

TEST_F(DevoirsEtNotes, ServiceLinksAreOrderedBySecondPeriodWhileAssignmentsAscend) {
  const Cardinal t1 = Periode(u"T1");
  const Cardinal pA = Periode(u"A");
  const Cardinal pB = Periode(u"B");
  std::vector<Cardinal> d;
  for (int k = 0; k < 4; ++k) d.push_back(Devoir(45000 + k));
  // Second periods chosen so that their order differs from the assignments'.
  const Cardinal l0 = Lien(d[0], service[0], t1, pB);
  const Cardinal l1 = Lien(d[1], service[0], t1, 0);
  const Cardinal l2 = Lien(d[2], service[0], t1, pA);
  const Cardinal l3 = Lien(d[3], service[0], t1, 0);
  const Cardinal autre = Lien(d[0], service[1], pA, 0);
  for (Cardinal n : {l0, l1, l2, l3, autre}) ASSERT_NE(n, 0u);
  const TCardinalDynArray liens = base.RelationsDevoirService->NumerosArticlesDeServiceNumero(service[0]);
  ASSERT_EQ(liens.size(), 4u);
  EXPECT_EQ((std::set<Cardinal>{liens[0], liens[1]}), (std::set<Cardinal>{l1, l3}));
  EXPECT_EQ(liens[2], l2);  // A is numbered before B
  EXPECT_EQ(liens[3], l0);
  EXPECT_EQ(base.RelationsDevoirService->NumerosDevoirsDeServiceNumero(service[0]), (TCardinalDynArray{d[0], d[1], d[2], d[3]}));
  EXPECT_EQ(base.RelationsDevoirService->NumerosServicesDeDevoirNumero(d[0]), (TCardinalDynArray{service[0], service[1]}));
  EXPECT_EQ(base.RelationsDevoirService->NumerosArticlesDeDevoirNumero(d[0]), (TCardinalDynArray{l0, autre}));
  EXPECT_EQ(base.RelationsDevoirService->NumerosArticlesDePeriodeNotationPrincipaleNumero(t1),
            (TCardinalDynArray{l0, l1, l2, l3}));
  EXPECT_EQ(base.RelationsDevoirService->NumerosArticlesDePeriodeNotationSecondaireNumero(0),
            (TCardinalDynArray{l1, l3, autre}));
  EXPECT_EQ(base.RelationsDevoirService->NumerosArticlesDePeriodeNotationSecondaireNumero(pA), (TCardinalDynArray{l2}));
}

}  // namespace
}  // namespace model::assessment::table_vlq_note_d_eleve_test
