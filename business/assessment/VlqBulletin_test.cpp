#include "business/assessment/VlqBulletin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/queries/Requetes_ServiceNotation.h"

namespace business::assessment::vlq_bulletin_test {
namespace {

using namespace model::assessment;
using model::assessment::essai::CreerAvecDefauts;
using model::shared::essai::Creer;

// The old heading has no text of the program's own: the tests give it one.
[[maybe_unused]] const bool kAncienIntitule =
    core::DeclarerTexteParDefaut(u"VlqBulletinOldAFPS", u"Attestation AFPS");

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The bulletin contract writing whole models into the table, answering as
// it is told; it logs the models it was asked to write.
class TServiceBulletinsEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceBulletin {
 public:
  using R = core::TRef<core::IResultat>;
  explicit TServiceBulletinsEssai(TXiBulletin* ATable) : core::TObjetInterfacable(true), FTable(ATable) {}
  essai::TypeReponse Reponse = essai::TypeReponse::Nil;
  std::vector<Cardinal> Modifies;

  R CreerSurModele(const model::contracts::TypeBulletin&, Cardinal&) override { return Non(); }
  R Creer(const String&, Cardinal&) override { return Non(); }
  R Modifier(Cardinal ANumero, const model::contracts::TypeBulletin& ABulletin) override {
    Modifies.push_back(ANumero);
    auto r = essai::Repondre(Reponse);
    if (Reponse == essai::TypeReponse::Erreur) return r;
    FTable->ModifierArticle(ANumero, reinterpret_cast<const TypeBulletin&>(ABulletin));
    return r;
  }
  R ModifierNom(Cardinal, const String&) override { return Non(); }
  R Supprimer(Cardinal) override { return Non(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return Non(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceBulletin>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  R Non() { throw std::logic_error("operation not expected by this test"); }
  TXiBulletin* FTable;
};
#pragma GCC diagnostic pop

class Bulletins : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    for (int k = 0; k < 6; ++k) {
      TypePeriodeNotation p;
      p.Libelle = String(u"P") + char16_t(u'1' + k);
      periode[k] = Creer(*base.Periodes, p);
      base.Periodes->DeclarerPeriodeStd(periode[k], static_cast<TypeGenrePeriodeNotation>(k));
    }
    TypePeriodeNotation u;
    u.Libelle = u"Bac blanc";
    u.Modifiable = true;
    utilisateur = Creer(*base.Periodes, u);
    ModifierBaseVlq().Proxies = &Liste.Liste;
  }
  void TearDown() override {
    ModifierBaseVlq().Proxies = nullptr;
    essai::FixtureParcours::TearDown();
  }
  Cardinal Modele(const String& ANom, Cardinal ATolerance = 0) {
    TypeBulletin b;
    base.Bulletins->InitialiserArticle(b);
    b.Nom = ANom;
    b.EvolutionEleve.Tolerance = ATolerance;
    return Creer(*base.Bulletins, b);
  }
  Cardinal Ligne(Cardinal AClasse, Cardinal APeriode, Cardinal AModele) {
    return CreerAvecDefauts(*base.PeriodesClasses, [&](TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroBulletin = AModele;
    });
  }
  TypeBulletin M(Cardinal N) const { return base.Bulletins->Get(N); }

  Cardinal periode[6]{}, utilisateur = 0;
  core::TRef<TServiceBulletinsEssai> Service = core::CreerRef<TServiceBulletinsEssai>(base.Bulletins);
  essai::TListeUnService<model::contracts::IServiceBulletin> Liste{static_cast<core::IInterface*>(Service.Get())};
};

TEST_F(Bulletins, ANameIsFoundWhateverItsCaseAccentsAndSurroundingBlanks) {
  const Cardinal eleve = Modele(u"Élève"), autre = Modele(u"Autre");
  for (const char16_t* nom : {u"Élève", u"eleve", u"  ELÈVE  ", u"\u00C9LEVE"}) {
    EXPECT_TRUE(TBulletin::Existe(nom)) << std::u16string(nom).size();
    EXPECT_EQ(TBulletin::GetArticleNumero(nom), eleve);
  }
  EXPECT_EQ(TBulletin::GetArticleNumero(u" autre"), autre);
  EXPECT_FALSE(TBulletin::Existe(u"Elev"));
  EXPECT_FALSE(TBulletin::Existe(u"Inconnu"));
  EXPECT_EQ(TBulletin::StrNom(eleve), u"Élève");
  EXPECT_EQ(TBulletin::StrNom(0), u"");
  EXPECT_EQ(TBulletin::GetArticleNumero(42, u"Élève"), 0u) << "no base of that number";
}

TEST_F(Bulletins, AModelInUseOrBuiltInCannotBeDeleted) {
  const Cardinal utilise = Modele(u"Utilisé"), integre = Modele(u"Intégré"), libre = Modele(u"Libre");
  base.Bulletins->AjouterPreExistants(integre);
  Ligne(classeB, periode[3], utilise);
  struct Cas {
    Cardinal Modele;
    bool Reference, Impossible;
  };
  for (const Cas& c : {Cas{utilise, true, true}, Cas{integre, false, true}, Cas{libre, false, false}, Cas{0, false, false}}) {
    EXPECT_EQ(TBulletin::ArticleReference(c.Modele), c.Reference) << c.Modele;
    EXPECT_EQ(TBulletin::SuppressionArticleImpossible(c.Modele), c.Impossible) << c.Modele;
  }
}

TEST_F(Bulletins, TheToleranceOfTheClasssModelForTheCurrentPeriodInPoints) {
  const Cardinal premier = Modele(u"Premier", 5);
  struct Cas {
    Cardinal Tolerance;
    TypeNote Attendu;
  };
  for (const Cas& c : {Cas{0, 0}, Cas{15, ConstruireNote(1, 50)}, Cas{5, ConstruireNote(0, 50)}}) {
    const Cardinal m = Modele(u"T" + String(1, char16_t(u'a' + c.Tolerance)), c.Tolerance);
    const Cardinal l = Ligne(classeA, periode[1], m);
    TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = periode[1];
    base.Classes->AccederParNumero(classeB);
    EXPECT_EQ(ToleranceEvolutionDeLaClasse(classeA), c.Attendu) << c.Tolerance;
    EXPECT_EQ(base.Classes->NumArticleCourant, classeB) << "the class cursor is put back";
    base.PeriodesClasses->DetruireArticle(l);
  }
  // No row for the period: the table's first model.
  EXPECT_EQ(ToleranceEvolutionDeLaClasse(classeA), ConstruireNote(0, 50));
  EXPECT_EQ(ToleranceEvolutionDeLaClasse(0), 0);
  (void)premier;
}

TEST_F(Bulletins, TheAppraisalColumnsShownAndTheGuidanceKindsOfTheCurrentModel) {
  const Cardinal m = Modele(u"Courant");
  auto b = M(m);
  b.Appreciations[0].Affiche = true;
  b.Appreciations[1].Affiche = false;
  b.Appreciations[2].Affiche = true;
  b.OrientationVisible[TypeGenreOrientation::CO_AvisConseil] = true;
  b.OrientationVisible[TypeGenreOrientation::CO_DecisionConseil] = false;
  base.Bulletins->ModifierArticle(m, b);
  base.Bulletins->AccederParNumero(m);
  EXPECT_EQ(NombreAppreciationsAffichees(), 2u);
  auto periodeCourante = [](Cardinal p) { TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = p; };
  // The periods' kinds: a second trimester, a first semester, a third trimester.
  auto genre = [&](Cardinal p, model::params::TypeGenreNotation g, int rang) {
    auto x = base.Periodes->Get(p);
    x.InfosPeriodeNotation.GenreNotation = g;
    x.InfosPeriodeNotation.NotationTrimestrielle = static_cast<model::shared::TypeNotationTrimestrielle>(rang);
    x.InfosPeriodeNotation.NotationSemestrielle = static_cast<model::shared::TypeNotationSemestrielle>(rang);
    base.Periodes->ModifierArticle(p, x);
  };
  genre(periode[1], model::params::TypeGenreNotation::Trimestrielle, 1);
  genre(periode[3], model::params::TypeGenreNotation::Semestrielle, 0);
  genre(periode[2], model::params::TypeGenreNotation::Trimestrielle, 2);
  struct Cas {
    Cardinal Periode;
    TypeGenreOrientation Genre;
    bool Attendu;
  };
  for (const Cas& c : {Cas{periode[1], TypeGenreOrientation::CO_AvisConseil, true},
                       Cas{periode[3], TypeGenreOrientation::CO_AvisConseil, true},
                       Cas{periode[2], TypeGenreOrientation::CO_AvisConseil, false},
                       Cas{periode[2], TypeGenreOrientation::CO_DecisionConseil, false},
                       Cas{0, TypeGenreOrientation::CO_AvisConseil, false}}) {
    periodeCourante(c.Periode);
    EXPECT_EQ(OrientationVisibleSurBulletin(c.Genre), c.Attendu) << c.Periode << " " << static_cast<int>(c.Genre);
  }
  base.Bulletins->AccederParNumero(0);
  EXPECT_EQ(NombreAppreciationsAffichees(), 0u);
}

TEST_F(Bulletins, TheModelsOfTheClassesOfAGroupsStudentsAscendingWithoutRepeats) {
  const Cardinal mB = Modele(u"B"), mA = Modele(u"A");
  Ligne(classeA, utilisateur, mA);
  Ligne(classeB, utilisateur, mB);
  model::queries::TypePeriodeNotationCalcul contexte;
  contexte.NumeroPeriodeNotation = utilisateur;
  contexte.DateDebutNotation = essai::kDebut;
  contexte.DateFinNotation = essai::kFin;
  base.Classes->AccederParNumero(classeA);
  struct Cas {
    int Groupe;
    TDateTime Fin;
    core::TCardinalDynArray Attendu;
  };
  // G1 holds students of 6A and 6B; G3 the student who goes to 6B on day
  // 121: his last class over the year is 6B, over the first days 6A.
  for (const Cas& c : {Cas{0, essai::kFin, {mB, mA}}, Cas{2, essai::kFin, {mB}}, Cas{2, essai::Jour(100), {mA}}}) {
    base.Groupes->AccederParNumero(groupe[c.Groupe]);
    contexte.DateFinNotation = c.Fin;
    core::TCardinalDynArray liste{mA};
    BulletinsDesClassesDuGroupe(liste, contexte);
    auto attendu = c.Attendu;
    if (std::find(attendu.begin(), attendu.end(), mA) == attendu.end()) attendu.push_back(mA);
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(liste, attendu) << c.Groupe;
    EXPECT_EQ(base.Classes->NumArticleCourant, classeA);
  }
  // A period whose class rows name no model adds nothing.
  contexte.NumeroPeriodeNotation = periode[0];
  core::TCardinalDynArray vide;
  BulletinsDesClassesDuGroupe(vide, contexte);
  EXPECT_TRUE(vide.empty());
}

TEST_F(Bulletins, TheLoadConversionsFollowTheBasesVersion) {
  const String ancien = core::Traduire(u"VlqBulletinOldAFPS"), nouveau = core::Traduire(u"VlqBulletinAFPS");
  ASSERT_FALSE(ancien.empty());
  ASSERT_NE(ancien, nouveau);
  struct Cas {
    const char* Nom;
    core::TypeVersion Version;
    bool Intitule, Absences;
  };
  for (const Cas& c : {Cas{"10.0.0.7", core::TypeVersion(10, 0, 0, 7), true, true},
                       Cas{"10.0.0.8", core::TypeVersion(10, 0, 0, 8), false, true},
                       Cas{"11.0.0.0", core::TypeVersion(11, 0, 0, 0), false, false}}) {
    SCOPED_TRACE(c.Nom);
    base.Bulletins->Vider();
    Service->Modifies.clear();
    const Cardinal vieux = Modele(u"Vieux"), autre = Modele(u"Autre");
    for (Cardinal n : {vieux, autre}) {
      auto b = M(n);
      b.AFPS.IntituleBulletin = n == vieux ? ancien : String(u"Secourisme");
      b.AfficherAbsences_Entete = b.PreciserAbsencesInjustifiees_Entete = b.AfficherRetards_Entete = true;
      b.PreciserRetardsInjustifies_Pied = b.AfficherHCoursManquees_Entete = true;
      b.AfficherAbsences_Pied = true;
      base.Bulletins->ModifierArticle(n, b);
    }
    CorrigerBulletinsAnciennesVersions(c.Version);
    EXPECT_EQ(M(vieux).AFPS.IntituleBulletin.VersChaine(), c.Intitule ? nouveau : ancien);
    EXPECT_EQ(M(autre).AFPS.IntituleBulletin.VersChaine(), u"Secourisme");
    for (Cardinal n : {vieux, autre}) {
      const TypeBulletin b = M(n);
      for (bool drapeau : {b.AfficherAbsences_Entete, b.PreciserAbsencesInjustifiees_Entete, b.AfficherRetards_Entete,
                           b.PreciserRetardsInjustifies_Pied, b.AfficherHCoursManquees_Entete})
        EXPECT_EQ(drapeau, !c.Absences) << n;
      EXPECT_TRUE(b.AfficherAbsences_Pied) << "the footer's absence flag is not one of the five";
    }
    const size_t ecritures = (c.Intitule ? 1 : 0) + (c.Absences ? 2 : 0);
    EXPECT_EQ(Service->Modifies.size(), ecritures);
  }
}

TEST_F(Bulletins, AWriteIsFalseOnAnErrorOrAnExceptionAndTheConversionGoesOn) {
  const Cardinal a = Modele(u"A"), b = Modele(u"B");
  for (const auto& r : essai::kReponses) {
    Service->Reponse = r.Reponse;
    EXPECT_EQ(ModifierBulletin(a, M(a)), r.Attendu) << static_cast<int>(r.Reponse);
  }
  Service->Reponse = essai::TypeReponse::Exception;
  Service->Modifies.clear();
  CorrigerBulletinsAnciennesVersions(core::TypeVersion(10, 0, 0, 9));
  EXPECT_EQ(Service->Modifies, (std::vector<Cardinal>{a, b}));
  ModifierBaseVlq().Proxies = nullptr;
  EXPECT_FALSE(ModifierBulletin(a, M(a)));
}

}  // namespace
}  // namespace business::assessment::vlq_bulletin_test
