#include "basefiles/HistoriqueAnnuel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "basefiles/EssaiNettoyage_test.h"
#include "business/assessment/VlqCalcul.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"

namespace basefiles::historique_annuel_test {
namespace {

namespace as = model::assessment;
namespace ba = business::assessment;
namespace mc = model::contracts;
using as::TypeHistorique;
using core::String;
using essai_nettoyage::D;

constexpr TypeNote N(Cardinal AEntier) { return ba::ConstruireNote(AEntier, 0); }

class Historique : public essai_nettoyage::TBaseAnnee {
 protected:
  void SetUp() override {
    TBaseAnnee::SetUp();
    Servir<mc::IServiceHistorique>(static_cast<mc::IServiceHistorique*>(Service.Get()));
  }
  as::TXiHistorique& H() { return *Base->XiHistorique(); }
  std::vector<TypeHistorique> Rangees() {
    std::vector<TypeHistorique> r;
    for (const Cardinal n : H()) r.push_back(*H().Lire(n));
    return r;
  }
  const TypeHistorique& DIdent(Cardinal AIdent) { return *H().Lire(H().IdentEnNumero(AIdent)); }
  // An entry of the student's 2022 group in meta-subject 7.
  static TypeHistorique Entree(Cardinal AProfesseur, Cardinal AClasse, Cardinal AMatiere, TypeNote AMoyenne,
                               TypeNote AMoyenneClasse = N(10)) {
    TypeHistorique h;
    h.Annee = 2022;
    h.NumeroNiveau = 3;
    h.NumeroEleve = 5;
    h.NumeroMetaMatiere = 7;
    h.NumeroProfesseur = AProfesseur;
    h.NumeroClasse = AClasse;
    h.NumeroMatiere = AMatiere;
    h.MoyenneEleve = AMoyenne;
    h.MoyenneClasse = AMoyenneClasse;
    return h;
  }
  Cardinal Professeur(const String& ANom) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(ANom); });
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ALibelle;
      m.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal Meta(const String& ALibelle) {
    return Ligne(Base->XiMetaMatiere(),
                 [&](model::shared::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal ServiceDe(Cardinal AClasse, Cardinal AMatiere, Cardinal AProfesseur) {
    return Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_Matiere;
      s.IdentServicePere = s.Ident;
      s.NumeroClasse = AClasse;
      s.NumeroMatiere = AMatiere;
      s.NumeroProfesseur = AProfesseur;
    });
  }
  core::TRef<essai_nettoyage::THistoriquesEssai> Service =
      core::CreerRef<essai_nettoyage::THistoriquesEssai>(Base->XiHistorique());
};

TEST_F(Historique, TheWeightedAverageCountsEachWeightAndIgnoresAnEmptyGrade) {
  const struct {
    TypeNote A;
    Cardinal PoidsA;
    TypeNote B;
    Cardinal PoidsB;
    TypeNote Attendue;
  } cas[] = {{N(10), 1, N(14), 1, N(12)},
             {N(10), 3, N(14), 1, N(11)},
             {ba::NoteVide, 1, N(14), 1, N(14)},
             {N(9), 2, ba::NoteAbsent, 1, N(9)}};
  for (const auto& c : cas)
    EXPECT_EQ(MoyennePondereeDeDeuxNotes(c.A, c.PoidsA, c.B, c.PoidsB), c.Attendue) << c.A << " " << c.B;
}

TEST_F(Historique, AGroupsFirstEntryStandsAloneAsItsOwnFather) {
  AjouterAHistorique(Entree(1, 2, 3, N(10)));
  const auto r = Rangees();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0].EstPere);
  EXPECT_EQ(r[0].Occurrence, 1u);
  EXPECT_EQ(r[0].IdentHistoriquePere, r[0].Ident);
  EXPECT_EQ(r[0].MoyenneEleve, N(10));
}

TEST_F(Historique, ASecondEntryOfTheSameTeacherClassAndSubjectOnlyRaisesTheFather) {
  AjouterAHistorique(Entree(1, 2, 3, N(10), N(8)));
  AjouterAHistorique(Entree(1, 2, 3, N(14), N(12)));
  const auto r = Rangees();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Occurrence, 2u);
  EXPECT_EQ(r[0].MoyenneEleve, N(12));
  EXPECT_EQ(r[0].MoyenneClasse, N(10));
  EXPECT_TRUE(r[0].EstPere);
}

TEST_F(Historique, AnotherTeacherMakesANewFatherWithTheOldFatherAndTheEntryItsChildren) {
  AjouterAHistorique(Entree(1, 2, 3, N(10)));
  AjouterAHistorique(Entree(4, 2, 3, N(14)));
  const auto r = Rangees();
  ASSERT_EQ(r.size(), 3u);
  const auto pere = std::find_if(r.begin(), r.end(), [](const TypeHistorique& h) { return h.EstPere; });
  ASSERT_NE(pere, r.end());
  EXPECT_EQ(pere->NumeroProfesseur, 0u);
  EXPECT_EQ(pere->NumeroClasse, 2u);
  EXPECT_EQ(pere->NumeroMatiere, 3u);
  EXPECT_EQ(pere->Occurrence, 2u);
  EXPECT_EQ(pere->MoyenneEleve, N(12));
  EXPECT_EQ(pere->IdentHistoriquePere, pere->Ident);
  std::vector<Cardinal> professeursFils;
  for (const auto& h : r)
    if (!h.EstPere) {
      EXPECT_EQ(h.IdentHistoriquePere, pere->Ident);
      professeursFils.push_back(h.NumeroProfesseur);
    }
  std::sort(professeursFils.begin(), professeursFils.end());
  EXPECT_EQ(professeursFils, (std::vector<Cardinal>{1, 4}));
  // The father comes first in the history's unique index.
  auto* index = H().IndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse();
  EXPECT_EQ(H().Lire(index->NumeroDuRang(1))->Ident, pere->Ident);
}

TEST_F(Historique, AThirdEntryUnderAnIncompleteFatherMergesIntoItAndIntoItsEqualChild) {
  AjouterAHistorique(Entree(1, 2, 3, N(10)));
  AjouterAHistorique(Entree(4, 2, 3, N(14)));
  AjouterAHistorique(Entree(4, 2, 3, N(8)));
  const auto r = Rangees();
  ASSERT_EQ(r.size(), 3u);
  for (const auto& h : r) {
    if (h.EstPere) {
      EXPECT_EQ(h.Occurrence, 3u);
      EXPECT_EQ(h.MoyenneEleve, ba::ConstruireNote(10, 67));  // (12 x 2 + 8) / 3
    } else if (h.NumeroProfesseur == 4) {
      EXPECT_EQ(h.Occurrence, 2u);
      EXPECT_EQ(h.MoyenneEleve, N(11));
    }
  }
}

TEST_F(Historique, AnEmptyAverageMakesANewGroupsFatherAndIsIgnoredOtherwise) {
  AjouterAHistorique(Entree(1, 2, 3, ba::NoteVide));
  ASSERT_EQ(Rangees().size(), 1u);
  EXPECT_TRUE(Rangees()[0].EstPere);
  Service->Appels.clear();
  AjouterAHistorique(Entree(1, 2, 3, ba::NoteAbsent));
  AjouterAHistorique(Entree(4, 2, 3, ba::NoteSansValeur));
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(Rangees().size(), 1u);
}

// Two classes of one level; the student moves from A to B at the new year.
class Construction : public Historique {
 protected:
  void SetUp() override {
    Historique::SetUp();
    niveau = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = decltype(n.Libelle)(u"3e"); });
    a = Classe(u"3A", niveau);
    b = Classe(u"3B", niveau);
    vide = Classe(u"3C", niveau);
    const Cardinal meta = Meta(u"Lettres");
    const Cardinal francais = Matiere(u"Fran\u00E7ais", meta);
    prof = Professeur(u"Durand");
    serviceA = ServiceDe(a, francais, prof);
    serviceB = ServiceDe(b, francais, prof);
    ServiceDe(vide, francais, prof);
    eleve = Eleve(u"Martin");
    Appartenance(a, eleve, Premiere, D(2022, 12, 31));
    Appartenance(b, eleve, D(2023, 1, 1), Derniere);
    const Cardinal autre = Eleve(u"Petit");
    Appartenance(a, autre, Premiere, Derniere);
  }
  Cardinal niveau = 0, a = 0, b = 0, vide = 0, prof = 0, serviceA = 0, serviceB = 0, eleve = 0;
};

TEST_F(Construction, AStudentWhoChangedClassGetsNoRowForTheOldClassAndAnEmptyClassAddsNone) {
  ConstruireHistorique();
  const auto r = Rangees();
  ASSERT_EQ(r.size(), 2u);
  for (const auto& h : r) {
    EXPECT_EQ(h.Annee, 2022u);
    EXPECT_EQ(h.NumeroNiveau, niveau);
    EXPECT_EQ(h.NumeroProfesseur, prof);
    EXPECT_NE(h.NumeroClasse, vide);
    if (h.NumeroEleve == eleve)
      EXPECT_EQ(h.NumeroClasse, b);
    else
      EXPECT_EQ(h.NumeroClasse, a);
    EXPECT_TRUE(h.EstPere);
  }
}

TEST_F(Construction, TheEntryOfAServiceTakesTheClassAverageFromTheClassTable) {
  EXPECT_FALSE(AjouterHistoriqueEleveService(eleve, serviceA, 2022, {}).has_value());
  const auto h = AjouterHistoriqueEleveService(eleve, serviceB, 2022, {{serviceB, N(13)}});
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->NumeroClasse, b);
  EXPECT_EQ(h->MoyenneClasse, N(13));
  EXPECT_EQ(h->GenreEleveHistorique, as::TypeGenreEleveHistorique::EH_Eleve);
  EXPECT_EQ(AjouterHistoriqueEleveService(eleve, serviceB, 2022, {})->MoyenneClasse, ba::NoteSansValeur);
}

TEST_F(Construction, BuildingTwiceForOneYearGivesTheSameRows) {
  const auto contenu = [&] {
    std::vector<std::tuple<Cardinal, Cardinal, Cardinal, Cardinal, bool, Cardinal>> r;
    for (const auto& h : Rangees())
      r.emplace_back(h.Annee, h.NumeroEleve, h.NumeroClasse, h.NumeroMatiere, h.EstPere, h.Occurrence);
    std::sort(r.begin(), r.end());
    return r;
  };
  // A row of another year stays.
  AjouterAHistorique([] {
    TypeHistorique h = Entree(1, 2, 3, N(10));
    h.Annee = 2021;
    return h;
  }());
  ConstruireHistorique();
  const auto premiere = contenu();
  Service->Appels.clear();
  ConstruireHistorique();
  EXPECT_EQ(contenu(), premiere);
  ASSERT_FALSE(Service->Appels.empty());
  EXPECT_EQ(Service->Appels.front(), "SupprimerTableau 2 continuer");
  EXPECT_EQ(premiere.size(), 3u);
}

}  // namespace
}  // namespace basefiles::historique_annuel_test
